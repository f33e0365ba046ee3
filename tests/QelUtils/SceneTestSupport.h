#pragma once
// Shared by the scene-component tests of the foundation library: each case starts from an empty world
// at time 0 and ends with the player loop shut down; frames run through the real player loop.

#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

namespace zeph::testing {

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PlayerLoop::Shutdown();
        engine::Input::Reset();
    }
    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        engine::Input::Reset();
    }
    static void Frames(int n = 1) { testsupport::StepFrames(n); }
};

}  // namespace zeph::testing
