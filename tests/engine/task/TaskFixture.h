#pragma once
// Shared by the task tests: a clean clock and scheduler per test, frames driven the way the player loop
// drives them, and a local whose destruction is counted.

#include "engine/task/TaskScheduler.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace zeph::engine::tasktest {

class TaskFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        TaskScheduler::Reset();
    }
    void TearDown() override {
        TaskScheduler::Reset();
        EXPECT_EQ(TaskScheduler::LiveFrameCount(), 0u) << "a coroutine frame outlived the test";
        Time::Reset();
    }
};

// Frames as the player loop runs them: the clock advances, then the task pass.
inline void Frames(int count, double step = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) {
        Time::BeginFrame(step);
        TaskScheduler::Tick();
    }
}

// A coroutine local that counts its destruction.
struct Lifetime {
    int* destroyed;
    ~Lifetime() { ++*destroyed; }
};

}  // namespace zeph::engine::tasktest
