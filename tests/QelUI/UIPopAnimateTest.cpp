/*
 * Follows a pop-up window from its start pose through pop-in, wait and pop-out to being hidden,
 * destroyed or left standing. MakeWindow builds window, backdrop and content, lets the test
 * configure the component and then activates the window, which applies the start pose at once.
 * From there the tests count frames of 1/60 s and read scale, alpha and position. The pop-out
 * starts by itself after the wait, or through PopEnd when isAutoEndAnimate is off.
 */
#include "QelUI/UIPopAnimate.h"
#include "QelUiTest.h"
#include "engine/tween/Ease.h"

#include <cmath>
#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

class UIPopAnimateTest : public QelUiTest {
  protected:
    // A window with a backdrop and a content panel; the pop-up is configured by `setup` before its
    // creation step runs.
    template <class Setup>
    UIPopAnimate* MakeWindow(Setup setup) {
        GameObject* canvas = MakeCanvas();
        window = MakeRect("window", canvas->transform(), 540, 960, 1080, 1920)->gameObject();
        dark = MakeImage("dark", window->transform(), 540, 960, 1080, 1920, {0, 0, 0, 0.8f});
        // The content sits 50 right of and 100 above the window's centre.
        content = MakeImage("content", window->transform(), 590, 1060, 600, 400)->gameObject();
        // An inactive window holds back the creation step until `setup` has run; on an active one
        // the pop-in would begin with default settings.
        window->SetActive(false);
        auto* pop = window->AddComponent<UIPopAnimate>();
        pop->darkImage = dark;
        pop->content = content;
        setup(*pop);
        window->SetActive(true);
        return pop;
    }
    float Scale() const { return content->transform()->LocalScale().x; }
    // Needs the CanvasGroup to exist, so it is read only after MakeWindow has activated the
    // window.
    float Alpha() const { return window->GetComponent<engine::CanvasGroup>()->alpha; }

    GameObject* window = nullptr;
    GameObject* content = nullptr;
    engine::Image* dark = nullptr;
};

// Frames are counted from the window's creation; the tween made then plays from the first frame.
float InOutBack(float elapsed, float duration) {
    // In-out back leaves the range 0 to 1 near both ends, so a scale going from 0.7 to 1 dips
    // below 0.7 early and passes 1 late. Halfway it is exactly 0.5, which gives 0.85.
    return engine::EaseValue(engine::Ease::InOutBack, elapsed / duration);
}

