/*
 * Posts callbacks from the test's thread and from workers, and checks when, where and in what
 * order Drain runs them. Drain takes what is queued when it begins, runs it in post order and
 * returns how many it took, throwing ones included. The queue is static and the callbacks refer to
 * test locals, so the fixture resets it around each test. The thread that runs the tests counts as
 * the main thread.
 */
#include "engine/platform/MainThread.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace zeph::engine {
namespace {

class MainThreadTest : public ::testing::Test {
  protected:
    void SetUp() override { MainThread::Reset(); }
    void TearDown() override { MainThread::Reset(); }
};

TEST_F(MainThreadTest, DrainRunsInPostOrderAndLeavesLaterPostsForNextFrame) {
    std::vector<int> ran;
    MainThread::Post([&] { ran.push_back(1); });
    MainThread::Post([&] {
        ran.push_back(2);
        // Posted while the drain is running, so it waits for the next one. Otherwise a callback
        // that posts itself again would keep a drain from ending.
        MainThread::Post([&] { ran.push_back(4); });
    });
    MainThread::Post([&] { ran.push_back(3); });
    EXPECT_EQ(MainThread::Drain(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(MainThread::Pending(), 1u);
    EXPECT_EQ(MainThread::Drain(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(MainThread::Drain(), 0u);
}

TEST_F(MainThreadTest, PostsFromManyThreadsAllRunOnTheMainThreadInEachThreadsOrder) {
    constexpr int kThreads = 8;
    constexpr int kPosts = 500;
    // Needs no lock: workers just post, and the lists are filled by the callbacks during the
    // drain. Order is checked within each thread's list, not between threads.
    std::vector<std::vector<int>> seen(kThreads);
    bool allOnMain = true;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i)
                MainThread::Post([&, t, i] {
                    allOnMain = allOnMain && MainThread::IsMainThread();
                    seen[static_cast<std::size_t>(t)].push_back(i);
                });
        });
    }
    // Joining first makes sure that all 4000 posts are queued before the single drain.
    for (auto& w : workers) w.join();
    EXPECT_EQ(MainThread::Drain(), static_cast<std::size_t>(kThreads * kPosts));
    EXPECT_TRUE(allOnMain);
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), static_cast<std::size_t>(kPosts));
        for (int i = 0; i < kPosts; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)], i);
    }
}

TEST_F(MainThreadTest, ThrowingWorkIsLoggedAndTheRestRuns) {
    log::Capture capture;
    int ran = 0;
    MainThread::Post([] { throw std::runtime_error("boom"); });
    MainThread::Post([&] { ++ran; });
    // Not a std::exception, so it gets past a handler for that type and needs a catch-all.
    MainThread::Post([] { throw 7; });
    MainThread::Post([&] { ++ran; });
    EXPECT_EQ(MainThread::Drain(), 4u);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(capture.HasPart("boom"));
}

TEST_F(MainThreadTest, OnlyTheMainThreadDrains) {
    log::Capture capture;
    int ran = 0;
    MainThread::Post([&] { ++ran; });
    // An empty function is not queued: the last drain counts 1, not 2.
    MainThread::Post({});
    bool workerIsMain = true;
    // A value Drain would not return here, so the 0 checked below must have come from the worker's
    // call.
    std::size_t drainedByWorker = 99;
    std::thread([&] {
        workerIsMain = MainThread::IsMainThread();
        drainedByWorker = MainThread::Drain();
    }).join();
    EXPECT_TRUE(MainThread::IsMainThread());
    EXPECT_FALSE(workerIsMain);
    EXPECT_EQ(drainedByWorker, 0u);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(MainThread::Drain(), 1u);
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace zeph::engine
