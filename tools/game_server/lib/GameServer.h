#pragma once
// GameServer: a local game server that speaks the whole wire protocol of the game over HTTPS on a
// loopback port, for integration tests (in-process) and local play (the zeph_game_server program).
// It decrypts and checks every request, keeps the players' balances, orders and records in memory
// (GameBackend), logs every decrypted request for tests to read, and can be told to answer badly
// (Scenario).
//
//   GameServerOptions options;
//   options.certFile = certificates.CertFile();
//   options.keyFile = certificates.KeyFile();
//   GameServer server(options);
//   if (!server.Start()) ... server.Error();
//   // point the client at server.Url() and trust the CA that signed the certificate

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/game_server/lib/ConnectionDeadline.h"
#include "tools/game_server/lib/GameBackend.h"
#include "tools/game_server/lib/Scenario.h"
#include "tools/game_server/lib/WireCipher.h"

namespace zeph::gameserver {

struct GameServerOptions {
    // Where to listen; 0 lets the system choose a free port.
    std::string host = "127.0.0.1";
    int port = 0;
    // The server certificate and its key, PEM (tools/testca/make-ca writes server.pem and server.key).
    std::filesystem::path certFile;
    std::filesystem::path keyFile;
    // Shared with the client ("online.cipherKey", "online.signatureSalt").
    std::string keyText = "Tq7mWz3KxP9bNf2HsYd4EQ==";
    std::string salt = "zH4pQ8vL2nW6rT0y";
    std::chrono::milliseconds tokenLifetime = std::chrono::hours(24);
    Scenario scenario;
    // No request body is longer than a few kilobytes: a longer one is refused (413) unread.
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
    // How long a client may take to deliver one whole request (handshake, headers, body).
    std::chrono::milliseconds requestDeadline = std::chrono::seconds(10);
    // The product icons served under "/static/img/", drawn by tools/artgen (flags and provider logos are
    // drawn by the server itself: CatalogPictures).
    std::filesystem::path artDir = std::filesystem::path(ZEPH_SOURCE_DIR) / "assets/art";
    // Whether the catalog points at those pictures; off, its addresses stay empty as before.
    bool servePictures = false;
};

// One request as the server understood it.
struct LoggedRequest {
    std::string method;  // "GET" or "POST"
    std::string path;
    std::string svn;  // the query's members, as sent
    std::string bundle;
    InfoCheck infoCheck = InfoCheck::Absent;
    nlohmann::json info;                     // the decrypted device record, or null
    std::optional<std::string> accessToken;  // the access_token header, when one was sent
    std::string contentType;
    std::string rawBody;  // the body as it came
    nlohmann::json body;  // the decrypted body, or null when there was none or it did not decrypt
    std::string code;     // the reply's code; empty when the answer was no envelope
    std::string fault;    // the scenario kind that shaped the answer; empty for none
};

// True for addresses of the loopback interface (127.0.0.0/8, ::1 and their IPv4-mapped form).
bool IsLoopbackAddress(std::string_view address);

class GameServer {
  public:
    explicit GameServer(GameServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds and serves on a thread; false (with Error()) when the certificate or the port fails.
    bool Start();
    // Stops serving; answers held back by a time-out scenario are released at once.
    void Stop();

    // Connections cut for taking longer than the request deadline.
    [[nodiscard]] int SlowConnectionsCut() const { return deadline_->Cut(); }
    [[nodiscard]] const std::string& Error() const { return error_; }
    [[nodiscard]] int Port() const { return port_; }
    // "https://<host>:<port>" followed by `path`.
    [[nodiscard]] std::string Url(std::string_view path = "") const;

    // Every request so far, oldest first.
    [[nodiscard]] std::vector<LoggedRequest> Requests() const;
    void ClearRequests();

    void SetScenario(Scenario scenario);
    [[nodiscard]] Scenario CurrentScenario() const;

    // Makes every token issued so far expired.
    void ExpireTokens() { backend_.ExpireTokens(); }
    // What the payment service and the ad rewards would do meanwhile (also POST /__control/order with
    // {"orderId": N, "status": 1 or 3} and POST /__control/coins with {"userNo": "...", "coin": N}, from
    // the loopback interface only).
    bool SettleOrder(int orderId, int status) { return backend_.SettleOrder(orderId, status); }
    bool SetCoins(std::string_view userNo, std::int64_t coin) { return backend_.SetCoins(userNo, coin); }

  private:
    void Serve(const GameBackend::Route& route, const httplib::Request& req, httplib::Response& res);
    void ServeControl(const httplib::Request& req, httplib::Response& res);
    // "/__control/order" and "/__control/coins".
    void ServeStateControl(const httplib::Request& req, httplib::Response& res);
    // "/static/img/<name>.png": a good picture, or one of the bad ones the client must refuse.
    void ServeImage(const std::string& name, const httplib::Request& req, httplib::Response& res);
    std::optional<FaultRule> TakeFault(std::string_view path, std::string_view scene);
    void Record(LoggedRequest entry);
    // Waits up to `delay`, or less when the server stops.
    void Hold(std::chrono::milliseconds delay);

    GameServerOptions options_;
    WireCipher cipher_;
    GameBackend backend_;
    // Outlives the server, whose connections it watches.
    std::unique_ptr<ConnectionDeadline> deadline_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string error_;
    int port_ = 0;

    mutable std::mutex mutex_;  // guards the scenario and the request log
    Scenario scenario_;
    std::vector<LoggedRequest> requests_;

    std::mutex holdMutex_;
    std::condition_variable holdWake_;
    bool stopping_ = false;
};

}  // namespace zeph::gameserver
