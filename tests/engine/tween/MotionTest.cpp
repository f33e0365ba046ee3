/*
 * Checks the motion helpers by sampling them at chosen points of a 0 to 1 progress and comparing
 * with values worked out by hand. Punch and Jump are plain functions of progress, while shake
 * tracks and paths are built first and sampled afterwards. Where a result is no simple number, the
 * tests check bounds, lengths and spacing instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ShakeTrack.h"
#include "engine/tween/TweenMotion.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenRandom.h"

namespace zeph::engine {
namespace {

// Compares each component with a non-fatal check, so one call can report all three axes. A
// tolerance of 0 demands equal values.
void ExpectNear(const TweenVec3& a, const TweenVec3& b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST(TweenMotion, PunchGoesOutFirstSwingsSmallerAndComesToRest) {
    const TweenVec3 punch{2.0f, 0.0f, 0.0f};
    const PunchSettings settings{4, 0.5f};  // keys every 0.2: +1, -0.75·0.5, +0.5, -0.25·0.5, rest
    ExpectNear(TweenMotion::Punch(punch, 0.0f, settings), {}, 1e-6f, "start");
    ExpectNear(TweenMotion::Punch(punch, 0.2f, settings), punch, 1e-5f, "first swing");
    EXPECT_NEAR(TweenMotion::Punch(punch, 0.4f, settings).x, -0.75f, 1e-5f);
    EXPECT_NEAR(TweenMotion::Punch(punch, 0.6f, settings).x, 1.0f, 1e-5f);
    ExpectNear(TweenMotion::Punch(punch, 1.0f, settings), {}, 1e-6f, "rest");
    // Hitting the keys says nothing about the motion between them. Steps of 0.01 catch an
    // overshoot there: x must stay within [-0.75, 2], where -0.75 is 2 · -0.75 · 0.5.
    for (int i = 0; i <= 100; ++i) {
        const float x = TweenMotion::Punch(punch, static_cast<float>(i) / 100.0f, settings).x;
        EXPECT_LE(std::abs(x), 2.0f + 1e-5f);
        EXPECT_GE(x, -0.75f - 1e-5f) << "elasticity limits the swing back";
    }
    const PunchSettings stiff{4, 0.0f};
    for (int i = 0; i <= 100; ++i) EXPECT_GE(TweenMotion::Punch(punch, i / 100.0f, stiff).x, -1e-6f);
}

TEST(TweenMotion, JumpHopsOverTheStraightLine) {
    const TweenVec3 from{0.0f, 0.0f, 0.0f};
    const TweenVec3 to{4.0f, 2.0f, 0.0f};
    const JumpSettings two{3.0f, 2};
    ExpectNear(TweenMotion::Jump(from, to, 0.0f, two), from, 1e-6f, "start");
    // Two jumps split the progress into halves, each with its top in the middle. At 0.25 the
    // straight line is at (1, 0.5, 0) and the full height of 3 comes on top.
    ExpectNear(TweenMotion::Jump(from, to, 0.25f, two), {1.0f, 0.5f + 3.0f, 0.0f}, 1e-5f, "top of jump one");
    ExpectNear(TweenMotion::Jump(from, to, 0.5f, two), {2.0f, 1.0f, 0.0f}, 1e-5f, "landing between jumps");
    ExpectNear(TweenMotion::Jump(from, to, 0.75f, two), {3.0f, 1.5f + 3.0f, 0.0f}, 1e-5f, "top of jump two");
    ExpectNear(TweenMotion::Jump(from, to, 1.0f, two), to, 1e-6f, "end");
    ExpectNear(TweenMotion::Jump(from, to, 0.5f, {3.0f, 0}), {2.0f, 1.0f + 3.0f, 0.0f}, 1e-5f,
               "jumps < 1 is one");
}

TEST(ShakeTrack, SeededShakesRepeatStayInStrengthAndFadeOut) {
    const ShakeSettings settings{{2.0f, 1.0f, 0.0f}, 1.0f, 10, 90.0f, true};
    // The seed is set again before each construction, because the second track would otherwise
    // continue the random sequence where the first left off.
    TweenRandom::Seed(1234);
    const ShakeTrack first(settings);
    TweenRandom::Seed(1234);
    const ShakeTrack again(settings);
    ASSERT_EQ(first.Keys().size(), 12u);  // rest, 10 shakes, rest
    EXPECT_EQ(first.Keys(), again.Keys());
    ExpectNear(first.Sample(0.0f), {}, 0.0f, "start");
    ExpectNear(first.Sample(1.0f), {}, 0.0f, "end");
    // Keys 0 and 11 are rests, so splitting at 6 leaves five shakes on either side and the two
    // sums compare fairly.
    float firstHalf = 0.0f;
    float secondHalf = 0.0f;
    for (std::size_t k = 0; k < first.Keys().size(); ++k) {
        const TweenVec3& key = first.Keys()[k];
        EXPECT_LE(std::abs(key.x), 2.0f + 1e-5f);
        EXPECT_LE(std::abs(key.y), 1.0f + 1e-5f);
        EXPECT_EQ(key.z, 0.0f) << "no strength, no shake";
        (k < 6 ? firstHalf : secondHalf) += key.Length();
    }
    EXPECT_GT(firstHalf, secondHalf * 1.5f);
    // Zero randomness: every shake points the exact opposite way to the one before.
    const ShakeTrack straight({{1.0f, 1.0f, 1.0f}, 1.0f, 6, 0.0f, false});
    // Starts at 2 and stops before the last key, because the rests at both ends have no opposite.
    for (std::size_t k = 2; k + 1 < straight.Keys().size(); ++k)
        ExpectNear(straight.Keys()[k], straight.Keys()[k - 1] * -1.0f, 1e-4f, "opposite");
}

TEST(TweenPath, LinearPathsMoveAtConstantSpeedThroughTheirWaypoints) {
    // The legs are 3 and 1 long. Progress 0.875 is 3.5 along, which is 0.5 up the second leg;
    // sharing progress evenly between the legs would give 0.75 there.
    const TweenPath path({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, PathType::Linear);
    EXPECT_FLOAT_EQ(path.Length(), 4.0f);
    ExpectNear(path.Sample(0.5f), {2, 0, 0}, 1e-5f, "half way by length");
    ExpectNear(path.Sample(0.75f), {3, 0, 0}, 1e-5f, "the corner");
    ExpectNear(path.Sample(0.875f), {3, 0.5f, 0}, 1e-5f, "up the short leg");
    ExpectNear(path.Sample(1.0f), {3, 1, 0}, 0.0f, "end");
}

TEST(TweenPath, CatmullRomPassesThroughEveryWaypointAndSmoothsCorners) {
    const std::vector<TweenVec3> points = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 1, 1}};
    const TweenPath curve(points, PathType::CatmullRom, 50);
    ExpectNear(curve.Sample(0.0f), points[0], 1e-6f, "start");
    ExpectNear(curve.Sample(1.0f), points[3], 1e-5f, "end");
    // Every waypoint is on the curve: some sample comes within a step's length of it.
    for (const TweenVec3& p : points) {
        // At constant speed neighbouring samples lie 1/2000 of the length apart, so the limit
        // below allows two such steps.
        float nearest = 1e9f;
        for (int i = 0; i <= 2000; ++i) nearest = std::min(nearest, (curve.Sample(i / 2000.0f) - p).Length());
        EXPECT_LT(nearest, curve.Length() / 1000.0f);
    }
    EXPECT_GT(curve.Length(), TweenPath(points, PathType::Linear).Length());
    // Constant speed: equal steps of t cover nearly equal lengths.
    const float step = curve.Length() / 20.0f;
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR((curve.Sample((i + 1) / 20.0f) - curve.Sample(i / 20.0f)).Length(), step, step * 0.05f);
}

TEST(TweenPath, DegeneratePathsAreSafe) {
    // A path without points gives the zero vector, two equal points give a path of no length that
    // stays put, and NaN progress lands on the end point.
    EXPECT_EQ(TweenPath({}, PathType::CatmullRom).Sample(0.5f), TweenVec3{});
    EXPECT_EQ(TweenPath({{1, 2, 3}}).Sample(0.5f), (TweenVec3{1, 2, 3}));
    EXPECT_EQ(TweenPath({{1, 2, 3}, {1, 2, 3}}, PathType::CatmullRom, 0).Sample(0.7f), (TweenVec3{1, 2, 3}));
    EXPECT_EQ(TweenPath({{0, 0, 0}, {1, 0, 0}}).Sample(NAN), (TweenVec3{1, 0, 0}));
}

}  // namespace
}  // namespace zeph::engine
