// The local game server against clients that would exhaust it: connections that trickle a request (or
// send nothing) are cut at the request deadline while other players are served, and a body over the cap
// is refused without being kept.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/tools/game_server/WireClient.h"

namespace zeph::gameserver::test {
namespace {

using namespace std::chrono_literals;

int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True once the server closed the connection; gives up after `limit`.
bool ClosedByServer(int fd, std::chrono::milliseconds limit) {
    pollfd wait{fd, POLLIN, 0};
    if (::poll(&wait, 1, static_cast<int>(limit.count())) <= 0) return false;
    char byte = 0;
    return ::recv(fd, &byte, 1, 0) <= 0;
}

// A TLS client that sends the start of a request and then one byte every 50 ms for as long as the
// server keeps the connection; true when the server ended it within `limit`.
bool TrickleUntilCut(int port, std::chrono::milliseconds limit) {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
    SSL* ssl = SSL_new(context);
    const int fd = Connect(port);
    bool cut = false;
    if (fd >= 0 && SSL_set_fd(ssl, fd) == 1 && SSL_connect(ssl) == 1) {
        const std::string start = "POST /user/login HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
        SSL_write(ssl, start.data(), static_cast<int>(start.size()));
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(50ms);
            if (SSL_write(ssl, "a", 1) <= 0) {
                cut = true;
                break;
            }
            pollfd wait{fd, POLLIN, 0};
            if (::poll(&wait, 1, 0) > 0) {
                char byte = 0;
                if (SSL_read(ssl, &byte, 1) <= 0) {
                    cut = true;
                    break;
                }
            }
        }
    }
    SSL_free(ssl);
    SSL_CTX_free(context);
    if (fd >= 0) ::close(fd);
    return cut;
}

class GameServerLimitsTest : public GameServerTest {};

TEST_F(GameServerLimitsTest, SlowClientsAreCutAtTheDeadlineWhileOthersAreServed) {
    GameServerOptions options = BaseOptions();
    options.requestDeadline = 1500ms;
    Restart(options);

    // More silent connections than the library's own worker pool had, and one trickling a request.
    std::vector<int> silent;
    for (int i = 0; i < 20; ++i) {
        const int fd = Connect(server_->Port());
        ASSERT_GE(fd, 0);
        silent.push_back(fd);
    }
    bool trickleCut = false;
    std::thread trickler([&] { trickleCut = TrickleUntilCut(server_->Port(), 20s); });

    // Meanwhile a player logs in as usual.
    EXPECT_EQ(client_.Login().Code(), "2000");

    trickler.join();
    EXPECT_TRUE(trickleCut) << "the trickling client was never cut";
    for (const int fd : silent) {
        EXPECT_TRUE(ClosedByServer(fd, 20s));
        ::close(fd);
    }
    EXPECT_GE(server_->SlowConnectionsCut(), 21);
    // The cut connections left nothing behind: the next player is served too.
    WireClient next = NewClient();
    next.device = Device("0f1e2d3c4b5a6978");
    EXPECT_EQ(next.Login().Code(), "2000");
}

TEST_F(GameServerLimitsTest, ABodyOverTheCapIsRefusedUnread) {
    GameServerOptions options = BaseOptions();
    options.maxBodyBytes = 64 * 1024;
    Restart(options);
    ASSERT_EQ(client_.Login().Code(), "2000");
    const std::string info = client_.Info(client_.device);
    const Reply over = client_.SendRaw("/reward/imp", true, info, std::string(options.maxBodyBytes + 1, 'A'));
    EXPECT_EQ(over.response.status, 413);
    const Reply under = client_.SendRaw("/reward/imp", true, info, std::string(1024, 'A'));
    EXPECT_NE(under.response.status, 413);
    EXPECT_TRUE(server_->Requests().size() >= 2u);
}

}  // namespace
}  // namespace zeph::gameserver::test
