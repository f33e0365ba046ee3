/*
 * Checks how many particles a ParticleSystem holds after a given number of frames, and how
 * playing, stopping, clearing and activating change that. A table drives one parameterised test:
 * each row is copied into settings, the system is played, frames are stepped at 60 per second and
 * the live count is compared. The other tests make the same calls by hand and look at the state
 * between steps. Expected values follow from elapsed time, so a change to the frame rate or to the
 * lifetime in CountingSettings would shift them.
 */
#include "ParticleTestSupport.h"

#include <ostream>
#include <string>
#include <vector>

namespace zeph::engine::testing {
namespace {

// The rows below fill this by position, so the order of the fields matters. The expected number is
// the live count and equals all emissions so far, so the lifetime from CountingSettings has to
// outlast the longest run, 150 frames or 2.5 s.
struct EmissionCase {
    const char* name;
    float rate;
    // Each burst reads time, count, cycles, interval. Zero cycles repeats until the duration ends:
    // with a 0.25 s interval and a 1 s duration it fires at 0, 0.25, 0.5 and 0.75. Looping for 141
    // frames (2.35 s) gives 4 + 4 + 2 = 10.
    std::vector<ParticleBurst> bursts;
    float duration;
    bool loop;
    // Holds back the whole cycle: 61 frames are 1.017 s, less 0.5 s of delay leaves 0.517 s, which
    // at 10 per second makes 5.
    float startDelay;
    int maxParticles;
    int frames;  // at 60 per second
    int expected;
};

// Cases print as their names in failure messages.
void PrintTo(const EmissionCase& c, std::ostream* os) {
    *os << c.name;
}

// Frame counts sit between emission instants, so the expected counts do not hang on float rounding.
const std::vector<EmissionCase> kEmissionCases = {
    {"RateHalfSecond", 10, {}, 1, false, 0, 1000, 31, 5},
    {"RateOverLoopingCycles", 10, {}, 1, true, 0, 1000, 141, 23},
    {"RateOneShotStopsAtDuration", 10, {}, 1, false, 0, 1000, 150, 10},
    {"RateAfterStartDelay", 10, {}, 1, false, 0.5f, 1000, 61, 5},
    {"BurstAtStartOnFirstFrame", 0, {{0, 20, 1, 0.01f}}, 1, false, 0, 1000, 1, 20},
    {"BurstNotYetDue", 0, {{0.5f, 7, 1, 0.01f}}, 1, false, 0, 1000, 29, 0},
    {"BurstOnceDue", 0, {{0.5f, 7, 1, 0.01f}}, 1, false, 0, 1000, 31, 7},
    {"BurstCyclesAllFired", 0, {{0, 5, 3, 0.25f}}, 1, false, 0, 1000, 60, 15},
    {"BurstCyclesPartway", 0, {{0, 5, 3, 0.25f}}, 1, false, 0, 1000, 20, 10},
    {"BurstRepeatsEachLoop", 0, {{0, 4, 1, 0.01f}}, 1, true, 0, 1000, 141, 12},
    {"BurstOnceWithoutLoop", 0, {{0, 4, 1, 0.01f}}, 1, false, 0, 1000, 141, 4},
    {"BurstEndlessCyclesWithinDuration", 0, {{0, 1, 0, 0.25f}}, 1, false, 0, 1000, 141, 4},
    {"BurstEndlessCyclesLooping", 0, {{0, 1, 0, 0.25f}}, 1, true, 0, 1000, 141, 10},
    {"RateAndBurstTogether", 10, {{0.2f, 3, 1, 0.01f}}, 1, false, 0, 1000, 31, 8},
    {"PoolCapsTheCount", 100, {}, 1, true, 0, 8, 60, 8},
    {"HugeBurstIsBoundedByThePool", 0, {{0, 2000000000, 1, 0.01f}}, 1, false, 0, 50, 2, 50},
};

// Joins the shared fixture with a table row, so TEST_P can use the same helpers as the TEST_F
// tests on ParticleTest.
class ParticleEmission : public ParticleTest, public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(ParticleEmission, CountMatchesRateAndBursts) {
    const EmissionCase& c = GetParam();
    // Starts from the common counting setup, so whatever a row does not name stays the same for
    // every row.
    ParticleSettings s = CountingSettings();
    s.rateOverTime = c.rate;
    s.bursts = c.bursts;
    s.duration = c.duration;
    s.loop = c.loop;
    s.startDelay = c.startDelay;
    s.maxParticles = c.maxParticles;
    ParticleSystem* ps = MakeSystem(s);
    ps->Play();
    StepFrames(c.frames);
    EXPECT_EQ(ps->particleCount(), c.expected);
}

// Test names come from the rows, so each name must be unique and made of letters and digits;
// GoogleTest rejects duplicates and names with spaces.
INSTANTIATE_TEST_SUITE_P(Table, ParticleEmission, ::testing::ValuesIn(kEmissionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleTest, ParticlesDieWhenTheirLifetimeEnds) {
    ParticleSettings s = CountingSettings();
    s.bursts = {{0, 10, 1, 0.01f}};
    s.startLifetime = MinMaxCurve::Between(0.2f, 0.4f);
    ParticleSystem* ps = MakeSystem(s);
    ps->Play();
    StepFrames(6);  // 0.1 s: younger than any lifetime
    EXPECT_EQ(ps->particleCount(), 10);
    for (const Particle& p : ps->Particles()) {
        EXPECT_GE(p.lifetime, 0.2f);
        EXPECT_LE(p.lifetime, 0.4f);
    }
    StepFrames(12);  // 0.3 s: some have died, never one younger than its lifetime
    for (const Particle& p : ps->Particles()) EXPECT_LT(p.age, p.lifetime);
    // Holds if at least one of the ten lifetimes was drawn below 0.3 s, which is why a burst of
    // several particles is used and not a single one.
    EXPECT_LT(ps->particleCount(), 10);
    StepFrames(9);  // 0.45 s: past the longest lifetime
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, AnEmissionCycleWithoutLoopEndsAndALoopingOneGoesOn) {
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "one-shot");
        // Each turn begins in a fresh world, so the system of the turn before cannot take part in
        // the stepping.
        Frame::ResetWorld();
        ParticleSettings s = CountingSettings();
        s.loop = loop;
        s.rateOverTime = 20;
        s.startLifetime = MinMaxCurve::Constant(0.3f);
        ParticleSystem* ps = MakeSystem(s);
        ps->Play();

        StepFrames(66);  // 1.1 s: past the cycle, the last particles still alive
        // Emitting and playing part ways here: a one-shot stops emitting when its cycle ends but
        // counts as playing until its last particle has died.
        EXPECT_EQ(ps->IsEmitting(), loop);
        EXPECT_TRUE(ps->IsPlaying());
        EXPECT_TRUE(ps->IsAlive());
        EXPECT_GT(ps->particleCount(), 0);

        // 186 frames in all, 3.1 s, so every particle of the one-shot is long past its 0.3 s life.
        StepFrames(120);
        EXPECT_EQ(ps->IsPlaying(), loop);
        EXPECT_EQ(ps->IsAlive(), loop);
        EXPECT_EQ(ps->particleCount() > 0, loop);
    }
}

TEST_F(ParticleTest, StopEndsEmissionAndStopWithClearAlsoRemovesTheParticles) {
    for (const auto behavior :
         {ParticleStopBehavior::StopEmitting, ParticleStopBehavior::StopEmittingAndClear}) {
        const bool clears = behavior == ParticleStopBehavior::StopEmittingAndClear;
        SCOPED_TRACE(clears ? "and clear" : "emitting only");
        Frame::ResetWorld();
        ParticleSettings s = CountingSettings();
        s.loop = true;
        s.rateOverTime = 30;
        s.startLifetime = MinMaxCurve::Constant(0.5f);
        ParticleSystem* ps = MakeSystem(s);
        ps->Play();
        // 20 frames are 0.33 s, less than the 0.5 s lifetime, so nothing has died yet and the
        // count before the stop is everything emitted.
        StepFrames(20);
        const int before = ps->particleCount();
        ASSERT_GT(before, 0);

        ps->Stop(true, behavior);
        // Unlike a cycle that runs out, an explicit stop ends playing at once, even with particles
        // left; IsAlive is what still reports those.
        EXPECT_FALSE(ps->IsPlaying());
        EXPECT_FALSE(ps->IsEmitting());
        EXPECT_EQ(ps->particleCount(), clears ? 0 : before);
        EXPECT_EQ(ps->IsAlive(), !clears);

        StepFrames(1);
        EXPECT_LE(ps->particleCount(), clears ? 0 : before);  // nothing new
        // 41 frames after the stop are 0.68 s, beyond the 0.5 s lifetime, so a stopped system must
        // go on ageing its particles.
        StepFrames(40);
        EXPECT_EQ(ps->particleCount(), 0);
        EXPECT_FALSE(ps->IsAlive());
    }
}

TEST_F(ParticleTest, ClearRemovesParticlesWhileEmissionGoesOn) {
    ParticleSettings s = CountingSettings();
    s.loop = true;
    s.rateOverTime = 30;
    ParticleSystem* ps = MakeSystem(s);
    ps->Play();
    StepFrames(20);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->IsEmitting());
    StepFrames(10);
    EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(ParticleTest, PlayOnAwakeStartsTheSystemWhenItIsEnabled) {
    ParticleSettings s = CountingSettings();
    s.playOnAwake = true;
    GameObject* go = GameObject::Create("later");
    // Inactive before the component is added, so that adding it cannot start the play; activation
    // has to do it, with no frame in between.
    go->SetActive(false);
    ParticleSystem* ps = go->AddComponent<ParticleSystem>(s);
    EXPECT_FALSE(ps->IsPlaying());
    go->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(ParticleTest, PlayStopAndClearReachChildSystemsUnlessAskedNotTo) {
    ParticleSettings s = CountingSettings();
    s.loop = true;
    s.rateOverTime = 30;
    ParticleSystem* root = MakeSystem(s, "root");
    ParticleSystem* child = MakeSystem(s, "child", root->gameObject());
    ParticleSystem* grandchild = MakeSystem(s, "grandchild", child->gameObject());
    const std::vector<ParticleSystem*> below = {child, grandchild};

    root->Play(false);
    EXPECT_TRUE(root->IsPlaying());
    for (ParticleSystem* ps : below) EXPECT_FALSE(ps->IsPlaying());

    // The root is already playing, yet the call must still be passed down to both levels below.
    root->Play();
    for (ParticleSystem* ps : below) EXPECT_TRUE(ps->IsPlaying());
    StepFrames(10);
    for (ParticleSystem* ps : below) EXPECT_GT(ps->particleCount(), 0);

    root->Clear();
    for (ParticleSystem* ps : below) EXPECT_EQ(ps->particleCount(), 0);

    root->Stop(false);
    EXPECT_FALSE(root->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_TRUE(root->IsAlive()) << "its children are still emitting";
    // The root's own particles were cleared above and no frame has run since, so without its
    // children nothing keeps it alive.
    EXPECT_FALSE(root->IsAlive(false));

    root->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    for (ParticleSystem* ps : below) EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(root->IsAlive());
}

}  // namespace
}  // namespace zeph::engine::testing
