#pragma once
// Shared by the screen tests: an empty world on a 1080 x 1920 screen around each test, frames through
// the whole player loop, clicks in UI coordinates (origin bottom left) and a canvas builder.

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

#include <gtest/gtest.h>

namespace zeph::testing {

inline constexpr float kScreenW = 1080;
inline constexpr float kScreenH = 1920;

inline void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::PlayerLoop::RunFrame(1.0 / 60.0);
}

inline void Click(engine::Vec2 at) {
    engine::Input::InjectPress(0, {at.x, kScreenH - at.y});
    Frames(1);
    engine::Input::InjectRelease(0);
    Frames(1);
}

class ScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PlayerLoop::Shutdown();
        engine::Input::Reset();
        engine::UI::SetScreenSize(static_cast<int>(kScreenW), static_cast<int>(kScreenH));
        GlobalEvent::RemoveAll();
    }
    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        engine::Input::Reset();
        GlobalEvent::RemoveAll();
    }
    static engine::GameObject* MakeCanvas() {
        engine::GameObject* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::Canvas>();
        return go;
    }
    // A stretched UI object under `parent`.
    static engine::GameObject* MakeFull(const std::string& name, engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        engine::EnsureRectTransform(go)->StretchToParent();
        return go;
    }
};

}  // namespace zeph::testing
