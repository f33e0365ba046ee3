#pragma once
// Shared by the behaviour tests: each case starts from an empty world at time 0 with a fixed seed and
// ends with the player loop shut down; frames run through the real player loop at 60 a second.

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

namespace zeph::testing {

inline constexpr double kStep = 1.0 / 60.0;

class BehaviourTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PlayerLoop::Shutdown();
        engine::Tweens::Reset();
        engine::Random::Seed(7);
    }
    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        engine::Tweens::Reset();
    }
    static void Frames(int n = 1) { testsupport::StepFrames(n, kStep); }
    // Frames until `seconds` of game time have passed (rounded to whole frames).
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5)); }
};

}  // namespace zeph::testing
