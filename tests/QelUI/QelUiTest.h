#pragma once
// Shared by the widget kit's tests: a fixture that starts and ends with an empty world on a 1080 x 1920
// screen, frame stepping through the whole player loop, pointer helpers in UI coordinates (origin
// bottom left) and builders for a canvas and UI objects.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <string>

namespace zeph::testing {

inline constexpr float kScreenW = 1080;
inline constexpr float kScreenH = 1920;
inline constexpr double kFrame = 1.0 / 60.0;

inline void Frames(int n, double dt = kFrame) {
    testsupport::StepFrames(n, dt);
}

inline void Press(engine::Vec2 at) {
    engine::Input::InjectPress(0, {at.x, kScreenH - at.y});
}
inline void Release() {
    engine::Input::InjectRelease(0);
}
// Press on one frame, release on the next: the click lands in the release frame.
inline void Click(engine::Vec2 at) {
    Press(at);
    Frames(1);
    Release();
    Frames(1);
}

class QelUiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PlayerLoop::Shutdown();
        engine::Input::Reset();
        engine::UI::SetScreenSize(static_cast<int>(kScreenW), static_cast<int>(kScreenH));
    }
    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        engine::Input::Reset();
    }

    static engine::GameObject* MakeCanvas(const std::string& name = "Canvas") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::Canvas>();
        return go;
    }
    // A UI object centred at (x, y) of its parent's rect (bottom-left anchored), w x h.
    static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, float x,
                                           float y, float w, float h) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        auto* rt = engine::EnsureRectTransform(go);
        rt->Set({0, 0}, {0, 0}, {x, y}, {w, h});
        return rt;
    }
    static engine::Image* MakeImage(const std::string& name, engine::Transform* parent, float x, float y,
                                    float w, float h, engine::UiColor color = engine::UiColor::White()) {
        auto* image = MakeRect(name, parent, x, y, w, h)->gameObject()->AddComponent<engine::Image>();
        image->color = color;
        return image;
    }
};

}  // namespace zeph::testing
