#pragma once
// What the shortcut tests share: a fixture that ends the world after each test, a frame stepper on the
// player loop at 60 frames a second, and the value a default-eased tween has at a given time.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRandom.h"
#include "tests/support/StepFrames.h"

namespace zeph::engine::test {

inline constexpr int kFps = 60;

// Up to four numbers read off an object, compared channel by channel.
using Values = std::array<float, 4>;

inline void StepFrames(int count) {
    testsupport::StepFrames(count, 1.0 / kFps);
}

class TweenFxFixture : public ::testing::Test {
  protected:
    void SetUp() override { TweenRandom::Seed(1234); }
    void TearDown() override { PlayerLoop::Shutdown(); }

    static void Frames(int count) { StepFrames(count); }
};

// start + (end - start) * ease(t), per channel.
inline Values Eased(const Values& start, const Values& end, float t) {
    const float e = EaseValue(kDefaultEase, t);
    Values v{};
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = start[i] + (end[i] - start[i]) * e;
    return v;
}

inline ::testing::AssertionResult NearValues(const Values& actual, const Values& expected, float tolerance) {
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (!(std::abs(actual[i] - expected[i]) <= tolerance))
            return ::testing::AssertionFailure()
                   << "channel " << i << ": " << actual[i] << " vs " << expected[i] << " (all: " << actual[0]
                   << ", " << actual[1] << ", " << actual[2] << ", " << actual[3] << ")";
    return ::testing::AssertionSuccess();
}

inline Values Of(Vec3 v) {
    return {v.x, v.y, v.z, 0.0f};
}

inline Values Of(Vec2 v) {
    return {v.x, v.y, 0.0f, 0.0f};
}

// Degrees between two rotations.
inline float AngleBetween(Quat a, Quat b) {
    return Quat::Angle(a, b);
}

// One shortcut from a start to an end value over one second.
struct ShortcutCase {
    const char* name;
    Values start, end;
    // Puts an object at `start`, starts the shortcut towards `end`, and returns what reads the tweened
    // property back.
    std::function<std::function<Values()>()> make;
};

// The value before the first frame, at t = 0.25, 0.5, 0.75 and 1 with the default ease, and at rest at
// the end with the tween gone. Ends the world afterwards.
inline void CheckShortcut(const ShortcutCase& c) {
    SCOPED_TRACE(c.name);
    auto read = c.make();
    EXPECT_TRUE(NearValues(read(), c.start, 1e-4f)) << "before the first frame";
    for (int frame = 1, at = 0; at < 4; ++frame) {
        StepFrames(1);
        if (frame % 15 != 0) continue;
        const float t = static_cast<float>(frame) / kFps;
        EXPECT_TRUE(NearValues(read(), Eased(c.start, c.end, t), 2e-3f)) << "at t=" << t;
        ++at;
    }
    StepFrames(2);
    EXPECT_TRUE(NearValues(read(), c.end, 1e-4f)) << "at the end";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    PlayerLoop::Shutdown();
}

// A shortcut started on a fresh object, to be destroyed under it.
struct LifeCase {
    const char* name;
    std::function<Tween(GameObject*)> start;
};

// Destroys the object a third of the way in (at the end of the frame, or at once): the tween must die
// at the next update without a callback and without touching the object. Ends the world afterwards.
inline void CheckDiesQuietly(const LifeCase& c, bool immediate) {
    SCOPED_TRACE(::testing::Message() << c.name << (immediate ? ", destroyed at once" : ", destroyed"));
    GameObject* go = GameObject::Create("doomed");
    int callbacks = 0;
    Tween tween =
        c.start(go).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; }).OnStepComplete([&] {
            ++callbacks;
        });
    StepFrames(20);
    ASSERT_TRUE(tween.IsPlaying());
    const LifeWatch watch = go->Watch();
    if (immediate)
        DestroyImmediate(go);
    else
        Destroy(go);
    StepFrames(1);
    ASSERT_FALSE(watch.Alive());
    int updatesAfterDeath = 0;
    tween.OnUpdate([&] { ++updatesAfterDeath; });
    StepFrames(kFps);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(updatesAfterDeath, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    PlayerLoop::Shutdown();
}

}  // namespace zeph::engine::test
