/*
 * Checks where particles are, how they move and how they look as they age: colour and size curves,
 * emission shapes, simulation space and gravity. Most tests emit a known burst and read the
 * particles back from the system, either after stepping frames or after a single Simulate call.
 * The shape tests take each particle back along its path to its origin and hand origin and
 * velocity to a predicate from a table. Expected positions rely on CountingSettings adding no
 * speed of its own.
 */
#include "ParticleTestSupport.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace zeph::engine::testing {
namespace {

// One particle with a known life, red to blue, fading out, growing from nothing.
ParticleSettings Fading() {
    ParticleSettings s = CountingSettings();
    s.bursts = {{0, 1, 1, 0.01f}};
    s.startLifetime = MinMaxCurve::Constant(2.0f);
    s.startSize = MinMaxCurve::Constant(4.0f);
    // Half transparent on purpose: the gradient's alpha is multiplied with this one and does not
    // replace it.
    s.startColor = MinMaxColor::Constant({1, 1, 1, 0.5f});
    s.colorOverLifetime.enabled = true;
    s.colorOverLifetime.gradient.colorKeys = {{1, 0, 0, 1}, {0, 1, 0, 0}};  // given out of order on purpose
    s.colorOverLifetime.gradient.alphaKeys = {{0, 1}, {1, 0}};
    s.sizeOverLifetime.enabled = true;
    // Keys read time, value and the two tangents. With both slopes at 1 the curve is the straight
    // line from 0 to 1, so size at any age is simply start size times the fraction of life.
    s.sizeOverLifetime.curve = AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    return s;
}

TEST_F(ParticleTest, ColourAndSizeFollowTheirCurvesOverAParticlesLife) {
    ParticleSystem* ps = MakeSystem(Fading());
    for (const float age : {0.5f, 1.0f, 1.5f}) {
        SCOPED_TRACE(age);
        // Each call starts over from time zero. If the times added up, the second turn would find
        // an age of 1.5 and not 1.0.
        ps->Simulate(age);
        ASSERT_EQ(ps->particleCount(), 1);
        const Particle& p = ps->Particles()[0];
        // Fraction of the 2 s life. At age 0.5 it is 0.25: red 0.75, blue 0.25, alpha 0.5 × 0.75 =
        // 0.375 and size 1.
        const float t = age / 2.0f;
        EXPECT_NEAR(p.age, age, 1e-4f);
        EXPECT_NEAR(p.color.r, 1 - t, 1e-4f);
        EXPECT_NEAR(p.color.g, 0, 1e-4f);
        EXPECT_NEAR(p.color.b, t, 1e-4f);
        EXPECT_NEAR(p.color.a, 0.5f * (1 - t), 1e-4f);
        EXPECT_NEAR(p.size, 4.0f * t, 1e-4f);
        // The curve scales size from this value each time, so it must stay untouched; otherwise
        // the scaling would build up from frame to frame.
        EXPECT_EQ(p.startSize, 4.0f);
    }
}

TEST(ColorGradient, EvaluatesBetweenAndBeyondItsKeys) {
    ColorGradient g;
    // Opaque white leaves a start colour unchanged when multiplied with it.
    EXPECT_EQ(g.Evaluate(0.3f), (ParticleColor{1, 1, 1, 1})) << "no keys";
    g.colorKeys = {{0.75f, 0, 0, 1}, {0.25f, 1, 0, 0}};
    // A single key holds for the whole range, so alpha is 0.2 at every time tested.
    g.alphaKeys = {{0.5f, 0.2f}};
    struct Case {
        float t;
        ParticleColor expected;
    };
    // Outside 0.25 to 0.75 the nearest key's colour holds; 0.5 lies midway and mixes red and blue
    // in equal parts.
    for (const Case c : {Case{0.0f, {1, 0, 0, 0.2f}}, Case{0.25f, {1, 0, 0, 0.2f}},
                         Case{0.5f, {0.5f, 0, 0.5f, 0.2f}}, Case{1.0f, {0, 0, 1, 0.2f}}}) {
        SCOPED_TRACE(c.t);
        const ParticleColor got = g.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-6f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-6f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-6f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-6f);
    }
}

