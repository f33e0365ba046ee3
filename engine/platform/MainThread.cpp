#include "engine/platform/MainThread.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"

#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace zeph::engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
    std::thread::id mainThread = std::this_thread::get_id();
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

// Touch the queue during static start-up so the thread that runs it (the program's own) is recorded.
[[maybe_unused]] const bool kRecorded = (TheQueue(), true);

}  // namespace

void MainThread::Post(std::function<void()> work) {
    if (!work) {
        log::Warn("MainThread: empty work not posted");
        return;
    }
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(work));
}

std::size_t MainThread::Drain() {
    if (!IsMainThread()) {
        log::Error("MainThread: Drain called off the main thread; nothing run");
        return 0;
    }
    std::vector<std::function<void()>> batch;
    {
        Queue& q = TheQueue();
        std::lock_guard lock(q.mutex);
        batch.swap(q.items);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            log::Error("MainThread: posted work threw: {}", e.what());
        } catch (...) {
            log::Error("MainThread: posted work threw a non-standard exception");
        }
    }
    return batch.size();
}

std::size_t MainThread::Pending() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.items.size();
}

bool MainThread::IsMainThread() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.mainThread == std::this_thread::get_id();
}

void MainThread::ClaimCurrentThread() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.mainThread = std::this_thread::get_id();
}

void MainThread::Reset() {
    std::vector<std::function<void()>> dropped;
    {
        Queue& q = TheQueue();
        std::lock_guard lock(q.mutex);
        dropped.swap(q.items);
    }
    // Destroyed outside the lock: a captured object's destructor may post.
}

namespace {

// Work posted from other threads runs early in the frame, before the components see it.
[[maybe_unused]] const bool kInLoop = PlayerLoop::Install(LoopPhase::PostedWork, [] { MainThread::Drain(); });

}  // namespace

}  // namespace zeph::engine