TEST_F(UIPopAnimateTest, DefaultsPopInThenOutThenDestroyAfterTheCallback) {
    UIPopAnimate* pop = MakeWindow([](UIPopAnimate&) {});
    // No frame has run yet: the start pose belongs to the creation step, so the window does not
    // flash up at full size and opacity.
    EXPECT_FLOAT_EQ(Scale(), 0.7f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(dark->color.a, 0.0f);
    bool called = false;
    bool aliveAtCall = false;
    pop->endCallback = [&] {
        called = true;
        // Taken inside the callback, since the window is gone shortly afterwards and could not be
        // asked then.
        aliveAtCall = window->IsAlive();
    };
    // Sampled times of the pop-in: the content follows in-out back from 0.7 to 1.
    struct Sample {
        int frame;
        double scale;
    };
    // Sample frames count from the creation; `frame` holds the one already reached, so the loop
    // runs 6, 9, 9 and 6 frames.
    int frame = 0;
    for (const Sample& s : std::vector<Sample>{{6, 0.7 + 0.3 * InOutBack(0.1f, 0.5f)},
                                               {15, 0.7 + 0.3 * InOutBack(0.25f, 0.5f)},
                                               {24, 0.7 + 0.3 * InOutBack(0.4f, 0.5f)},
                                               {30, 1.0}}) {
        Frames(s.frame - frame);
        frame = s.frame;
        EXPECT_NEAR(Scale(), s.scale, 1e-3) << "frame " << s.frame;
    }
    EXPECT_NEAR(Alpha(), 1.0f, 1e-4);
    EXPECT_NEAR(dark->color.a, 0.8f, 1e-4);
    // 0.5 s after the pop-in ends the pop-out starts (and plays in that frame); it lasts 0.5 s.
    Frames(29);
    // Frame 59 is the last at rest. Frame 60 is 1 s: 0.5 s of pop-in and 0.5 s of waiting.
    EXPECT_NEAR(Scale(), 1.0f, 1e-4);
    Frames(1);
    EXPECT_LT(Scale(), 1.0f);
    Frames(15);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_GT(Scale(), 0.7f);
    // The cap of 60 frames turns a callback that never comes into a failed assertion instead of an
    // endless loop.
    int framesToCallback = 0;
    while (!called && framesToCallback < 60) {
        Frames(1);
        ++framesToCallback;
    }
    ASSERT_TRUE(called);
    EXPECT_TRUE(aliveAtCall);
    EXPECT_NEAR(Scale(), 0.7f, 1e-4);
    EXPECT_NEAR(Alpha(), 0.0f, 1e-4);
    // The handle can be tested after the object is destroyed, where the raw pointer would dangle.
    // The destruction falls between 5 and 7 frames after the callback.
    engine::Handle<GameObject> handle(window);
    Frames(5);  // 0.083 s after the callback
    EXPECT_TRUE(handle);
    Frames(2);  // 0.117 s
    EXPECT_FALSE(handle);
}

// The pose expected of the content right after creation, in coordinates local to the window; {50,
// 100, 0} is the place MakeWindow gives it.
struct PoseCase {
    PopAnimateType type;
    Vec3 startScale;
    Vec3 startEuler;  // as set, before the library normalises the angles
    Vec3 startPosition;
};

TEST_F(UIPopAnimateTest, EveryTypeStartsInItsPoseAndComesToRest) {
    // The tests set no ease value, so this must equal the component's default. Scale starts at 1 -
    // 0.3 = 0.7, and the vertical moves start 0.3 * 1920 = 576 away.
    const float e = 0.3f;
    const std::vector<PoseCase> cases = {
        {PopAnimateType::NONE, Vec3::One(), {}, {50, 100, 0}},
        {PopAnimateType::FADE, Vec3::One(), {}, {50, 100, 0}},
        {PopAnimateType::SCALE, Vec3::One() * 0.7f, {}, {50, 100, 0}},
        {PopAnimateType::SPREAD, Vec3::One() * 2.5f, {}, {50, 100, 0}},
        {PopAnimateType::ROTATE_X, Vec3::One(), {-72, 0, 0}, {50, 100, 0}},
        {PopAnimateType::ROTATE_Y, Vec3::One(), {0, -72, 0}, {50, 100, 0}},
        {PopAnimateType::ROTATE_Z, Vec3::One(), {0, 0, -72}, {50, 100, 0}},
        {PopAnimateType::MOVE_UP, Vec3::One(), {}, {50, 100 - e * kScreenH, 0}},
        {PopAnimateType::MOVE_DOWN, Vec3::One(), {}, {50, 100 + e * kScreenH, 0}},
        {PopAnimateType::MOVE_RIGHT, Vec3::One(), {}, {50 - e * kScreenW, 100, 0}},
        {PopAnimateType::MOVE_LEFT, Vec3::One(), {}, {50 + e * kScreenW, 100, 0}},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        MakeWindow([&](UIPopAnimate& p) {
            p.animatePopIn = c.type;
            p.isAutoEndAnimate = false;
        });
        engine::Transform* t = content->transform();
        EXPECT_NEAR(t->LocalScale().x, c.startScale.x, 1e-4);
        // Rotations are compared by the angle between them, because -72 degrees may read back as
        // 288 and a comparison of Euler angles would then fail.
        const engine::Quat expected = engine::Quat::Euler(c.startEuler);
        EXPECT_NEAR(engine::Quat::Angle(t->LocalRotation(), expected), 0, 0.05);
        EXPECT_NEAR(t->LocalPosition().x - c.startPosition.x, 0, 1e-3);
        EXPECT_NEAR(t->LocalPosition().y - c.startPosition.y, 0, 1e-3);
        // The pop-in takes 30 frames; one more leaves room for rounding of the frame times.
        Frames(31);
        EXPECT_NEAR(t->LocalScale().x, 1, 1e-4);
        EXPECT_NEAR(engine::Quat::Angle(t->LocalRotation(), engine::Quat::Identity()), 0, 0.05);
        // Moves come to rest at local 0 on their axis, whatever the content's place was.
        if (c.type == PopAnimateType::MOVE_UP || c.type == PopAnimateType::MOVE_DOWN) {
            EXPECT_NEAR(t->LocalPosition().y, 0, 1e-3);
            EXPECT_NEAR(t->LocalPosition().x, 50, 1e-3);
        }
        if (c.type == PopAnimateType::MOVE_RIGHT || c.type == PopAnimateType::MOVE_LEFT) {
            EXPECT_NEAR(t->LocalPosition().x, 0, 1e-3);
        }
        // Ends this case's scene before the next window is built, and gives the screen its size
        // again for the next canvas.
        engine::PlayerLoop::Shutdown();
        engine::UI::SetScreenSize(static_cast<int>(kScreenW), static_cast<int>(kScreenH));
    }
}

TEST_F(UIPopAnimateTest, MoveUpStartsBelowAndLeavesUpward) {
    UIPopAnimate* pop = MakeWindow([](UIPopAnimate& p) {
        p.animatePopIn = PopAnimateType::MOVE_UP;
        p.animatePopOut = PopAnimateType::MOVE_UP;
        p.isAutoEndAnimate = false;
        p.isFadeOutDestroy = false;
    });
    engine::Transform* t = content->transform();
    // The start is relative to the content's own place, 100 - 576 = -476, but the end is local 0.
    // The way out then goes on in the same direction, to 576.
    EXPECT_NEAR(t->LocalPosition().y, 100 - 576, 1e-3);
    Frames(31);
    EXPECT_NEAR(t->LocalPosition().y, 0, 1e-3);
    pop->PopEnd();
    Frames(31);
    EXPECT_NEAR(t->LocalPosition().y, 576, 1e-3);
    EXPECT_TRUE(window->ActiveSelf());  // neither hidden nor destroyed
    Frames(10);
    EXPECT_NEAR(t->LocalPosition().y, 576, 1e-3);  // the canvas keeps the place the tween gave
}

TEST_F(UIPopAnimateTest, DelayedStartStaysTransparentThenPopsIn) {
    MakeWindow([](UIPopAnimate& p) {
        p.delayStartTime = 1.5f;
        p.isAutoEndAnimate = false;
    });
    EXPECT_EQ(Alpha(), 0.0f);
    Frames(80);  // 1.33 s
    EXPECT_EQ(Alpha(), 0.0f);
    // 125 frames are 2.08 s, just past the 1.5 s delay and the 0.5 s pop-in.
    Frames(45);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-4);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4);
}