TEST_F(ParticleTest, StartLifetimeCanFollowACurveOverTheCycle) {
    ParticleSettings s = CountingSettings();
    s.rateOverTime = 10;
    s.startLifetime = MinMaxCurve::OverDuration(AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}), 100.0f);
    ParticleSystem* ps = MakeSystem(s);
    ps->Play();
    // 1.017 s, just past the tenth emission at 1.0 s. The shortest lifetime is about 10 s, so none
    // has died.
    StepFrames(61);
    ASSERT_EQ(ps->particleCount(), 10);
    // Emitted at 0.1, 0.2, ... 1.0 of the cycle, so lifetimes 10, 20, ... 100.
    std::vector<float> lifetimes;
    // Rounding takes out the small float error in the emission times, and sorting makes the check
    // independent of the order in the pool.
    for (const Particle& p : ps->Particles()) lifetimes.push_back(std::round(p.lifetime));
    std::sort(lifetimes.begin(), lifetimes.end());
    EXPECT_EQ(lifetimes, (std::vector<float>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

// Each predicate sees where a particle was emitted and its velocity.
struct ShapeCase {
    const char* name;
    ParticleShape shape;
    std::function<bool(Vec3 from, Vec3 velocity)> holds;
};

// Cases print as their names in failure messages.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

// Degrees away from +y, with x and y swapped in atan2 for that reason: (0, 1) gives 0 and (1, 0)
// gives 90. Left and right come out the same, and a zero vector also gives 0, so callers need
// particles that really move.
float AngleFromUp(Vec3 v) {
    return std::abs(std::atan2(v.x, v.y)) * 180.0f / std::numbers::pi_v<float>;
}

constexpr float kTol = 1e-4f;

// Shapes read type, radius, arc, angle. For an edge or a cone the radius is half the width of the
// line emitted from.
const std::vector<ShapeCase> kShapeCases = {
    {"Point",
     {ParticleShapeType::Point, 1, 360, 0},
     [](Vec3 from, Vec3 v) { return from.Magnitude() < kTol && AngleFromUp(v) < kTol; }},
    {"Edge",
     {ParticleShapeType::Edge, 3, 360, 0},
     [](Vec3 from, Vec3 v) {
         return std::abs(from.x) <= 3.0f + kTol && std::abs(from.y) < kTol && AngleFromUp(v) < kTol;
     }},
    {"QuarterCircle",
     {ParticleShapeType::Circle, 2, 90, 0},
     [](Vec3 from, Vec3 v) {
         const Vec3 dir = v.Normalized();
         // With a unit direction this is the distance of the origin from the line of motion
         // through the centre. Near zero, together with the dot product below, it means the
         // particle moves straight outwards.
         const float across = std::abs(Vec3::Cross(dir, from).z);
         return from.Magnitude() <= 2.0f + kTol && dir.x >= -kTol && dir.y >= -kTol &&
                Vec3::Dot(dir, from) >= -kTol && across < kTol;
     }},
    {"Cone",
     {ParticleShapeType::Cone, 1, 360, 30},
     [](Vec3 from, Vec3 v) {
         // The spread grows with the distance from the axis: at x = ±radius it is the full angle.
         return std::abs(from.x) <= 1.0f + kTol && std::abs(from.y) < kTol &&
                std::abs(AngleFromUp(v) - std::abs(from.x) * 30.0f) < 1e-2f && v.x * from.x >= 0.0f;
     }},
};

class ParticleShapes : public ParticleTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ParticleShapes, EmitFromTheShapeInItsDirections) {
    ParticleSettings s = CountingSettings();
    s.shape = GetParam().shape;
    // Must not be zero, because the direction is read from the velocity.
    s.startSpeed = MinMaxCurve::Constant(1.0f);
    s.bursts = {{0, 200, 1, 0.01f}};
    ParticleSystem* ps = MakeSystem(s);
    ps->Play();
    StepFrame();
    ASSERT_EQ(ps->particleCount(), 200);
    float xMin = 0, xMax = 0;
    for (const Particle& p : ps->Particles()) {
        // Without gravity a particle has moved in a straight line since it was emitted.
        const Vec3 from = p.position - p.velocity * p.age;
        ASSERT_TRUE(GetParam().holds(from, p.velocity))
            << "from (" << from.x << ", " << from.y << ") moving (" << p.velocity.x << ", " << p.velocity.y
            << ")";
        xMin = std::min(xMin, p.velocity.x);
        xMax = std::max(xMax, p.velocity.x);
    }
    if (GetParam().shape.type == ParticleShapeType::Cone) {
        // The predicate would also accept particles that all start on the axis. At speed 1 the
        // full 30 degrees gives x = 0.5, so 0.3 on both sides asks for a real spread, about 17
        // degrees or more.
        EXPECT_LT(xMin, -0.3f) << "spreads to both sides";
        EXPECT_GT(xMax, 0.3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ParticleShapes, ::testing::ValuesIn(kShapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleTest, LocalParticlesMoveWithTheEmitterAndWorldOnesStayBehind) {
    for (const auto space : {ParticleSimulationSpace::Local, ParticleSimulationSpace::World}) {
        const bool local = space == ParticleSimulationSpace::Local;
        SCOPED_TRACE(local ? "local" : "world");
        Frame::ResetWorld();
        ParticleSettings s = CountingSettings();
        s.simulationSpace = space;
        s.bursts = {{0, 1, 1, 0.01f}};
        ParticleSystem* ps = MakeSystem(s);
        ps->transform()->SetPosition({1, 2, 0});
        ps->Play();
        StepFrame();
        // Moved by 5 after the emission at x = 1: a local particle is carried along to 6, a world
        // one stays at 1.
        ps->transform()->SetPosition({6, 2, 0});
        StepFrame();
        ASSERT_EQ(ps->particleCount(), 1);
        const Vec3 at = ps->WorldPosition(ps->Particles()[0]);
        EXPECT_NEAR(at.x, local ? 6.0f : 1.0f, 1e-5f);
        EXPECT_NEAR(at.y, 2.0f, 1e-5f);
    }
}

TEST_F(ParticleTest, GravityModifierPullsDownTheWorld) {
    ParticleSettings s = CountingSettings();
    s.gravityModifier = 2.0f;
    s.bursts = {{0, 1, 1, 0.01f}};
    ParticleSystem* ps = MakeSystem(s);
    // Turned upside down: a local-space system still falls along the world's down.
    ps->transform()->SetEulerAngles({0, 0, 180});
    ps->Simulate(0.5f);
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle& p = ps->Particles()[0];
    // The velocity is stored in the system's turned space, so it has to be brought into world
    // space before it can be compared with down.
    const Vec3 worldVelocity = ps->transform()->TransformDirection(p.velocity);
    EXPECT_NEAR(worldVelocity.x, 0.0f, 1e-4f);
    EXPECT_NEAR(worldVelocity.y, -2.0f * ParticleSettings::kGravity * 0.5f, 1e-3f);
    // The exact fall is half of 2 × kGravity × 0.5², a quarter of kGravity; the loose bound leaves
    // room for stepping error.
    EXPECT_LT(ps->WorldPosition(p).y, -1.0f);
}

TEST_F(ParticleTest, SimulateRejectsANegativeTimeWithOneLine) {
    ParticleSystem* ps = MakeSystem(CountingSettings());
    // Opened after the system is made, so the one line counted comes from Simulate.
    log::Capture capture;
    ps->Simulate(-1.0f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_FALSE(ps->IsPlaying());
}

}  // namespace
}  // namespace zeph::engine::testing
