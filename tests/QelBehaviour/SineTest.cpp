// Wave shapes at chosen phases, and how the sine components move their objects.

#include "BehaviourTest.h"
#include "QelBehaviour/BhvSine.h"
#include "QelBehaviour/BhvSineGroup.h"
#include "QelBehaviour/BhvSineRotate.h"
#include "engine/time/Time.h"

#include <cmath>

namespace zeph {
namespace {

using engine::GameObject;
using Wave = SineBase::Wave;
constexpr float kPi = 3.14159265358979f;

struct WaveCase {
    Wave wave;
    float phase;  // radians
    float expected;
};

class WaveShape : public testing::BehaviourTest, public ::testing::WithParamInterface<WaveCase> {};

// WaveFunc takes the phase as its argument, so no frame has to run. The tolerance absorbs the
// rounding of a float pi.
TEST_P(WaveShape, MatchesTheTable) {
    const WaveCase c = GetParam();
    auto* sine = GameObject::Create("w")->AddComponent<BhvSine>();
    sine->wave = c.wave;
    EXPECT_NEAR(sine->WaveFunc(c.phase), c.expected, 1e-5f);
}

// Within a cycle the sawtooth points lie on phase / pi - 1, so 3 * pi / 2 gives 0.5, and the
// reverse sawtooth is its negative. Square is already at 1 at exactly pi. A phase of -pi / 2 gives
// -1.5, outside the usual range of -1 to 1, and a wave value outside the enum gives 0.
INSTANTIATE_TEST_SUITE_P(
    Phases, WaveShape,
    ::testing::Values(WaveCase{Wave::sine, kPi / 2, 1}, WaveCase{Wave::sine, 3 * kPi / 2, -1},
                      WaveCase{Wave::triangle, 0, 0}, WaveCase{Wave::triangle, kPi / 4, 0.5f},
                      WaveCase{Wave::triangle, kPi / 2, 1}, WaveCase{Wave::triangle, kPi, 0},
                      WaveCase{Wave::triangle, 3 * kPi / 2, -1}, WaveCase{Wave::triangle, 7 * kPi / 4, -0.5f},
                      WaveCase{Wave::sawtooth, 0, -1}, WaveCase{Wave::sawtooth, kPi, 0},
                      WaveCase{Wave::sawtooth, 3 * kPi / 2, 0.5f}, WaveCase{Wave::reverseSawtooth, 0, 1},
                      WaveCase{Wave::reverseSawtooth, kPi / 2, 0.5f}, WaveCase{Wave::square, 0, -1},
                      WaveCase{Wave::square, kPi - 0.01f, -1}, WaveCase{Wave::square, kPi, 1},
                      // Past one cycle the phase wraps; a negative phase keeps its sign.
                      WaveCase{Wave::sawtooth, 2 * kPi + kPi / 2, -0.5f},
                      WaveCase{Wave::sawtooth, -kPi / 2, -1.5f}, WaveCase{static_cast<Wave>(9), 1, 0}));

class Sine : public testing::BehaviourTest {};

// With no period there is no rate to advance by, so i stays at 0 through five frames. Each value
// is then the wave at phase zero times the magnitude: a sawtooth gives -1 * 2 = -2, a reverse
// sawtooth 1 * 2 = 2.
TEST_F(Sine, ZeroPeriodPinsThePhaseAtZero) {
    const struct {
        Wave wave;
        float expected;
    } cases[] = {{Wave::sine, 0},
                 {Wave::triangle, 0},
                 {Wave::sawtooth, -2},
                 {Wave::square, -2},
                 {Wave::reverseSawtooth, 2}};
    for (const auto& c : cases) {
        auto* sine = GameObject::Create("p")->AddComponent<BhvSine>();
        sine->movement = BhvSine::Movement::value;
        sine->wave = c.wave;
        sine->period = 0;
        sine->magnitude(2);
        Frames(5);
        EXPECT_FLOAT_EQ(sine->GetValue(), c.expected) << static_cast<int>(c.wave);
        EXPECT_EQ(sine->i, 0.0f);
    }
}

TEST_F(Sine, VerticalWaveAtChosenTimesAndItFollowsOutsideMoves) {
    GameObject* go = GameObject::Create("bob");
    go->transform()->SetLocalPosition({0, 10, 0});
    auto* sine = go->AddComponent<BhvSine>();
    sine->movement = BhvSine::Movement::vertical;
    Frames(1);  // start captures y = 10, then a frame's phase
    // One frame has already run, so taking one step off brings the total to exactly 1 s: sine is
    // at its peak and y is 10 + 1 = 11.
    Seconds(1.0 - testing::kStep);
    EXPECT_NEAR(go->transform()->LocalPosition().y, 11.0f, 1e-3f);  // a quarter of the 4 s period
    Seconds(1.0);
    EXPECT_NEAR(go->transform()->LocalPosition().y, 10.0f, 1e-3f);
    // Moved by hand at the half cycle, when the wave's offset is zero. At 3 s the sine is -1, so
    // the height must be 20 - 1 = 19 and not 10 - 1 = 9.
    go->transform()->SetLocalPosition({0, 20, 0});
    Seconds(1.0);
    EXPECT_NEAR(go->transform()->LocalPosition().y, 19.0f, 1e-3f) << "oscillates about the new height";
}

TEST_F(Sine, SetPaseQuarterOnSineOfTwoGivesTwo) {
    auto* sine = GameObject::Create("s")->AddComponent<BhvSine>();
    sine->movement = BhvSine::Movement::value;
    sine->magnitude(2);
    Frames(1);
    // The argument is a fraction of a cycle: 0.25 lands on the peak, 1 * 2 = 2. No frame runs
    // before the check, so the value has to be refreshed by the call itself.
    sine->setPase(0.25f);
    EXPECT_FLOAT_EQ(sine->GetValue(), 2.0f);
}

// A base of 60 with a swing of 80 would reach 140, so the limit has to act. 240 frames at 60 a
// second cover 4 s, one whole default period, and the far side of the swing is 60 - 80 = -20.
TEST_F(Sine, TiltNeverLeavesPlusMinusNinety) {
    GameObject* go = GameObject::Create("tilt");
    go->transform()->SetLocalEulerAngles({60, 0, 0});
    auto* sine = go->AddComponent<BhvSine>();
    sine->movement = BhvSine::Movement::eulerX;
    sine->magnitude(80);
    for (int f = 0; f < 240; ++f) {
        Frames(1);
        float x = go->transform()->LocalEulerAngles().x;
        // Brings an angle given as 0 to 360 into -180 to 180, so that 340 is compared as -20 and
        // not taken for a breach of the limit.
        if (x > 180) x -= 360;
        ASSERT_GE(x, -90.01f);
        ASSERT_LE(x, 90.01f);
    }
}

TEST_F(Sine, GroupStaggersItsRowByIntervalTime) {
    GameObject* row = GameObject::Create("row");
    for (int k = 0; k < 3; ++k) GameObject::Create("item", row);
    auto* group = row->AddComponent<BhvSineGroup>();
    // The offset is the item's index times this interval, so the third item, at index 2, gets 2 *
    // 0.5 = 1.0.
    group->intervalTime = 0.5f;
    group->magnitude = 3;
    // The items were created bare; the group has given each its BhvSine by the end of this first
    // frame.
    Frames(1);
    auto* third = row->transform()->GetChild(2)->gameObject()->GetComponent<BhvSine>();
    ASSERT_NE(third, nullptr);
    EXPECT_FLOAT_EQ(third->periodOffset, 1.0f);
    EXPECT_EQ(third->movement, BhvSine::Movement::vertical);
    EXPECT_FLOAT_EQ(third->mag, 3.0f);
    // One second of a four-second period is a quarter cycle, plus the frame that has run.
    EXPECT_NEAR(third->i, kPi / 2 + 2 * kPi * static_cast<float>(testing::kStep) / 4, 1e-4f);
}

// At a quarter cycle the wobble is at its full 10 degrees. In the expected product the left factor
// acts last, which makes z the parent's axis.
TEST_F(Sine, RotateWobblesAboutTheParentAxisOnTopOfTheSavedTurn) {
    GameObject* go = GameObject::Create("wobble");
    go->transform()->SetLocalEulerAngles({0, 30, 0});
    auto* rot = go->AddComponent<BhvSineRotate>();
    rot->magnitude(10);
    Frames(1);
    rot->setPase(0.25f);
    // Turned about the parent's z after the saved yaw, not about its own z.
    const engine::Quat expected = engine::Quat::AngleAxis(10, {0, 0, 1}) * engine::Quat::Euler(0, 30, 0);
    EXPECT_LT(engine::Quat::Angle(go->transform()->LocalRotation(), expected), 0.01f);
    // Rules out the other reading, a roll in the Euler angles, which differs by more than a
    // degree.
    EXPECT_GT(engine::Quat::Angle(go->transform()->LocalRotation(), engine::Quat::Euler(0, 30, 10)), 1.0f);
}

TEST_F(Sine, PausedGameStandsStill) {
    auto* sine = GameObject::Create("s")->AddComponent<BhvSine>();
    sine->movement = BhvSine::Movement::value;
    Frames(2);
    const float phase = sine->i;
    engine::Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(sine->i, phase);
    // The time scale is a static setting, not tied to this test's objects, so it is put back. The
    // check above is an EXPECT, which lets this line run even when it fails.
    engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace zeph
