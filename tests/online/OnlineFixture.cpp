/*
 * Runs the online code against a real HTTPS server inside the test process and cuts each test off
 * from process-wide state. A request reaches Handle, which records it with its decrypted body,
 * takes the next scripted answer and the stored reply for its path under one mutex, and builds the
 * response after releasing it. Tests set replies first, send through the builder, then read back
 * what was seen. SetUp resets the singletons, starts the server and begins the log capture last;
 * TearDown ends pending work before it searches the captured lines, then clears the singletons
 * again.
 */
#include "tests/online/OnlineFixture.h"

#include <fstream>
#include <thread>

#include "QelUtils/prefs/MemoryPrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/platform/MainThread.h"
#include "engine/res/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/task/TaskScheduler.h"
#include "online/OSAdConfigProvider.h"
#include "online/OSDataManager.h"
#include "online/OnlineContext.h"

namespace zeph::onlinetest {

namespace crypto = engine::crypto;
using namespace std::chrono_literals;

namespace {

const char* const kGetPaths[] = {"/user/info", "/user/changeCountryList", "/withdrawal/info",
                                 "/common/productReferral/get", "/"};
const char* const kPostPaths[] = {
    "/user/login",        "/user/changeCountry",     "/reward/imp", "/withdrawal/obtain",
    "/withdrawal/record", "/withdrawal/order/query", "/st"};

// One throwaway CA for the whole program: making one costs about a second.
std::shared_ptr<testsupport::TestCertificates> SharedCertificates() {
    static const auto certificates = std::make_shared<testsupport::TestCertificates>();
    return certificates;
}

testsupport::HttpsTestServerOptions ServerOptions() {
    testsupport::HttpsTestServerOptions options;
    options.certificates = SharedCertificates();
    return options;
}

}  // namespace

ScriptedGameServer::ScriptedGameServer() : server_(ServerOptions()) {
    // The handler holds this, so the destructor stops the server in its body, before replies_,
    // scripts_ and seen_ are destroyed.
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
    for (const char* path : kGetPaths) server_.Routes().Get(path, handler);
    for (const char* path : kPostPaths) server_.Routes().Post(path, handler);
}

std::string ScriptedGameServer::Encrypt(std::string_view json, std::string_view key) {
    const auto cipher = crypto::AesEcbEncrypt(json, key);
    return crypto::Base64Encode(crypto::ByteView(*cipher));
}

std::string ScriptedGameServer::Decrypt(std::string_view base64, std::string_view key) {
    const auto bytes = crypto::Base64Decode(base64);
    // Bad base64 and bad cipher text both end as an empty string, so a caller cannot tell them
    // from an encrypted empty text.
    if (!bytes) return {};
    const auto plain = crypto::AesEcbDecrypt(crypto::ByteView(*bytes), crypto::AsBytes(key));
    return plain ? std::string(crypto::AsText(*plain)) : std::string();
}

void ScriptedGameServer::SetReply(const std::string& path, std::string json) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(json);
}

void ScriptedGameServer::Script(const std::string& path, std::vector<Answer> answers) {
    std::lock_guard lock(mutex_);
    // Answers left over from an earlier script for the path are dropped, not continued.
    scripts_[path] = {answers.begin(), answers.end()};
}

std::vector<SeenRequest> ScriptedGameServer::Seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

int ScriptedGameServer::Count(const std::string& path) const {
    int count = 0;
    // Seen takes the mutex and hands back a copy, so Count must not be called with the mutex held:
    // std::mutex is not recursive.
    for (const auto& seen : Seen()) count += seen.path == path ? 1 : 0;
    return count;
}

