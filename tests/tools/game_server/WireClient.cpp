/*
 * Carries requests from a test to the server and back as one blocking call. Send stamps, signs and
 * encrypts the device record, encrypts the body and passes both to SendRaw, which pumps the main
 * loop until the answer is in and lets Open undo the encryption. Login stores the token that
 * SendRaw then adds to later requests. The fixture shares its certificates across a suite but
 * builds server and client anew through Restart, and it shuts the network down before stopping a
 * server.
 */
#include "tests/tools/game_server/WireClient.h"

#include <chrono>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "engine/net/Net.h"
#include "engine/settings/Settings.h"
#include "tests/support/PumpMainLoop.h"

namespace zeph::gameserver::test {
namespace crypto = zeph::engine::crypto;

// The zero ts and empty vs are overwritten by Info, on its own copy, for each request.
nlohmann::json Device(const std::string& androidId, const std::string& locale) {
    return {{"h", 2400},
            {"w", 1080},
            {"dpi", 2.75},
            {"bundle", "com.zeph.game"},
            {"vc", 7},
            {"vn", "1.0.7"},
            {"language", "en"},
            {"os", "android"},
            {"osv", "13"},
            {"locale", locale},
            {"androidId", androidId},
            {"brand", "Pixel"},
            {"model", "Pixel 7"},
            {"emulator", false},
            {"ts", 0},
            {"vs", ""}};
}

std::string WireClient::Info(nlohmann::json record) const {
    const auto ts = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    record["ts"] = ts;
    // The order of the parts is fixed: bundle, "1.0.0", vn, ts, salt, so the hashed text starts
    // "com.zeph.game1.0.01.0.7". The "1.0.0" is the svn that SendRaw puts in the query, and ts
    // must be the very value stored in the record; change one place without the other and the
    // signature no longer matches.
    record["vs"] = crypto::Md5Hex(record["bundle"].get<std::string>() + "1.0.0" +
                                  record["vn"].get<std::string>() + std::to_string(ts) + salt_);
    const auto sealed = crypto::AesEcbEncrypt(record.dump(), keyText_);
    // The URL form of Base64, since this text goes into a query string unescaped; Seal uses the
    // standard form for bodies.
    return crypto::Base64UrlEncode(crypto::ByteView(*sealed));
}

std::string WireClient::Seal(const nlohmann::json& body) const {
    const auto sealed = crypto::AesEcbEncrypt(body.dump(), keyText_);
    return crypto::Base64Encode(crypto::ByteView(*sealed));
}

// Gives nothing when either the Base64 or the decryption fails, and does not look at whether the
// plain text is JSON.
std::optional<std::string> WireClient::Open(const std::string& text) const {
    const auto bytes = crypto::Base64Decode(text);
    if (!bytes) return std::nullopt;
    const auto plain = crypto::AesEcbDecrypt(crypto::ByteView(*bytes), crypto::AsBytes(keyText_));
    if (!plain) return std::nullopt;
    return std::string(crypto::AsText(crypto::ByteView(*plain)));
}

Reply WireClient::Send(const std::string& path, bool post, const nlohmann::json& body,
                       double timeoutSeconds) {
    // A null body must become an empty string here, as sealing it would send the encrypted word
    // "null".
    return SendRaw(path, post, Info(device), body.is_null() ? std::string() : Seal(body), timeoutSeconds);
}

Reply WireClient::SendRaw(const std::string& path, bool post, const std::string& info,
                          const std::string& body, double timeoutSeconds) {
    const std::string url = baseUrl_ + path + "?svn=1.0.0&bundle=com.zeph.game&info=" + info;
    engine::WebRequest request = post ? engine::WebRequest::Post(url, body, "application/json;charset=utf-8")
                                      : engine::WebRequest::Get(url);
    request.headers.push_back({"Accept", "application/json;charset=utf-8"});
    if (!token.empty()) request.headers.push_back({"access_token", token});
    request.timeoutSeconds = timeoutSeconds;

    std::optional<engine::WebResponse> answer;
    engine::Net::Send(std::move(request), [&](const engine::WebResponse& r) { answer = r; });
    EXPECT_TRUE(testsupport::PumpMainLoopUntil([&] { return answer.has_value(); }))
        << "no answer for " << path;
    Reply reply;
    if (!answer) return reply;
    reply.response = *answer;
    // Bodies that do not open, such as "-1", leave json null. Text that opens but does not parse
    // is set to null too, so callers have one failure value to test for.
    if (const auto plain = Open(answer->text)) {
        reply.json = nlohmann::json::parse(*plain, nullptr, false);
        if (reply.json.is_discarded()) reply.json = nullptr;
    }
    return reply;
}

Reply WireClient::Login() {
    Reply reply = Send("/user/login", true);
    // A failed login leaves the earlier token in place.
    if (reply.Code() == "2000") token = reply.Data().value("accessToken", "");
    return reply;
}

std::unique_ptr<testsupport::TestCertificates> GameServerTest::certificates_;

void GameServerTest::SetUpTestSuite() {
    certificates_ = std::make_unique<testsupport::TestCertificates>();
}

void GameServerTest::TearDownTestSuite() {
    engine::Net::Shutdown();
    certificates_.reset();
}

GameServerOptions GameServerTest::BaseOptions() {
    GameServerOptions options;
    options.certFile = certificates_->CertFile();
    options.keyFile = certificates_->KeyFile();
    return options;
}

void GameServerTest::SetUp() {
    ASSERT_TRUE(certificates_->Ok()) << certificates_->Error();
    engine::Settings::Set("net.caFile", certificates_->CaFile().string());
    Restart(BaseOptions());
}

void GameServerTest::TearDown() {
    // Closing the client's kept-alive connections first lets the server stop without waiting them out.
    engine::Net::Shutdown();
    if (server_) server_->Stop();
}

// The steps depend on their order: connections close before the old server stops, and the client
// is made last because its URL comes from the started server. Being new, that client has no token,
// so a test must log in again after a restart.
void GameServerTest::Restart(GameServerOptions options) {
    engine::Net::Shutdown();
    if (server_) server_->Stop();
    if (options.certFile.empty()) {
        options.certFile = certificates_->CertFile();
        options.keyFile = certificates_->KeyFile();
    }
    server_ = std::make_unique<GameServer>(std::move(options));
    ASSERT_TRUE(server_->Start()) << server_->Error();
    client_ = NewClient();
}

WireClient GameServerTest::NewClient() const {
    // Key and salt come from default options and not from the running server, so a test that
    // restarts it with others has to build its own client.
    const GameServerOptions defaults;
    return WireClient(server_->Url(), defaults.keyText, defaults.salt);
}

}  // namespace zeph::gameserver::test
