// The steering wheel on a canvas through the player loop: pointer presses and drags from injected
// touches, the angle it takes, the side lock, the ease back, and the value it raises each held frame.

#include "board/editor/SteeringWheel.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zeph {
namespace {

using engine::Vec2;
constexpr float kH = 1920;
constexpr Vec2 kCentre{540, 960};

class SteeringWheelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PlayerLoop::Shutdown();
        engine::Input::Reset();
        engine::UI::SetScreenSize(1080, static_cast<int>(kH));
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* go = engine::GameObject::Create("Wheel", canvas);
        engine::EnsureRectTransform(go)->Set({0, 0}, {0, 0}, kCentre, {400, 400});
        go->AddComponent<engine::Image>();
        engine::GameObject* picture = engine::GameObject::Create("backGround", go);
        engine::EnsureRectTransform(picture)->StretchToParent();
        wheel_ = go->AddComponent<SteeringWheel>();
        wheel_->backGround = picture->transform();
        wheel_->OnValueChanged.AddListener([this](float v) { values_.push_back(v); });
        testsupport::StepFrames(1);
    }
    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        engine::Input::Reset();
    }
    // A point at `offset` from the wheel's centre (y up) as the input's top-left screen point.
    static engine::ScreenPoint At(Vec2 offset) { return {kCentre.x + offset.x, kH - (kCentre.y + offset.y)}; }
    static Vec2 Polar(float degrees) {
        const float r = degrees * 3.14159265f / 180.0f;
        return {100 * std::cos(r), 100 * std::sin(r)};
    }
    void Press(Vec2 offset, int finger = 0) {
        engine::Input::InjectPress(finger, At(offset));
        testsupport::StepFrames(1);
    }
    void Move(Vec2 offset, int finger = 0) {
        engine::Input::InjectMove(finger, At(offset));
        testsupport::StepFrames(1);
    }
    float PictureAngle() const {
        float z = wheel_->backGround->LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    SteeringWheel* wheel_ = nullptr;
    std::vector<float> values_;
};

TEST_F(SteeringWheelTest, AQuarterTurnStopsJustShortOfTheLimit) {
    Press({100, 0});
    EXPECT_TRUE(wheel_->IsDraging());
    Move({0, 100});
    EXPECT_FLOAT_EQ(wheel_->TargetAngle(), 89.9f);
    ASSERT_FALSE(values_.empty());
    EXPECT_NEAR(values_.back(), -0.9988889f, 1e-6f);
    // Counter-clockwise turns give negative values; a drag below turns the other way.
    Move({0, -100});  // across in one step: held by the side lock
    EXPECT_FLOAT_EQ(wheel_->TargetAngle(), 89.9f);
}

TEST_F(SteeringWheelTest, DragCases) {
    struct Step {
        float degrees;  // where the finger is, round the centre from the press direction (0)
        float target;   // the angle the wheel then asks for
    };
    struct Case {
        const char* name;
        Vec2 press;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"15 right of the centre never turns", {15, 0}, {{45, 0}, {-60, 0}}},
        {"20 right is still too near", {20, 30}, {{45, 0}}},
        {"+30 then -30 is held until back within 2 degrees",
         {100, 0},
         {{30, 30}, {-30, 30}, {1, 1}, {-30, -30}}},
        {"the lock frees at 1.9 degrees the other way", {100, 0}, {{30, 30}, {-1.9f, -1.9f}, {-40, -40}}},
        {"pressed on the left, clamped", {-100, 0}, {{-30, -30}, {-150, -89.9f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press(c.press);
        for (const Step& s : c.steps) {
            const float base = std::atan2(c.press.y, c.press.x) * 180.0f / 3.14159265f;
            Move(Polar(base + s.degrees));
            EXPECT_NEAR(wheel_->TargetAngle(), s.target, 0.01f) << "at " << s.degrees;
        }
        engine::Input::InjectRelease(0);
        testsupport::StepFrames(60);
        EXPECT_FALSE(wheel_->IsDraging());
    }
}

TEST_F(SteeringWheelTest, ASecondFingerIsIgnored) {
    Press({100, 0}, 0);
    Press({-100, 0}, 1);  // the second finger presses and drags
    Move(Polar(150), 1);
    EXPECT_FLOAT_EQ(wheel_->TargetAngle(), 0);
    engine::Input::InjectRelease(1);
    testsupport::StepFrames(1);
    EXPECT_TRUE(wheel_->IsDraging());
    Move(Polar(40), 0);
    EXPECT_NEAR(wheel_->TargetAngle(), 40, 0.01f);
    // A value every held frame, changed or not.
    values_.clear();
    testsupport::StepFrames(5);
    ASSERT_EQ(values_.size(), 5u);
    EXPECT_NEAR(values_.back(), -40.0f / 90.0f, 1e-5f);
}

TEST_F(SteeringWheelTest, ReleasedItEasesBackWithAboutAThirdLeftAfterAFifthOfASecond) {
    for (const double fps : {60.0, 30.0}) {
        SCOPED_TRACE(fps);
        Press({100, 0});
        Move(Polar(60));
        testsupport::StepFrames(static_cast<int>(fps) * 3, 1.0 / fps);  // the picture catches up
        ASSERT_NEAR(wheel_->ShownAngle(), 60, 0.01f);
        engine::Input::InjectRelease(0);
        values_.clear();
        testsupport::StepFrames(1, 1.0 / fps);  // the release lands; this frame eases once
        const float start = wheel_->ShownAngle() / (1.0f - 5.0f / static_cast<float>(fps));
        testsupport::StepFrames(static_cast<int>(fps / 5) - 1, 1.0 / fps);
        const float left = wheel_->ShownAngle() / start;
        EXPECT_GT(left, 0.32f);
        EXPECT_LT(left, 0.36f);
        EXPECT_NEAR(PictureAngle(), wheel_->ShownAngle(), 0.01f);
        EXPECT_TRUE(values_.empty());  // no value after a release
        EXPECT_NEAR(wheel_->Value(), -60.0f / 90.0f, 1e-5f);
        testsupport::StepFrames(300, 1.0 / fps);
        EXPECT_NEAR(wheel_->ShownAngle(), 0, 0.01f);
    }
}

TEST_F(SteeringWheelTest, AVanishedTouchReleasesWithOneLastZero) {
    // A pointer that has no touch (its touch was lost without an end).
    wheel_->Press(7, {kCentre.x + 100, kCentre.y});
    wheel_->Drag(7, {kCentre.x, kCentre.y + 100});
    EXPECT_FLOAT_EQ(wheel_->TargetAngle(), 89.9f);
    testsupport::StepFrames(3);
    ASSERT_EQ(values_.size(), 1u);
    EXPECT_EQ(values_[0], 0.0f);
    EXPECT_FALSE(wheel_->IsDraging());
    // A pointer that reports -1 holds it without a touch search, and the next press is a new press.
    wheel_->Press(-1, {kCentre.x + 100, kCentre.y});
    wheel_->Drag(-1, {kCentre.x, kCentre.y + 100});
    values_.clear();
    testsupport::StepFrames(2);
    EXPECT_EQ(values_.size(), 2u);
    wheel_->Press(-1, {kCentre.x - 100, kCentre.y});
    wheel_->Drag(-1, {kCentre.x - 100, kCentre.y + 1});
    EXPECT_NEAR(wheel_->TargetAngle(), -0.57f, 0.01f);
}

}  // namespace
}  // namespace zeph
