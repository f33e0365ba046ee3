/*
 * One watcher thread shuts down the sockets of TLS connections whose due time has passed.
 * OpenSSL's callbacks add a connection when its handshake starts and remove it when it is freed;
 * in between, Pause and Rearm clear and renew its due time. All of them meet in one map guarded by
 * one mutex, and the watcher sleeps until the earliest due time or a wake-up.
 */
#include "tools/game_server/lib/ConnectionDeadline.h"

#include <sys/socket.h>

namespace zeph::gameserver {

namespace {

// Where a context keeps its watcher, and where each connection notes it for the free callback.
int ContextIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

}  // namespace

// thread_ is the last member declared, so the mutex, condition and map that Watch uses exist
// before it starts.
ConnectionDeadline::ConnectionDeadline(std::chrono::milliseconds limit)
    : limit_(limit), thread_([this] { Watch(); }) {}

ConnectionDeadline::~ConnectionDeadline() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the watcher cannot miss it between testing the flag and going to
        // sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

int ConnectionDeadline::ConnectionIndex() {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &ConnectionDeadline::OnFree);
    return index;
}

void ConnectionDeadline::OnFree(void* parent, void* ptr, CRYPTO_EX_DATA*, int, long, void*) {
    // The pointer is null for a connection that Start never registered.
    if (ptr != nullptr) static_cast<ConnectionDeadline*>(ptr)->Forget(static_cast<const SSL*>(parent));
}

void ConnectionDeadline::Attach(SSL_CTX* context) {
    SSL_CTX_set_ex_data(context, ContextIndex(), this);
    SSL_CTX_set_info_callback(context, &ConnectionDeadline::OnInfo);
}

void ConnectionDeadline::OnInfo(const SSL* connection, int where, int) {
    if ((where & SSL_CB_HANDSHAKE_START) == 0) return;
    auto* self =
        static_cast<ConnectionDeadline*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(connection), ContextIndex()));
    if (self != nullptr) self->Start(connection);
}

void ConnectionDeadline::Start(const SSL* connection) {
    const int fd = SSL_get_fd(connection);
    if (fd < 0) return;
    {
        std::lock_guard lock(mutex_);
        auto [it, added] = watched_.try_emplace(connection);
        it->second.fd = fd;
        it->second.due = std::chrono::steady_clock::now() + limit_;
        // A further handshake on a known connection only renews its entry; the free callback is
        // already set up.
        if (!added) return;
    }
    // The connection forgets itself when the library frees it, before its socket is closed, so a
    // number reused by a later socket is never cut by mistake.
    SSL_set_ex_data(const_cast<SSL*>(connection), ConnectionIndex(), this);
    wake_.notify_all();
}

void ConnectionDeadline::Forget(const SSL* connection) {
    std::lock_guard lock(mutex_);
    watched_.erase(connection);
}

void ConnectionDeadline::Pause(const SSL* connection) {
    std::lock_guard lock(mutex_);
    auto it = watched_.find(connection);
    // No wake-up is needed: the watcher at worst wakes at the old time, finds nothing due and
    // sleeps again.
    if (it != watched_.end()) it->second.due.reset();
}

void ConnectionDeadline::Rearm(const SSL* connection) {
    {
        std::lock_guard lock(mutex_);
        auto it = watched_.find(connection);
        if (it == watched_.end()) return;
        it->second.due = std::chrono::steady_clock::now() + limit_;
    }
    // The watcher may be sleeping with no time limit, so it must be told of the new due time.
    wake_.notify_all();
}

int ConnectionDeadline::Cut() const {
    std::lock_guard lock(mutex_);
    return cut_;
}

void ConnectionDeadline::Watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const auto now = std::chrono::steady_clock::now();
        std::optional<std::chrono::steady_clock::time_point> next;
        for (auto& [connection, watched] : watched_) {
            if (!watched.due) continue;
            if (*watched.due <= now) {
                // The library's blocked read ends, and it closes the connection as after any failure.
                ::shutdown(watched.fd, SHUT_RDWR);
                // Cleared so that the connection is cut and counted once; the entry itself stays
                // until the connection is freed.
                watched.due.reset();
                ++cut_;
            } else if (!next || *watched.due < *next) {
                next = watched.due;
            }
        }
        // With due times 3 and 8 seconds away it sleeps for 3. An early wake-up does no harm, as
        // the loop scans everything again.
        if (next) {
            wake_.wait_until(lock, *next);
        } else {
            wake_.wait(lock);
        }
    }
}

}  // namespace zeph::gameserver
