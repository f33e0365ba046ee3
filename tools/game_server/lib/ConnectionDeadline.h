#pragma once
// ConnectionDeadline: cuts the server's TLS connections that take longer than a deadline to deliver a
// request. The HTTP library times single reads only, so a client trickling a byte a second would hold
// one of its workers for as long as it liked; a few such clients stall every other player. The clock
// starts at the TLS handshake, stops while a request is being answered (the server's own held answers
// are not the client's fault) and starts again for the next request on a kept-alive connection.

#include <openssl/ssl.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace zeph::gameserver {

class ConnectionDeadline {
  public:
    explicit ConnectionDeadline(std::chrono::milliseconds limit);
    ~ConnectionDeadline();
    ConnectionDeadline(const ConnectionDeadline&) = delete;
    ConnectionDeadline& operator=(const ConnectionDeadline&) = delete;

    // Watches every connection of this TLS context from its handshake on. The context must not outlive
    // this object's watch: the server that owns it stops first.
    void Attach(SSL_CTX* context);
    // The connection's request has been read: its clock stops.
    void Pause(const SSL* connection);
    // The connection's answer went out: the next request must arrive within the deadline.
    void Rearm(const SSL* connection);
    // Connections cut so far.
    [[nodiscard]] int Cut() const;

  private:
    struct Watched {
        int fd = -1;
        std::optional<std::chrono::steady_clock::time_point> due;
    };

    static int ConnectionIndex();
    static void OnInfo(const SSL* connection, int where, int ret);
    static void OnFree(void* parent, void* ptr, CRYPTO_EX_DATA* data, int index, long argl, void* argp);
    void Start(const SSL* connection);
    void Forget(const SSL* connection);
    void Watch();

    std::chrono::milliseconds limit_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    int cut_ = 0;
    std::map<const SSL*, Watched> watched_;
    std::thread thread_;
};

}  // namespace zeph::gameserver
