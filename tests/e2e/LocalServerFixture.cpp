/*
 * Builds the surroundings of an end-to-end test: a game server and an IP service in this process,
 * both over HTTPS, with settings, stored data, device record and online context made to fit them.
 * SetUp depends on its order: the servers start before their addresses enter the settings, and the
 * settings are complete before UseAttemptTimeout builds request_ and api_ from them. Tests then
 * steer the server through SetScenario and talk to it through api_. TearDown ends the traffic,
 * searches the captured log for the key text, the salt and the access tokens it knows of, and only
 * then frees the objects.
 */
#include "tests/e2e/LocalServerFixture.h"

#include <csignal>

#include "QelUtils/prefs/MemoryPrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "device_analytics/DeviceInfo.h"
#include "engine/net/Net.h"
#include "engine/platform/MainThread.h"
#include "engine/res/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/task/TaskScheduler.h"
#include "online/OSAdConfigProvider.h"
#include "online/OSDataManager.h"
#include "online/OnlineContext.h"

namespace zeph::e2e {

namespace {

// One throwaway CA for the whole program (making one costs about a second), shared by the game server
// and the IP service stand-in so that one "net.caFile" trusts both.
std::shared_ptr<testsupport::TestCertificates> SharedCertificates() {
    // Made on the first call and kept until the program ends; later tests only take another share
    // of it.
    static const auto certificates = std::make_shared<testsupport::TestCertificates>();
    return certificates;
}

// Works only while a test is running, SetUp and TearDown included; outside of one,
// current_test_info() is null.
std::string CurrentTestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

}  // namespace

void LocalServerTest::SetUp() {
    // A held answer written after the client hung up must not end this process, which hosts the server
    // (the server program ignores the signal the same way).
    std::signal(SIGPIPE, SIG_IGN);
    engine::MainThread::Reset();
    engine::TaskScheduler::Reset();

    // The shipped settings and configuration asset: what the game itself runs on.
    engine::Resources::SetRoot({});
    // Dropped after the resource root is set, so the next Instance() call makes a new provider
    // under that root.
    OSAdConfigProvider::Destroy();
    engine::Settings::Reset();
    // A fatal failure here or further down skips the rest of SetUp, but the test framework still
    // calls TearDown. That is why TearDown checks the servers and the log capture for null.
    ASSERT_TRUE(engine::Settings::Load(engine::Resources::Root() / "config" / "settings.json"));

    const auto certificates = SharedCertificates();
    ASSERT_TRUE(certificates->Ok()) << certificates->Error();
    gameserver::GameServerOptions options;  // its own key text and salt: they must agree with the game's
    options.certFile = certificates->CertFile();
    options.keyFile = certificates->KeyFile();
    options.servePictures = servePictures_;
    server_ = std::make_unique<gameserver::GameServer>(options);
    ASSERT_TRUE(server_->Start()) << server_->Error();

    testsupport::HttpsTestServerOptions ipOptions;
    ipOptions.certificates = certificates;
    ipService_ = std::make_unique<testsupport::HttpsTestServer>(ipOptions);
    // The route is in place before the service starts, so its first request already finds it.
    ipService_->Routes().Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(kIpServiceReply), "application/json; charset=utf-8");
    });
    ASSERT_TRUE(ipService_->Start()) << ipService_->Error();

    // These three values must follow Settings::Load, because they replace what the shipped file
    // says, and must precede UseAttemptTimeout, which reads the settings.
    engine::Settings::Set("net.caFile", certificates->CaFile().string());
    engine::Settings::Set(HttpRequestOptions::kServerUrlKey, server_->Url());
    engine::Settings::Set(HttpTransport::kIpInfoUrlKey, ipService_->Url());

    // The old record is destroyed and an empty memory store put in before Init, so no token or
    // other value from an earlier test is read back.
    OSDataManager::Destroy();
    PrefsJsonStore::Instance().SetStore(std::make_shared<MemoryPrefsStore>());
    OSDataManager::Instance().Init();
    DeviceInfo device;
    device.bundle = PackageName();
    device.vn = "1.0.0";
    device.vc = 1;
    device.os = "android";
    device.osv = "14";
    device.locale = "en_US";
    device.language = "en";
    device.brand = "Pixel";
    device.model = "Pixel 8";
    // One player per test: the server tells players apart by this id.
    device.androidId = "e2e-" + CurrentTestName();
    OSDataManager::Instance().deviceInfo = device;

    OnlineContext::Current() = OnlineContext{};
    OnlineContext::Current().advertisingId = [] {
        return std::string("00000000-e2e0-4000-8000-000000000001");
    };
    // The callback holds `this`, so TearDown has to replace the context before the fixture is
    // destroyed.
    OnlineContext::Current().trackEvent = [this](std::string_view event) { events_.emplace_back(event); };

    capture_ = std::make_unique<engine::log::Capture>();
    // Makes the first request_ and api_, with 5 s for each attempt.
    UseAttemptTimeout(5.0);
}

