#pragma once
// A screen fixture that draws: the offscreen renderer set up around each test, and screenshots left under
// the build folder (<prefix>-<name>.png) for a person to look at, each checked to have drawn something
// (more than `minItems` draw items).

#include "engine/app/Rendering.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/DrawList.h"
#include "engine/scene/RenderSystem.h"
#include "tests/support/OutputDir.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace zeph::testing {

template <class Base>
class ScreenshotFixture : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        engine::RenderSystem::Shutdown();
        engine::RenderSystemDef def;
        def.target = engine::RenderTargetKind::Null;
        ASSERT_TRUE(engine::StartRendering(def));
    }
    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        engine::PlayerLoop::ClearHooks();
        engine::RenderSystem::Shutdown();
        Base::TearDown();
    }
    static void SaveShot(const std::string& prefix, const std::string& name, std::size_t minItems = 10) {
        const std::filesystem::path path = testsupport::OutputDir() / (prefix + "-" + name + ".png");
        EXPECT_TRUE(engine::RenderSystem::SaveScreenshot(path.string())) << path;
        EXPECT_GT(engine::RenderSystem::FrameDrawList().ItemCount(), minItems) << name;
    }
};

}  // namespace zeph::testing