void ScriptedGameServer::Handle(const httplib::Request& req, httplib::Response& res) {
    SeenRequest seen;
    seen.method = req.method;
    seen.path = req.path;
    for (const auto& [name, value] : req.params) seen.query[name] = value;
    seen.body = req.body;
    seen.plainBody = Decrypt(req.body);
    // Left unset when the header is missing, so a test can tell no token from an empty one.
    if (req.has_header("access_token")) seen.token = req.get_header_value("access_token");
    seen.contentType = req.get_header_value("Content-Type");
    seen.accept = req.get_header_value("Accept");

    Answer answer = Answer::Normal;
    std::string json;
    {
        std::lock_guard lock(mutex_);
        seen_.push_back(seen);
        auto& script = scripts_[req.path];
        // With {Http500, Empty} scripted, the first request gets status 500, the second an empty
        // body, and the third finds the deque empty and gets Normal.
        if (!script.empty()) {
            answer = script.front();
            script.pop_front();
        }
        const auto it = replies_.find(req.path);
        json = it == replies_.end() ? R"({"code":"2000"})" : it->second;
    }
    // The request is already recorded and the mutex released, so the wait does not block Seen or
    // SetReply. After 1.5 s the usual reply goes out, too late for a client with a shorter
    // time-out.
    if (answer == Answer::Slow) {
        std::this_thread::sleep_for(1500ms);
        answer = Answer::Normal;
    }
    const bool plain = req.path == "/";
    std::string body;
    switch (answer) {
        case Answer::Normal:
            body = plain ? json : Encrypt(json);
            break;
        case Answer::Garbage:
            body = "%%%this is not base64%%%";
            break;
        case Answer::OtherKey:
            body = Encrypt(json, "OtherKeyOtherKeyOtherKey");
            break;
        case Answer::CutCipher:
            // Ten base64 characters hold at most 7 whole bytes, less than one 16-byte AES block.
            body = Encrypt(json).substr(0, 10);
            break;
        case Answer::CutJson:
            // The default reply has 15 characters, so 7 are kept: {"code" decrypts well but is not
            // complete JSON.
            body = Encrypt(json.substr(0, json.size() / 2));
            break;
        case Answer::MinusOne:
            body = "-1";
            break;
        case Answer::Empty:
            body = "";
            break;
        case Answer::Http500:
            res.status = 500;
            body = "server error";
            break;
        case Answer::Slow:
            break;
    }
    res.set_content(body, "application/json;charset=utf-8");
}

// ---------------------------------------------------------------------------------------------------

void OnlineTest::SetUp() {
    engine::MainThread::Reset();
    engine::TaskScheduler::Reset();
    engine::Settings::Reset();
    ASSERT_TRUE(server_.Start()) << server_.Error();
    engine::Settings::Set("net.caFile", server_.CaFile().string());

    assets_ = std::filesystem::path(::testing::TempDir()) /
              ("online-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(assets_);
    std::filesystem::create_directories(assets_ / "OSAdConfig");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(assets_ / "OSAdConfig" / "OSAdConfig.json")
        << R"({"PackageName":")" << kPackage << R"(","appcode":")" << kAppCode << R"("})";
    engine::Resources::SetRoot(assets_);
    OSAdConfigProvider::Destroy();

    OSDataManager::Destroy();
    // Has to come before Init, so that whatever Init loads comes from a new, empty store.
    PrefsJsonStore::Instance().SetStore(std::make_shared<MemoryPrefsStore>());
    OSDataManager::Instance().Init();

    OnlineContext::Current() = OnlineContext{};
    OnlineContext::Current().trackEvent = [this](std::string_view event) { events_.emplace_back(event); };
    capture_ = std::make_unique<engine::log::Capture>();
}

void OnlineTest::TearDown() {
    engine::log::SetDebugDetails(false);
    // Builder and scheduler go before the check, so that lines they log while ending are searched
    // as well.
    builder_.reset();
    engine::TaskScheduler::Reset();
    // Whatever a test did, the log never carries the token, the key text or the salt.
    for (const auto& line : capture_->Lines()) {
        EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(kSalt), std::string::npos) << line.text;
    }
    capture_.reset();
    // Drops trackEvent, whose lambda holds this fixture's address.
    OnlineContext::Current() = OnlineContext{};
    OSDataManager::Destroy();
    OSAdConfigProvider::Destroy();
    engine::Resources::SetRoot({});
    std::filesystem::remove_all(assets_);
    engine::Settings::Reset();
}

HttpRequest& OnlineTest::Builder(double timeoutSeconds) {
    HttpRequestOptions options;
    options.baseUrl = server_.Url();
    options.keyText = std::string(kKey);
    options.salt = std::string(kSalt);
    options.transport.timeoutSeconds = timeoutSeconds;
    options.transport.ipInfoUrl = server_.Url("/");
    // Destroys the previous builder, so a reference from an earlier call dangles.
    builder_ = std::make_unique<HttpRequest>(options);
    return *builder_;
}

void OnlineTest::ArriveDeviceInfo() {
    DeviceInfo info;
    info.bundle = std::string(kPackage);
    info.vn = "2.1.0";
    info.androidId = "a1b2c3";
    info.brand = "Pixel";
    OSDataManager::Instance().deviceInfo = info;
}

void OnlineTest::StoreToken(std::optional<std::string> token) {
    OSDataManager::Instance().SetAccessToken(std::move(token));
}

}  // namespace zeph::onlinetest
