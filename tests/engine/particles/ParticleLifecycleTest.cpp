/*
 * Follows a play to its end and checks what happens there: the stop action fires once, after the
 * last particle has died, and not for a system that was never played or was deactivated. A
 * listener component on the same object counts the callbacks. The later tests compare hashes of
 * whole runs to show that a seed fixes the outcome, and watch the particle pool for regrowth and
 * for clamping of its size.
 */
#include "ParticleTestSupport.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace zeph::engine::testing {
namespace {

// Records each stop callback. The handler is registered under its name, and no test calls it
// directly, so without the entry in RegisterMethods the counts would stay at zero.
class StopListener : public ComponentT<StopListener> {
  public:
    int stopped = 0;
    // Optional and not owned; a test sets it when it wants the particle count taken at the moment
    // of the callback. Otherwise that count stays -1.
    ParticleSystem* system = nullptr;
    int particlesWhenStopped = -1;
    void OnParticleSystemStopped() {
        ++stopped;
        particlesWhenStopped = system ? system->particleCount() : -1;
    }
    static void RegisterMethods(MethodTable<StopListener>& t) {
        t.Add("OnParticleSystemStopped", &StopListener::OnParticleSystemStopped);
    }
};

// A short one-shot: three particles that outlive the 0.2 s cycle by a little.
ParticleSettings ShortOneShot(ParticleStopAction action) {
    ParticleSettings s = CountingSettings();
    s.duration = 0.2f;
    s.bursts = {{0, 3, 1, 0.01f}};
    s.startLifetime = MinMaxCurve::Constant(0.5f);
    s.stopAction = action;
    return s;
}

TEST_F(ParticleTest, CallbackStopActionFiresOnceAfterTheLastParticleDies) {
    ParticleSystem* ps = MakeSystem(ShortOneShot(ParticleStopAction::Callback));
    auto* listener = ps->gameObject()->AddComponent<StopListener>();
    listener->system = ps;
    ps->Play();
    // Steps one frame at a time, so a callback that comes while particles are still alive is
    // caught on the very frame it happens.
    for (int frame = 0; frame < 120; ++frame) {
        StepFrame();
        if (ps->particleCount() > 0) {
            ASSERT_EQ(listener->stopped, 0) << "frame " << frame;
        }
    }
    EXPECT_EQ(listener->stopped, 1);
    EXPECT_EQ(listener->particlesWhenStopped, 0);

    // Each play earns one more.
    ps->Play();
    StepFrames(120);
    EXPECT_EQ(listener->stopped, 2);
}

TEST_F(ParticleTest, StopActionDisableAndDestroyActOnTheObjectOnce) {
    struct Case {
        ParticleStopAction action;
        bool activeAfter;
        bool aliveAfter;
    };
    for (const Case c :
         {Case{ParticleStopAction::None, true, true}, Case{ParticleStopAction::Disable, false, true},
          Case{ParticleStopAction::Destroy, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.action));
        Frame::ResetWorld();
        ParticleSystem* ps = MakeSystem(ShortOneShot(c.action));
        // A handle and not a raw pointer, because the Destroy case ends the object's life and the
        // test must be able to ask afterwards whether it is still there.
        Handle<GameObject> go = ps->gameObject();
        ps->Play();
        // 0.33 s: the 0.2 s cycle is over but the particles live to 0.5 s, so no action may have
        // been taken yet.
        StepFrames(20);
        ASSERT_TRUE(go->ActiveSelf());
        StepFrames(100);
        EXPECT_EQ(static_cast<bool>(go), c.aliveAfter);
        // Guards ps as well, which goes away together with its object. For Destroy the activeAfter
        // value is therefore never read.
        if (go) {
            EXPECT_EQ(go->ActiveSelf(), c.activeAfter);
            EXPECT_FALSE(ps->IsPlaying());
        }
    }
}

TEST_F(ParticleTest, StopWithClearLeadsToTheStopActionOnTheNextFrame) {
    ParticleSettings s = ShortOneShot(ParticleStopAction::Callback);
    // Looping, so the play cannot end by itself and the callback must come from the stop.
    s.loop = true;
    ParticleSystem* ps = MakeSystem(s);
    auto* listener = ps->gameObject()->AddComponent<StopListener>();
    ps->Play();
    StepFrames(5);
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    StepFrame();
    EXPECT_EQ(listener->stopped, 1);
    // The action belongs to one play, so further idle frames must not repeat it.
    StepFrames(30);
    EXPECT_EQ(listener->stopped, 1);
}

TEST_F(ParticleTest, ASystemThatWasNeverPlayedHasNoStopAction) {
    ParticleSystem* ps = MakeSystem(ShortOneShot(ParticleStopAction::Callback));
    auto* listener = ps->gameObject()->AddComponent<StopListener>();
    ps->Stop();
    StepFrames(10);
    EXPECT_EQ(listener->stopped, 0);
}

TEST_F(ParticleTest, DeactivatingEndsThePlayWithoutTheStopActionAndShowingAgainStartsAfresh) {
    ParticleSettings s = ShortOneShot(ParticleStopAction::Callback);
    s.playOnAwake = true;
    s.rateOverTime = 10;
    ParticleSystem* ps = MakeSystem(s);
    auto* listener = ps->gameObject()->AddComponent<StopListener>();
    // 0.083 s: the burst of three is out, and the first particle from the rate is due at 0.1 s.
    StepFrames(5);
    ASSERT_GT(ps->particleCount(), 0);
    ps->gameObject()->SetActive(false);
    EXPECT_FALSE(ps->IsAlive());
    StepFrames(60);
    EXPECT_EQ(listener->stopped, 0);

    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    StepFrame();
    // Exactly three rules out both other outcomes: particles kept from before would make six, and
    // a cycle resumed where it left off would not fire the burst at time 0 again.
    EXPECT_EQ(ps->particleCount(), 3) << "the burst at the start of the cycle again";
    StepFrames(60);
    EXPECT_EQ(listener->stopped, 1);
}

// Everything random at once, in world space under gravity, from a circle.
ParticleSettings Busy() {
    ParticleSettings s;
    s.playOnAwake = false;
    s.loop = true;
    s.duration = 1.0f;
    s.rateOverTime = 40.0f;
    // Fires twice in each cycle, at 0.1 s and 0.4 s.
    s.bursts = {{0.1f, 10, 2, 0.3f}};
    s.startLifetime = MinMaxCurve::Between(0.4f, 1.2f);
    s.startSpeed = MinMaxCurve::Between(1.0f, 3.0f);
    s.startSize = MinMaxCurve::Between(0.5f, 1.5f);
    s.startRotation = MinMaxCurve::Between(0.0f, 360.0f);
    s.startColor = MinMaxColor::Between({1, 0, 0, 1}, {0, 0, 1, 1});
    s.gravityModifier = 0.5f;
    s.simulationSpace = ParticleSimulationSpace::World;
    s.shape = {ParticleShapeType::Circle, 2.0f, 270.0f, 0.0f};
    return s;
}

// Runs the busy system for 1.5 s and folds its particles into one number. The world is reset and
// the seed set before anything is created, so two runs with one seed start alike. The 90 frames
// reach into the second loop and past the shortest lifetimes, so deaths and reused places count
// too.
std::uint64_t RunAndHash(std::uint64_t seed) {
    Frame::ResetWorld();
    Random::Seed(seed);
    GameObject* go = GameObject::Create("busy");
    go->transform()->SetPosition({3, -1, 0});
    auto* ps = go->AddComponent<ParticleSystem>(Busy());
    ps->Play();
    StepFrames(90);
    std::uint64_t h = 1469598103934665603ull;
    // Mixes the bits of the float and not its rounded value, so a difference in the last bit
    // changes the result. The order of the values matters as well, and the unsigned product wraps
    // by definition.
    const auto mix = [&h](float f) { h = (h ^ std::bit_cast<std::uint32_t>(f)) * 1099511628211ull; };
    for (const Particle& p : ps->Particles()) {
        // Green and alpha are left out: both start colours have green 0 and alpha 1.
        for (float f : {p.position.x, p.position.y, p.velocity.x, p.velocity.y, p.size, p.rotation, p.color.r,
                        p.color.b, p.age, p.lifetime}) {
            mix(f);
        }
    }
    mix(static_cast<float>(ps->particleCount()));
    return h;
}

TEST_F(ParticleTest, ASeedGivesTheSameParticlesEveryRun) {
    const std::uint64_t first = RunAndHash(77);
    EXPECT_EQ(RunAndHash(77), first);
    EXPECT_NE(RunAndHash(78), first);
}

TEST_F(ParticleTest, WarmSystemKeepsItsPool) {
    ParticleSettings s = Busy();
    s.maxParticles = 200;
    // Five times what the pool can hold in a second, so it fills in about 0.2 s and is topped up
    // as particles die.
    s.rateOverTime = 1000.0f;
    ParticleSystem* ps = MakeSystem(s);
    ps->Play();
    StepFrames(60);
    ASSERT_EQ(ps->particleCount(), 200);
    const std::size_t capacity = ps->PoolCapacity();
    const Particle* storage = ps->Particles().data();
    EXPECT_EQ(capacity, 200u);
    StepFrames(300);
    EXPECT_EQ(ps->PoolCapacity(), capacity);
    // The same address after 300 more frames shows that the storage was not reallocated, which an
    // equal capacity alone would not prove.
    EXPECT_EQ(ps->Particles().data(), storage);
    EXPECT_EQ(ps->particleCount(), 200);
}

TEST_F(ParticleTest, MaxParticlesOutsideItsRangeIsClampedWithOneLine) {
    struct Case {
        int asked;
        std::size_t pool;
    };
    for (const Case c : {Case{-5, 0}, Case{2000000000, ParticleSettings::kMaxParticlesLimit}}) {
        SCOPED_TRACE(c.asked);
        // Opened before the system exists, so the warning is caught whether it comes on creation,
        // on play or in a frame. A count of one also shows it is not repeated each frame.
        log::Capture capture;
        ParticleSettings s = CountingSettings();
        s.maxParticles = c.asked;
        s.bursts = {{0, 10, 1, 0.01f}};
        ParticleSystem* ps = MakeSystem(s);
        ps->Play();
        StepFrames(3);
        EXPECT_EQ(ps->PoolCapacity(), c.pool);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
        EXPECT_LE(ps->particleCount(), static_cast<int>(c.pool));
    }
}

}  // namespace
}  // namespace zeph::engine::testing
