#pragma once
// HttpsTestServer: a cpp-httplib server on a loopback port the OS chooses, run on its own thread, for
// tests of code that talks to web servers. Tests register handlers through Routes() before Start().
// Over HTTPS (the default) its certificate comes from a throwaway CA; put CaFile() into "net.caFile"
// to trust it. A plain HTTP variant is one option away.
//
//   HttpsTestServer server;
//   server.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) { ... });
//   ASSERT_TRUE(server.Start()) << server.Error();
//   Settings::Set("net.caFile", server.CaFile().string());

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "tests/support/TestCertificates.h"

namespace zeph::testsupport {

struct HttpsTestServerOptions {
    bool tls = true;
    // The certificate's subjectAltName; another than the default makes a server whose name does not
    // match the address it is reached at.
    std::string san = "IP:127.0.0.1,DNS:localhost";
    // Shared to have several servers under one CA; made fresh when null.
    std::shared_ptr<TestCertificates> certificates;
};

class HttpsTestServer {
  public:
    HttpsTestServer() : HttpsTestServer(HttpsTestServerOptions{}) {}
    explicit HttpsTestServer(HttpsTestServerOptions options);
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    // Register handlers here before Start.
    httplib::Server& Routes() { return *server_; }

    // Binds 127.0.0.1 on a free port and serves on a thread; false (with Error()) when it cannot.
    bool Start();
    // Stops serving and joins the thread; a handler still running is waited for, so release anything
    // a handler blocks on first.
    void Stop();

    [[nodiscard]] const std::string& Error() const { return error_; }
    [[nodiscard]] int Port() const { return port_; }
    // "https://127.0.0.1:<port>" followed by `path`.
    [[nodiscard]] std::string Url(std::string_view path = "") const;
    // Empty for plain HTTP.
    [[nodiscard]] std::filesystem::path CaFile() const;
    [[nodiscard]] const std::shared_ptr<TestCertificates>& Certificates() const { return certificates_; }
    // Requests that reached the server (counted before routing, so a handler still running counts).
    [[nodiscard]] int RequestCount() const { return requests_.load(); }

  private:
    bool tls_;
    std::shared_ptr<TestCertificates> certificates_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string error_;
    int port_ = 0;
    std::atomic<int> requests_{0};
};

}  // namespace zeph::testsupport