TEST_F(UIPopAnimateTest, HideWinsOverDestroyAndKeepsTheCallback) {
    UIPopAnimate* pop = MakeWindow([](UIPopAnimate& p) {
        p.isAutoEndAnimate = false;
        p.isFadeOutDisable = true;
        p.isFadeOutDestroy = true;
    });
    Frames(31);
    int calls = 0;
    // A callback passed to PopEnd is stored, which is why the later call without an argument
    // raises the count to 2.
    pop->PopEnd([&] { ++calls; });
    Frames(40);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_TRUE(window->IsAlive());
    // The pop-out switched the window off, so it is activated again before the new pop-in.
    window->SetActive(true);
    pop->PopStart();
    Frames(31);
    pop->PopEnd();  // the stored callback runs again
    Frames(40);
    EXPECT_EQ(calls, 2);
}

TEST_F(UIPopAnimateTest, CallbackGivenToPopEndReplacesTheStoredOneAndRunsOnce) {
    UIPopAnimate* pop = MakeWindow([](UIPopAnimate& p) { p.isAutoEndAnimate = false; });
    int stored = 0, given = 0;
    pop->endCallback = [&] { ++stored; };
    Frames(31);
    pop->PopEnd([&] { ++given; });
    Frames(60);
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(given, 1);
}

TEST_F(UIPopAnimateTest, WithoutAutoEndTheWindowStays) {
    MakeWindow([](UIPopAnimate& p) { p.isAutoEndAnimate = false; });
    // 5 s is well beyond the 1.6 s or so after which a window that ends by itself is gone.
    Frames(300);
    EXPECT_TRUE(window->IsAlive());
    EXPECT_NEAR(Alpha(), 1.0f, 1e-4);
}

TEST_F(UIPopAnimateTest, FadeWithoutBackdropOnlyFadesTheGroup) {
    MakeWindow([this](UIPopAnimate& p) {
        p.animatePopIn = PopAnimateType::FADE;
        p.darkImage = nullptr;
        p.isAutoEndAnimate = false;
        dark->color.a = 0.8f;
    });
    // A backdrop the pop-up does not refer to keeps its alpha, where the default set-up would have
    // put it at 0.
    EXPECT_EQ(dark->color.a, 0.8f);
    Frames(15);
    EXPECT_GT(Alpha(), 0.2f);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(UIPopAnimateTest, DestroyingTheWindowKillsItsTweens) {
    MakeWindow([](UIPopAnimate&) {});
    Frames(5);
    // The window's address serves as the key of its tweens. After the destruction it is only
    // compared, not followed, and the tweens must be gone as soon as the call returns.
    EXPECT_TRUE(engine::Tweens::IsTweening(static_cast<const void*>(window)));
    engine::DestroyImmediate(window);
    EXPECT_FALSE(engine::Tweens::IsTweening(static_cast<const void*>(window)));
    // Runs whatever might still be scheduled, so a leftover step on the dead window would show
    // here.
    Frames(5);
}

}  // namespace
}  // namespace zeph::testing
