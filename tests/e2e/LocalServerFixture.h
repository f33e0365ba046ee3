#pragma once
// The end-to-end fixture: the real local game server in this process on a loopback port, trusted
// through a throwaway CA in "net.caFile", a stand-in for the public IP service under the same CA, and
// the game's own HTTP server API built from the shipped settings and configuration asset. At the end of
// each test it checks that no log line (client or server) carried a token, the key text or the salt.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/task/Task.h"
#include "online/HttpRequest.h"
#include "online/HttpServerApi.h"
#include "tests/support/HttpsTestServer.h"
#include "tests/support/PumpMainLoop.h"
#include "tools/game_server/lib/GameServer.h"

namespace zeph::e2e {

// What the IP service stand-in answers, as the public service would.
inline constexpr std::string_view kIpServiceReply =
    R"({"ip":"127.0.0.1","city":"Loopback","region":"Local","country":"ZZ","loc":"0.0,0.0",)"
    R"("org":"zeph test","postal":"00000","timezone":"UTC"})";

// Drives the main loop until the task ends; the limit only guards against a hang.
template <class T>
T Await(engine::Task<T>& task, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const bool done = testsupport::PumpMainLoopUntil([&] { return task.IsCompleted(); }, limit);
    EXPECT_TRUE(done) << "the task did not end";
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    if (task.Status() != engine::TaskStatus::Succeeded) return T{};
    return task.Result();
}

// Awaits the reply of an operation just started: Answer(api_->Login()).
template <class T>
T Answer(engine::Task<T> task) {
    return Await(task);
}

class LocalServerTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh request builder and API from the settings, with the given per-attempt time-out.
    void UseAttemptTimeout(double seconds);
    // Logs in through the API; the test fails unless a token came back and was stored.
    std::string LogIn();
    // Installs a scenario given as JSON; the test fails when the server does not read it.
    void SetScenario(std::string_view json);
    // The requests the server has seen on `path`, oldest first.
    [[nodiscard]] std::vector<gameserver::LoggedRequest> RequestsTo(std::string_view path) const;
    // The package name the shipped configuration asset gives.
    [[nodiscard]] static std::string PackageName();

    // Set before SetUp: the catalog points at the served pictures.
    bool servePictures_ = false;
    std::unique_ptr<gameserver::GameServer> server_;
    std::unique_ptr<testsupport::HttpsTestServer> ipService_;
    std::unique_ptr<HttpRequest> request_;
    std::unique_ptr<HttpServerApi> api_;
    // Replaced clients stay alive to the end of the test: requests they started may still be in flight.
    std::vector<std::unique_ptr<HttpRequest>> retiredRequests_;
    std::vector<std::unique_ptr<HttpServerApi>> retiredApis_;
    std::unique_ptr<engine::log::Capture> capture_;
    std::vector<std::string> events_;

  private:
    std::set<std::string> tokens_;
};

}  // namespace zeph::e2e
