#pragma once
// Shared by the scene-component tests of the foundation library: each case starts from an empty world
// at time 0 and ends with the player loop shut down; frames run through the real player loop.

#include "engine/app/PlayerLoop.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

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
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::PlayerLoop::RunFrame(1.0 / 60.0);
    }
};

}  // namespace zeph::testing
