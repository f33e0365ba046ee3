/*
 * Builds a loopback web server, with or without TLS, and runs it on a thread of its own. The
 * constructor prepares the certificates and the server and stores a failure it detects in error_,
 * after which Start refuses to run. Start binds on the caller's thread and leaves the accept loop
 * to thread_, whose joinable state tells Start and Stop whether there is a thread to stop.
 */
#include "tests/support/HttpsTestServer.h"

#include <chrono>
#include <utility>

namespace zeph::testsupport {

HttpsTestServer::HttpsTestServer(HttpsTestServerOptions options) : tls_(options.tls) {
    if (tls_) {
        certificates_ =
            options.certificates ? std::move(options.certificates) : std::make_shared<TestCertificates>();
        std::string name = "server";
        // TestCertificates already made "server" for the default san, so only another san needs a
        // certificate of its own, named "server1" on a fresh set. If that fails the name is empty,
        // but Ok() is then false and the name goes unused.
        if (certificates_->Ok() && options.san != HttpsTestServerOptions{}.san) {
            name = certificates_->AddServer(options.san);
        }
        if (!certificates_->Ok()) {
            error_ = "certificates: " + certificates_->Error();
        } else {
            auto secure = std::make_unique<httplib::SSLServer>(certificates_->CertFile(name).c_str(),
                                                               certificates_->KeyFile(name).c_str());
            if (!secure->is_valid()) error_ = "the TLS server did not accept its certificate";
            server_ = std::move(secure);
        }
    }
    // A plain server also stands in for a TLS one that failed, so Routes() always works.
    if (!server_) server_ = std::make_unique<httplib::Server>();
    // A client's idle kept-alive connection would otherwise hold Stop() for the default 5 s.
    server_->set_keep_alive_timeout(1);
    server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        ++requests_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
}

HttpsTestServer::~HttpsTestServer() {
    // A std::thread destroyed while joinable ends the program, and the server's thread uses
    // members of this object.
    Stop();
}

bool HttpsTestServer::Start() {
    if (!error_.empty()) return false;
    if (thread_.joinable()) return true;
    // Bound before the thread starts, so the port is already known when Start returns and Url()
    // can be used at once.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        error_ = "could not bind a loopback port";
        return false;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is ignored until the accept loop runs, so Start returns only once it does.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            error_ = "the server thread did not start";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void HttpsTestServer::Stop() {
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

std::string HttpsTestServer::Url(std::string_view path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::filesystem::path HttpsTestServer::CaFile() const {
    return tls_ && certificates_ ? certificates_->CaFile() : std::filesystem::path();
}

}  // namespace zeph::testsupport
