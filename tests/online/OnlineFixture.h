#pragma once
// What the online tests share: a scripted game server on loopback HTTPS that speaks the cipher and can be
// told to answer badly, and a fixture that gives each test a fresh session store, configuration asset,
// session context and log capture, and checks at the end that no line carried a secret.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/task/Task.h"
#include "online/HttpRequest.h"
#include "tests/support/HttpsTestServer.h"
#include "tests/support/PumpMainLoop.h"

namespace zeph::onlinetest {

inline constexpr std::string_view kKey = "Tq7mWz3KxP9bNf2HsYd4EQ==";
inline constexpr std::string_view kSalt = "Sx1Salt9Qw7Er5Ty";
inline constexpr std::string_view kToken = "tok-5a1f9c3e77";
inline constexpr std::string_view kPackage = "com.zeph.test";
inline constexpr std::string_view kAppCode = "zeph01";

// How the scripted server answers one request.
enum class Answer { Normal, Garbage, OtherKey, CutCipher, CutJson, MinusOne, Empty, Http500, Slow };

struct SeenRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::string body;       // as sent
    std::string plainBody;  // decrypted with the shared key ("" when it did not decrypt)
    std::optional<std::string> token;
    std::string contentType;
    std::string accept;
};

class ScriptedGameServer {
  public:
    // Every path of the game server, by method, and the IP service's root.
    ScriptedGameServer();
    ~ScriptedGameServer() { server_.Stop(); }

    bool Start() { return server_.Start(); }
    [[nodiscard]] std::string Url(std::string_view path = "") const { return server_.Url(path); }
    [[nodiscard]] std::filesystem::path CaFile() const { return server_.CaFile(); }
    [[nodiscard]] const std::string& Error() const { return server_.Error(); }

    // The plain JSON a path answers with, before encryption (the root "/" answers it unencrypted).
    void SetReply(const std::string& path, std::string json);
    // The next answers of a path, in order; Normal once they are used up.
    void Script(const std::string& path, std::vector<Answer> answers);

    [[nodiscard]] std::vector<SeenRequest> Seen() const;
    [[nodiscard]] int Count(const std::string& path) const;

    static std::string Encrypt(std::string_view json, std::string_view key = kKey);
    static std::string Decrypt(std::string_view base64, std::string_view key = kKey);

  private:
    void Handle(const httplib::Request& req, httplib::Response& res);

    testsupport::HttpsTestServer server_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> replies_;
    std::map<std::string, std::deque<Answer>> scripts_;
    std::vector<SeenRequest> seen_;
};

// Drives the main loop until the task ends; the limit only guards against a hang.
template <class T>
T Await(engine::Task<T>& task, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    const bool done = testsupport::PumpMainLoopUntil([&] { return task.IsCompleted(); }, limit);
    EXPECT_TRUE(done) << "the task did not end";
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    if (task.Status() != engine::TaskStatus::Succeeded) return T{};
    return task.Result();
}

class OnlineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A request builder on the scripted server, with the short time-out the tests choose.
    HttpRequest& Builder(double timeoutSeconds = 10.0);
    // The device information of the run, as the plugin would have sent it.
    void ArriveDeviceInfo();
    void StoreToken(std::optional<std::string> token);

    ScriptedGameServer server_;
    std::unique_ptr<engine::log::Capture> capture_;
    std::vector<std::string> events_;
    std::filesystem::path assets_;
    std::unique_ptr<HttpRequest> builder_;
};

}  // namespace zeph::onlinetest