void LocalServerTest::TearDown() {
    // Whatever is still in flight ends here, before the servers go away.
    engine::Net::Shutdown();
    engine::TaskScheduler::Reset();
    if (server_) server_->Stop();
    if (ipService_) ipService_->Stop();

    if (server_) {
        for (const auto& request : server_->Requests()) {
            // Tokens are gathered from the requests as well as from the store, since a test may
            // have logged in more than once. Empty ones are left out: an empty text is found at
            // position 0 of every line and would fail the search below.
            if (request.accessToken && !request.accessToken->empty()) tokens_.insert(*request.accessToken);
        }
    }
    if (const Text token = OSDataManager::Instance().GetAccessToken(); token && !token->empty()) {
        tokens_.insert(*token);
    }
    const std::string key = CipherSettings::KeyText();
    const std::string salt = CipherSettings::SignatureSalt();
    if (capture_) {
        for (const auto& line : capture_->Lines()) {
            EXPECT_EQ(line.text.find(key), std::string::npos) << "the key text was logged: " << line.text;
            EXPECT_EQ(line.text.find(salt), std::string::npos) << "the salt was logged: " << line.text;
            for (const auto& token : tokens_) {
                EXPECT_EQ(line.text.find(token), std::string::npos) << "a token was logged: " << line.text;
            }
        }
    }
    capture_.reset();

    // Each api holds a reference to its request object, so the apis, current and retired, are
    // destroyed before the requests.
    api_.reset();
    retiredApis_.clear();
    request_.reset();
    retiredRequests_.clear();
    server_.reset();
    ipService_.reset();
    OnlineContext::Current() = OnlineContext{};
    OSDataManager::Destroy();
    OSAdConfigProvider::Destroy();
    engine::Settings::Reset();
}

// Replaces the pair instead of changing it. The former objects are kept until TearDown, because a
// pointer to the old api_ or an unfinished call may still use them. Whoever took api_.get()
// earlier goes on with the old timeout.
void LocalServerTest::UseAttemptTimeout(double seconds) {
    retiredApis_.push_back(std::move(api_));
    retiredRequests_.push_back(std::move(request_));
    HttpRequestOptions options = HttpRequestOptions::FromSettings();
    options.transport.timeoutSeconds = seconds;
    request_ = std::make_unique<HttpRequest>(options);
    api_ = std::make_unique<HttpServerApi>(*request_);
}

// Returns the token found in the store, not the one in the reply, so it also proves that the login
// kept it. With none stored the test is marked as failed and the result is empty.
std::string LocalServerTest::LogIn() {
    const auto reply = Answer(api_->Login());
    EXPECT_TRUE(reply && reply->data && reply->data->accessToken) << "the login gave no token";
    const Text stored = OSDataManager::Instance().GetAccessToken();
    EXPECT_TRUE(stored && !stored->empty()) << "no token was stored";
    if (!stored) return {};
    tokens_.insert(*stored);
    return *stored;
}

// The new scenario takes the place of the former one as a whole. Text that does not parse fails
// the test and leaves the server as it was, but only this function returns early; the test body
// goes on.
void LocalServerTest::SetScenario(std::string_view json) {
    std::string error;
    auto scenario = gameserver::Scenario::Parse(json, error);
    ASSERT_TRUE(scenario) << error;
    server_->SetScenario(std::move(*scenario));
}

std::vector<gameserver::LoggedRequest> LocalServerTest::RequestsTo(std::string_view path) const {
    std::vector<gameserver::LoggedRequest> chosen;
    for (auto& request : server_->Requests()) {
        if (request.path == path) chosen.push_back(std::move(request));
    }
    return chosen;
}

std::string LocalServerTest::PackageName() {
    return OSAdConfigProvider::Instance().GetPackageName();
}

}  // namespace zeph::e2e
