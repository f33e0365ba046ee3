/*
 * Tests the child helpers on a Transform and the orbiting camera in a live scene stepped frame by
 * frame. The orbit tests inject pointer and wheel input or forward SDL events, run frames so the
 * component sees them, then read its targets. Those targets change at once, while the camera's
 * size and the pivot's rotation ease toward them, so checks on the eased values first run 120 or
 * 240 frames.
 */
#include "QelUtils/CameraSurround.h"
#include "QelUtils/TranformExtend.h"
#include "SceneTestSupport.h"
#include "UiSceneSupport.h"
#include "engine/app/SdlEvents.h"
#include "engine/ui/widgets/Button.h"

#include <cmath>
#include <string>
#include <vector>

namespace zeph {
namespace {

using engine::GameObject;
using engine::Input;

std::vector<std::string> Names(const engine::Transform* t) {
    std::vector<std::string> out;
    for (int i = 0; i < t->ChildCount(); ++i) out.push_back(t->GetChild(i)->gameObject()->Name());
    return out;
}

using Children = testing::SceneTest;

TEST_F(Children, SortByNameInTheFixedCulture) {
    struct Case {
        std::vector<std::string> names;
        bool reverse;
        std::vector<std::string> expected;
    };
    // Names compare character by character, not by number, so item10 comes before item2 because 1
    // sorts before 2.
    const std::vector<Case> cases = {
        {{"b", "a", "c"}, false, {"a", "b", "c"}},
        {{"b", "a", "c"}, true, {"c", "b", "a"}},
        // Letters before case: "a" < "A" < "b", not the byte order "A" < "B" < "a".
        {{"B", "a", "b", "A"}, false, {"a", "A", "b", "B"}},
        {{"item10", "item2", "item1"}, false, {"item1", "item10", "item2"}},
        {{}, false, {}},
    };
    for (const Case& c : cases) {
        auto* parent = GameObject::Create("parent");
        for (const auto& n : c.names) GameObject::Create(n, parent);
        TranformExtend::SortChildrenByName(parent->transform(), c.reverse);
        EXPECT_EQ(Names(parent->transform()), c.expected);
        // Destroys at once rather than at the end of the frame, so the next row's parent does not
        // share the scene with this one.
        engine::DestroyImmediate(parent);
    }
}

TEST_F(Children, FirstLastAndDestroyingChildren) {
    auto* parent = GameObject::Create("parent");
    EXPECT_EQ(TranformExtend::GetLastChild(parent->transform()), nullptr);
    EXPECT_EQ(TranformExtend::GetFirstChild(parent->transform()), nullptr);
    TranformExtend::DestroyChildren(parent->transform());  // none: nothing happens
    for (const char* n : {"x", "y", "z"}) GameObject::Create(n, parent);
    EXPECT_EQ(TranformExtend::GetFirstChild(parent->transform())->gameObject()->Name(), "x");
    EXPECT_EQ(TranformExtend::GetLastChild(parent->transform())->gameObject()->Name(), "z");

    TranformExtend::DestroyChildren(parent->transform());
    // The deferred form only marks the children, so code running in the same frame still counts
    // and finds them; the immediate form below needs no frame.
    EXPECT_EQ(parent->transform()->ChildCount(), 3);  // until the end of the frame
    Frames();
    EXPECT_EQ(parent->transform()->ChildCount(), 0);

    for (const char* n : {"x", "y"}) GameObject::Create(n, parent);
    TranformExtend::DestroyChildrenImmediate(parent->transform());
    EXPECT_EQ(parent->transform()->ChildCount(), 0);
}

// ---- CameraSurround

class Orbit : public testing::SceneTest {
  protected:
    // The camera is a child of the pivot, and its size is set before CameraSurround is added
    // because the component takes that size as its base for zooming. The closing frame lets the
    // new components start before a test sends input.
    void SetUp() override {
        SceneTest::SetUp();
        auto* pivot = GameObject::Create("pivot");
        camera_ = GameObject::Create("camera", pivot)->AddComponent<engine::CameraComponent>();
        camera_->orthographicSize = 6;
        orbit_ = pivot->AddComponent<CameraSurround>();
        Frames();
    }
    // Presses at `from`, moves to `to` a frame later, releases a frame after that.
    void Drag(engine::ScreenPoint from, engine::ScreenPoint to) {
        // Each input gets a frame of its own, since the turn comes from how far the pointer moved
        // between frames while held. Injected together, press and release would leave no held
        // frame to measure.
        Input::InjectPress(0, from);
        Frames();
        Input::InjectMove(0, to);
        Frames();
        Input::InjectRelease(0);
        Frames();
    }
    CameraSurround* orbit_ = nullptr;
    engine::CameraComponent* camera_ = nullptr;
};

TEST_F(Orbit, DragTurnsAtMostFifteenDegreesAFrameAndPitchStaysInItsLimits) {
    EXPECT_EQ(orbit_->Camera(), camera_);
    EXPECT_EQ(orbit_->baseOrthographicSize, 6);
    // Yaw and pitch targets carry over from one drag to the next within this test, so the later
    // yaw check of 15 also shows that the vertical drags left yaw alone.
    Drag({100, 500}, {200, 500});  // 100 px right: 20 degrees asked, 15 given
    EXPECT_FLOAT_EQ(orbit_->targetEulerAngles.y, 15);
    Drag({100, 500}, {100, 400});  // up the screen: pitch down, stopped at limitBottom
    EXPECT_FLOAT_EQ(orbit_->targetEulerAngles.x, 0);
    Drag({100, 400}, {100, 800});  // down the screen: pitch up, stopped at limitTop
    EXPECT_FLOAT_EQ(orbit_->targetEulerAngles.x, 7.3f);
    // A new press starts a new drag without a jump.
    Input::InjectPress(0, {900, 900});
    // The pointer jumped from (100, 800) to (900, 900) while up. Measured from the old point that
    // would turn the view, so an unchanged yaw shows the press sets a new origin.
    Frames();
    EXPECT_FLOAT_EQ(orbit_->targetEulerAngles.y, 15);
    Input::InjectRelease(0);
    // The view eases toward the target.
    Frames(120);
    EXPECT_NEAR(orbit_->transform()->EulerAngles().y, 15, 0.01);
}

// The wheel reaches the zoom through the engine's input: a notch is a tenth on the scroll axis, times
// 14 and the frame time; the camera's size then eases to the scaled size.
TEST_F(Orbit, WheelZoomsTheCameraClampedAndTheMiddleButtonResets) {
    Input::InjectScroll({0, 3});
    Frames();
    // Three notches give 0.3 * 14 / 60 = 0.07, so the scale is 1.07; the notch back below takes it
    // to about 1.047.
    EXPECT_NEAR(orbit_->cameraScaler, 1 + 0.3f * 14 / 60, 1e-5);
    Frames();
    EXPECT_NEAR(orbit_->cameraScaler, 1 + 0.3f * 14 / 60, 1e-5) << "a frame without a turn keeps it";
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -1;
    engine::ForwardSdlEvent(wheel);
    Frames();
    EXPECT_NEAR(orbit_->cameraScaler, 1 + 0.2f * 14 / 60, 1e-5);
    Frames(120);
    EXPECT_NEAR(camera_->orthographicSize, 6 * orbit_->cameraScaler, 1e-3);

    // A thousand notches ask for far more than the range allows: the scale stops at 2, and the
    // opposite turn below stops at 0.
    for (int i = 0; i < 10; ++i) Input::InjectScroll({0, 100});
    Frames();
    EXPECT_FLOAT_EQ(orbit_->cameraScaler, 2);
    Input::InjectScroll({0, -1000});
    Frames();
    EXPECT_FLOAT_EQ(orbit_->cameraScaler, 0);
    orbit_->enableScroll = false;
    Input::InjectScroll({0, 10});
    Frames();
    EXPECT_FLOAT_EQ(orbit_->cameraScaler, 0);

    // Sets both targets without input: the camera eases to 6 * 1.5 = 9 and the pivot to a yaw of
    // 90.
    orbit_->SetCameraState({5, 90, 0}, 1.5f);
    Frames(240);
    EXPECT_NEAR(camera_->orthographicSize, 9, 0.01);
    EXPECT_NEAR(orbit_->transform()->EulerAngles().y, 90, 0.01);
    SDL_Event middle{};
    middle.type = SDL_MOUSEBUTTONDOWN;
    middle.button.button = SDL_BUTTON_MIDDLE;
    // enableScroll is still false here, so the reset by middle button works even with the wheel
    // turned off.
    engine::ForwardSdlEvent(middle);
    Frames();
    EXPECT_EQ(orbit_->targetEulerAngles, (engine::Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(orbit_->cameraScaler, 1);
}

TEST_F(Orbit, OverTheUiTheDragIsIgnored) {
    orbit_->isUIBlock = true;
    // A button under the press point.
    testing::MakeHitBox("button", testing::MakeCanvas(), 50, 450, 100, 100)->AddComponent<engine::Button>();
    // The button covers x 50 to 150 and y 450 to 550, so the press lands on it. The drag ends at x
    // 200, off the button, and is still ignored: the press point decides.
    Drag({100, 500}, {200, 500});
    EXPECT_FLOAT_EQ(orbit_->targetEulerAngles.y, 0);
}

TEST_F(Orbit, TheUiBlocksOnlyWhenAskedAndOnlyUnderThePointer) {
    struct Case {
        const char* name;
        bool isUIBlock;
        engine::ScreenPoint press;
        float yaw;
    };
    const Case cases[] = {
        {"over the button, blocking", true, {100, 500}, 0},
        {"over the button, not blocking", false, {100, 500}, 15},
        {"beside the button, blocking", true, {300, 500}, 15},
    };
    for (const Case& c : cases) {
        // Runs the fixture's set-up again so that orbit_ and camera_ point at a new rig with yaw
        // 0; otherwise the 15 degrees of one row would add to the next.
        SetUp();
        orbit_->isUIBlock = c.isUIBlock;
        testing::MakeHitBox("button", testing::MakeCanvas(), 50, 450, 100, 100)
            ->AddComponent<engine::Button>();
        Drag(c.press, {c.press.x + 100, c.press.y});
        EXPECT_FLOAT_EQ(orbit_->targetEulerAngles.y, c.yaw) << c.name;
    }
}

}  // namespace
}  // namespace zeph
