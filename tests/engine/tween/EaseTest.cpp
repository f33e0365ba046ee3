/*
 * Checks the easing functions against a table of sample values and against properties their shapes
 * must have, then checks keyed curves built from Hermite segments. The table fixes values at
 * quarter steps, while the family tests sweep finer steps for symmetry, range and direction, which
 * catches errors between the samples. The curve tests work on their own keys and share nothing
 * with the easing tables.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/AnimationCurve.h"

namespace zeph::engine {
namespace {

// The name is there for failure messages. The samples line up by index with kTs.
struct EaseCase {
    Ease ease;
    const char* name;
    float at[5];  // t = 0, 0.25, 0.5, 0.75, 1, worked out from the textbook formulas
};

// Built on the first call and then shared by the tests that loop over it.
const std::vector<EaseCase>& Cases() {
    static const std::vector<EaseCase> cases = {
        {Ease::Linear, "Linear", {0.0000000f, 0.2500000f, 0.5000000f, 0.7500000f, 1.0000000f}},
        {Ease::InSine, "InSine", {0.0000000f, 0.0761205f, 0.2928932f, 0.6173166f, 1.0000000f}},
        {Ease::OutSine, "OutSine", {0.0000000f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0000000f}},
        {Ease::InOutSine, "InOutSine", {-0.0000000f, 0.1464466f, 0.5000000f, 0.8535534f, 1.0000000f}},
        {Ease::InQuad, "InQuad", {0.0000000f, 0.0625000f, 0.2500000f, 0.5625000f, 1.0000000f}},
        {Ease::OutQuad, "OutQuad", {0.0000000f, 0.4375000f, 0.7500000f, 0.9375000f, 1.0000000f}},
        {Ease::InOutQuad, "InOutQuad", {0.0000000f, 0.1250000f, 0.5000000f, 0.8750000f, 1.0000000f}},
        {Ease::InCubic, "InCubic", {0.0000000f, 0.0156250f, 0.1250000f, 0.4218750f, 1.0000000f}},
        {Ease::OutCubic, "OutCubic", {0.0000000f, 0.5781250f, 0.8750000f, 0.9843750f, 1.0000000f}},
        {Ease::InOutCubic, "InOutCubic", {0.0000000f, 0.0625000f, 0.5000000f, 0.9375000f, 1.0000000f}},
        {Ease::InQuart, "InQuart", {0.0000000f, 0.0039062f, 0.0625000f, 0.3164062f, 1.0000000f}},
        {Ease::OutQuart, "OutQuart", {0.0000000f, 0.6835938f, 0.9375000f, 0.9960938f, 1.0000000f}},
        {Ease::InOutQuart, "InOutQuart", {0.0000000f, 0.0312500f, 0.5000000f, 0.9687500f, 1.0000000f}},
        {Ease::InQuint, "InQuint", {0.0000000f, 0.0009766f, 0.0312500f, 0.2373047f, 1.0000000f}},
        {Ease::OutQuint, "OutQuint", {0.0000000f, 0.7626953f, 0.9687500f, 0.9990234f, 1.0000000f}},
        {Ease::InOutQuint, "InOutQuint", {0.0000000f, 0.0156250f, 0.5000000f, 0.9843750f, 1.0000000f}},
        {Ease::InExpo, "InExpo", {0.0000000f, 0.0055243f, 0.0312500f, 0.1767767f, 1.0000000f}},
        {Ease::OutExpo, "OutExpo", {0.0000000f, 0.8232233f, 0.9687500f, 0.9944757f, 1.0000000f}},
        {Ease::InOutExpo, "InOutExpo", {0.0000000f, 0.0156250f, 0.5000000f, 0.9843750f, 1.0000000f}},
        {Ease::InCirc, "InCirc", {0.0000000f, 0.0317542f, 0.1339746f, 0.3385622f, 1.0000000f}},
        {Ease::OutCirc, "OutCirc", {0.0000000f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0000000f}},
        {Ease::InOutCirc, "InOutCirc", {0.0000000f, 0.0669873f, 0.5000000f, 0.9330127f, 1.0000000f}},
        {Ease::InBack, "InBack", {0.0000000f, -0.0641366f, -0.0876975f, 0.1825903f, 1.0000000f}},
        {Ease::OutBack, "OutBack", {0.0000000f, 0.8174097f, 1.0876975f, 1.0641366f, 1.0000000f}},
        {Ease::InOutBack, "InOutBack", {-0.0000000f, -0.0996818f, 0.5000000f, 1.0996818f, 1.0000000f}},
        {Ease::InElastic, "InElastic", {0.0000000f, -0.0055243f, -0.0156250f, 0.0883883f, 1.0000000f}},
        {Ease::OutElastic, "OutElastic", {0.0000000f, 0.9116117f, 1.0156250f, 1.0055243f, 1.0000000f}},
        {Ease::InOutElastic, "InOutElastic", {0.0000000f, 0.0119694f, 0.5000000f, 0.9880306f, 1.0000000f}},
        {Ease::InBounce, "InBounce", {0.0000000f, 0.0273438f, 0.2343750f, 0.5273438f, 1.0000000f}},
        {Ease::OutBounce, "OutBounce", {0.0000000f, 0.4726562f, 0.7656250f, 0.9726562f, 1.0000000f}},
        {Ease::InOutBounce, "InOutBounce", {0.0000000f, 0.1171875f, 0.5000000f, 0.8828125f, 1.0000000f}},
    };
    return cases;
}

constexpr float kTs[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

// The expected values are rounded to seven decimals, so the comparison needs a small tolerance.
// InQuad at 0.25, for example, is 0.25 * 0.25 = 0.0625.
TEST(Ease, EveryEaseMatchesItsFormulaAtQuarterSteps) {
    for (const EaseCase& c : Cases())
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(EaseValue(c.ease, kTs[i]), c.at[i], 2e-6f) << c.name << " at t=" << kTs[i];
}

// Compares without tolerance, so a tween lands exactly on its ends. The plain exponential formula
// would miss this: 2^(10t - 10) at t = 0 is about 0.00098, not 0.
TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (const EaseCase& c : Cases()) {
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f) << c.name;
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f) << c.name;
    }
}

TEST(Ease, TimeOutsideZeroToOneIsClamped) {
    for (const EaseCase& c : Cases()) {
        EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f) << c.name;
        EXPECT_EQ(EaseValue(c.ease, 3.0f), 1.0f) << c.name;
    }
}

// Groups the three variants of one shape with the properties that the sweeps may demand of them.
struct Family {
    const char* name;
    Ease in, out, inOut;
    bool bounded;    // stays inside 0..1
    bool monotonic;  // never turns back
};

// Back and Elastic leave 0..1 by design, as InBack does with about -0.088 at t = 0.5. Bounce stays
// inside the range but falls back between its bounces, so it is bounded without being monotonic.
const Family kFamilies[] = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, true, true},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true, true},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true, true},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true, true},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true, true},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true, true},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true, true},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, false, false},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false, false},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true, false},
};

// Checks in(t) = 1 - out(1 - t): InQuad(0.25) = 0.0625 and OutQuad(0.75) = 0.9375 add up to 1. The
// second check turns inOut about its centre (0.5, 0.5) and so also pins its middle value to one
// half.
TEST(Ease, InIsOutMirroredAndInOutIsPointSymmetric) {
    for (const Family& f : kFamilies) {
        for (int i = 0; i <= 100; ++i) {
            const float t = static_cast<float>(i) / 100.0f;
            EXPECT_NEAR(EaseValue(f.in, t), 1.0f - EaseValue(f.out, 1.0f - t), 1e-5f) << f.name << " t=" << t;
            EXPECT_NEAR(EaseValue(f.inOut, t), 1.0f - EaseValue(f.inOut, 1.0f - t), 1e-5f)
                << f.name << " t=" << t;
        }
    }
}

TEST(Ease, BoundedFamiliesStayInRangeAndMonotonicOnesNeverTurnBack) {
    for (const Family& f : kFamilies) {
        for (Ease e : {f.in, f.out, f.inOut}) {
            // Zero is a valid start for the comparison because the curves begin there.
            float previous = 0.0f;
            for (int i = 0; i <= 200; ++i) {
                const float v = EaseValue(e, static_cast<float>(i) / 200.0f);
                if (f.bounded) {
                    EXPECT_GE(v, -1e-6f) << f.name;
                    EXPECT_LE(v, 1.0f + 1e-6f) << f.name;
                }
                if (f.monotonic) {
                    // The slack lets float rounding on nearly flat stretches pass without hiding a
                    // real turn.
                    EXPECT_GE(v, previous - 1e-6f) << f.name << " step " << i;
                }
                previous = v;
            }
        }
    }
}

// The textbook form is 1 + (s + 1)(t - 1)^3 + s(t - 1)^2. With s = 0 it becomes OutCubic, 0.875 at
// t = 0.5; with s = 3 at t = 0.7 it gives 1 - 0.108 + 0.27 = 1.162, well past the end.
TEST(Ease, BackOvershootSetsHowFarItGoesPastTheEnd) {
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 0.0f), EaseValue(Ease::OutCubic, 0.5f), 1e-6f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f, 3.0f), EaseValue(Ease::OutBack, 0.7f));
}

// A key is written as time, value, incoming tangent and outgoing tangent. A segment uses the
// outgoing tangent of its left key and the incoming tangent of its right key.
TEST(AnimationCurve, HermiteSegmentsFollowTheKeysAndTheirTangents) {
    // Keys given out of order; a flat-tangent key pair gives smoothstep between them.
    const AnimationCurve curve(
        {{1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 3.0f, 2.0f, 2.0f}});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    // Smoothstep 3s^2 - 2s^3 at s = 0.25: 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 3.0f * 0.0625f - 2.0f * 0.015625f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
    // From (1, 1) with slope 0 to (2, 3) arriving with slope 2, at s = 0.5: h00=.5, h01=.5, h11=-.125.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 0.5f * 1.0f + 0.5f * 3.0f - 0.125f * 2.0f);
    // Outside the keys the end values hold.
    EXPECT_FLOAT_EQ(curve.Evaluate(-4.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(9.0f), 3.0f);
    // Normalised time covers the span of the keys, here 0 to 2, so 0.75 maps to 1.5.
    EXPECT_FLOAT_EQ(curve.EvaluateNormalised(0.75f), curve.Evaluate(1.5f));
}

// An empty curve gives 0. An infinite outgoing tangent makes a step: the left value 2 holds up to
// the next key, where it jumps to 5.
TEST(AnimationCurve, EmptyInfiniteAndDegenerateCurvesGiveSafeValues) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    const AnimationCurve step({{0.0f, 2.0f, 0.0f, INFINITY}, {1.0f, 5.0f, 0.0f, 0.0f}});
    EXPECT_EQ(step.Evaluate(0.9f), 2.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
    // The key with a NaN time is left out, since it has no place in the time order. Evaluating at
    // NaN gives the value of the first remaining key, 1, so NaN does not spread into the result.
    const AnimationCurve withNan({{NAN, 9.0f}, {0.0f, 1.0f}, {1.0f, 2.0f, 1.0f, 1.0f}});
    EXPECT_EQ(withNan.Keys().size(), 2u);
    EXPECT_EQ(withNan.Evaluate(NAN), 1.0f);
}

}  // namespace
}  // namespace zeph::engine
