#pragma once
// WireClient: speaks to the local game server the way the game does (the signed and encrypted `info`
// parameter, encrypted bodies, the JSON headers and the access_token header) over engine/net, and
// decrypts what comes back. Each exchange drives the main loop until its answer arrives.
//
// GameServerTest: a fixture with a fresh server per test, trusted through "net.caFile".

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

#include "engine/net/WebResponse.h"
#include "tests/support/TestCertificates.h"
#include "tools/game_server/lib/GameServer.h"

namespace zeph::gameserver::test {

struct Reply {
    engine::WebResponse response;
    // The decrypted and parsed reply; null when the body did not decrypt or was not JSON.
    nlohmann::json json;
    [[nodiscard]] std::string Code() const { return json.is_object() ? json.value("code", "") : ""; }
    [[nodiscard]] const nlohmann::json& Data() const { return json.at("data"); }
};

// A device record as the plugin sends it.
nlohmann::json Device(const std::string& androidId, const std::string& locale = "en_US");

class WireClient {
  public:
    WireClient(std::string baseUrl, std::string keyText, std::string salt)
        : baseUrl_(std::move(baseUrl)), keyText_(std::move(keyText)), salt_(std::move(salt)) {}

    // The `info` parameter for `device`, stamped with a fresh ts and its signature.
    [[nodiscard]] std::string Info(nlohmann::json device) const;
    [[nodiscard]] std::string Seal(const nlohmann::json& body) const;
    [[nodiscard]] std::optional<std::string> Open(const std::string& text) const;

    // One exchange; a null `body` sends none (GET, or the login's empty POST).
    Reply Send(const std::string& path, bool post, const nlohmann::json& body = nullptr,
               double timeoutSeconds = 10.0);
    // Sends a body text as it is, with the given info parameter.
    Reply SendRaw(const std::string& path, bool post, const std::string& info, const std::string& body,
                  double timeoutSeconds = 10.0);
    // Logs in as `device` and keeps the token for the next requests.
    Reply Login();

    nlohmann::json device = Device("a1b2c3d4e5f60718");
    std::string token;

  private:
    std::string baseUrl_;
    std::string keyText_;
    std::string salt_;
};

class GameServerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Replaces the server with one made from `options` (certificate and keys filled in).
    void Restart(GameServerOptions options);
    WireClient NewClient() const;

    static GameServerOptions BaseOptions();

    static std::unique_ptr<testsupport::TestCertificates> certificates_;
    std::unique_ptr<GameServer> server_;
    WireClient client_{"", "", ""};
};

}  // namespace zeph::gameserver::test
