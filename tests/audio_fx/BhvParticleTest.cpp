// Effects that play their own particle system after a delay and end by their type's end action: the
// measured run time, the timing of a play, each end action of both types, and plays cut short.

#include "AudioFxFixture.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "QelUtils/pools/EasyPoolMgr.h"
#include "audio_fx/BhvParticle.h"
#include "audio_fx/RBBhvParticle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"

#include <optional>
#include <string>
#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;
using engine::MinMaxCurve;
using engine::ParticleSettings;
using engine::ParticleSystem;

ParticleSettings OneShot(MinMaxCurve lifetime) {
    ParticleSettings s;
    s.loop = false;
    // The system must not start when the object wakes, or the tests could not tell the effect's
    // own delayed start from it. Without looping, it also comes to an end.
    s.playOnAwake = false;
    s.duration = 0.2f;
    s.startLifetime = std::move(lifetime);
    return s;
}

class BhvParticleTest : public AudioFxFixture {
  protected:
    // An effect object with one system of the given lifetimes and `T` on it, woken.
    template <class T>
    T* MakeEffect(MinMaxCurve lifetime, int particleType, float delay = 0) {
        auto* go = GameObject::Create("EffectBoom");
        // Kept inactive until the type and the delay are set, so the effect wakes with its final
        // values.
        go->SetActive(false);
        go->AddComponent<ParticleSystem>(OneShot(std::move(lifetime)));
        auto* bhv = go->AddComponent<T>();
        bhv->particleType = particleType;
        bhv->delayPlayTime = delay;
        go->SetActive(true);
        return bhv;
    }

    // A scene pool registry holding the pool "EffectBoom".
    BhvEasyPool* MakeRegistry() {
        auto* root = GameObject::Create("Pools");
        auto* poolObject = GameObject::Create("EffectBoom", root);
        poolObject->SetActive(false);
        GameObject::Create("EffectBoom", poolObject);
        auto* pool = poolObject->AddComponent<BhvEasyPool>();
        // No copies are made in advance, so the pool starts with no idle object, and a count of 1
        // later can only be the effect that came back.
        pool->initCacheSize = 0;
        poolObject->SetActive(true);
        // Added last, when the pool is already in place and active under the root.
        root->AddComponent<EasyPoolMgr>();
        return pool;
    }
};

TEST_F(BhvParticleTest, RunTimeIsTheLongestLifetimeOfTheActiveEmittingSystems) {
    // The defaults describe a system that counts: active and emitting by rate. A row names only
    // what it changes, such as rate 0 with no burst for a system that cannot emit.
    struct System {
        MinMaxCurve lifetime;
        bool active = true;
        float rate = 10;
        int burst = 0;
    };
    struct Case {
        const char* what;
        std::vector<System> systems;  // the first on the root, the others its children
        float expected;
    };
    const Case cases[] = {
        {"a constant", {{MinMaxCurve::Constant(0.8f)}}, 0.8f},
        {"a range counts its upper end", {{MinMaxCurve::Between(0.5f, 1.5f)}}, 1.5f},
        {"a curve counts as 0", {{MinMaxCurve::OverDuration(engine::AnimationCurve::Linear(), 3)}}, 0},
        {"the longest child wins",
         {{MinMaxCurve::Constant(0.6f)}, {MinMaxCurve::Between(0.2f, 2.0f)}, {MinMaxCurve::Constant(1.1f)}},
         2.0f},
        {"an inactive child is left out", {{MinMaxCurve::Constant(1)}, {MinMaxCurve::Constant(4), false}}, 1},
        {"a child that cannot emit is left out",
         {{MinMaxCurve::Constant(1)}, {MinMaxCurve::Constant(4), true, 0, 0}},
         1},
        {"a burst alone emits", {{MinMaxCurve::Constant(1)}, {MinMaxCurve::Constant(3), true, 0, 5}}, 3},
    };
    for (const Case& c : cases) {
        auto* root = GameObject::Create("Effect");
        for (std::size_t i = 0; i < c.systems.size(); ++i) {
            const System& s = c.systems[i];
            // The first system sits on the root and the others on children, so the search has to
            // cover the whole tree. For lifetimes 0.6, 0.2 to 2.0 and 1.1, the result is 2.0, from
            // a child.
            GameObject* go = i == 0 ? root : GameObject::Create("Part", root);
            ParticleSettings settings = OneShot(s.lifetime);
            settings.rateOverTime = s.rate;
            if (s.burst > 0) settings.bursts.push_back({.count = s.burst});
            go->AddComponent<ParticleSystem>(settings);
            go->SetActive(s.active);
        }
        EXPECT_FLOAT_EQ(LongestStartLifetime(*root), c.expected) << c.what;
        // Added only once the tree is complete, because the component measures the systems it
        // finds there. It must agree with the free function.
        auto* bhv = root->AddComponent<BhvParticle>();
        EXPECT_FLOAT_EQ(bhv->particleMaxTime(), c.expected) << c.what;
    }
    // Without any particle system the run time is 0.
    EXPECT_FLOAT_EQ(GameObject::Create("Empty")->AddComponent<BhvParticle>()->particleMaxTime(), 0);
}

TEST_F(BhvParticleTest, PlayWaitsTheDelayPlaysThenEndsAfterTheLongestLifetime) {
    auto* bhv = MakeEffect<BhvParticle>(MinMaxCurve::Between(0.5f, 1.5f), BhvParticle::kDestroy, 0.2f);
    auto* ps = bhv->GetComponent<ParticleSystem>();
    // The handle turns false when the object is destroyed. The plain pointers bhv and ps must not
    // be used after that.
    const engine::Handle<GameObject> effect(bhv->gameObject());
    // Hidden first, so the check after Play shows that Play itself switches the effect on.
    effect->SetActive(false);
    bhv->Play("EffectBoom");
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(bhv->poolName, "EffectBoom");
    int playedAt = -1;
    int endedAt = -1;
    // The limit of 180 frames is 3 s. An effect that never ends leaves endedAt at -1, which fails
    // the check below instead of looping for ever.
    for (int frame = 1; frame <= 180 && endedAt < 0; ++frame) {
        Frames(1);
        // The handle is tested before ps is touched, since ps is gone together with its object.
        if (!effect) {
            endedAt = frame;
        } else if (playedAt < 0 && ps->IsPlaying()) {
            playedAt = frame;
        }
    }
    EXPECT_NEAR(playedAt, 0.2 * 60, 2);
    // The delay of 0.2 s and the upper lifetime of 1.5 s make 1.7 s, or frame 102, give or take
    // two. The play itself is due around frame 12.
    EXPECT_NEAR(endedAt, 1.7 * 60, 2);
}

TEST_F(BhvParticleTest, EachTypeEndsByItsOwnEndAction) {
    enum class Kind { Bhv, RB };
    // Shown means that no end action ran: the effect stays active once its time is over.
    enum class End { Hidden, Pooled, Destroyed, Shown };
    struct Case {
        Kind kind;
        int particleType;
        End end;
    };
    // The two types differ at 1: BhvParticle goes back to its pool, while RBBhvParticle has no
    // action for that value and stays shown. So do both for values outside the known ones, such as
    // 5 and -1.
    const Case cases[] = {
        {Kind::Bhv, 0, End::Hidden}, {Kind::Bhv, 1, End::Pooled},   {Kind::Bhv, 2, End::Destroyed},
        {Kind::Bhv, 5, End::Shown},  {Kind::Bhv, -1, End::Shown},   {Kind::RB, 0, End::Hidden},
        {Kind::RB, 1, End::Shown},   {Kind::RB, 2, End::Destroyed}, {Kind::RB, 5, End::Shown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind == Kind::Bhv ? "BhvParticle " : "RBBhvParticle ") +
                     std::to_string(c.particleType));
        BhvEasyPool* pool = MakeRegistry();
        // One branch needs the cast, because pointers to two sibling classes have no common type
        // of their own. The other branch then converts to the base by itself.
        BhvParticleBase* bhv = c.kind == Kind::Bhv
                                   ? static_cast<BhvParticleBase*>(
                                         MakeEffect<BhvParticle>(MinMaxCurve::Constant(0.5f), c.particleType))
                                   : MakeEffect<RBBhvParticle>(MinMaxCurve::Constant(0.5f), c.particleType);
        const engine::Handle<GameObject> effect(bhv->gameObject());
        bhv->Play("EffectBoom");
        // 20 frames are 0.33 s, before the run time of 0.5 s. The 30 frames after the check bring
        // it to 0.83 s, past the end.
        Frames(20);
        ASSERT_TRUE(effect);
        EXPECT_TRUE(effect->ActiveSelf()) << "not before its run time";
        Frames(30);
        switch (c.end) {
            case End::Hidden:
                ASSERT_TRUE(effect);
                EXPECT_FALSE(effect->ActiveSelf());
                // A hidden and a pooled effect are both inactive. The idle count, and in the
                // pooled case the new parent, tell them apart.
                EXPECT_EQ(pool->IdleCount(), 0u);
                break;
            case End::Pooled:
                ASSERT_TRUE(effect);
                EXPECT_FALSE(effect->ActiveSelf());
                EXPECT_EQ(effect->transform()->Parent(), pool->transform());
                EXPECT_EQ(pool->IdleCount(), 1u);
                break;
            case End::Destroyed:
                EXPECT_FALSE(effect);
                break;
            case End::Shown:
                ASSERT_TRUE(effect);
                EXPECT_TRUE(effect->ActiveSelf());
                EXPECT_EQ(pool->IdleCount(), 0u);
                break;
        }
        // Clears the scene, so the next case does not find this one's pool or effect.
        engine::PlayerLoop::Shutdown();
    }
}

TEST_F(BhvParticleTest, PoolingWithoutAPoolDestroysTheEffect) {
    struct Case {
        bool registry;
        const char* poolName;
        std::optional<std::string> warning;
    };
    // A registry without a pool of that name and a scene without a registry both end in
    // destruction, so the effect is not left behind. Only the second row has its warning checked.
    const Case cases[] = {{true, "NoSuchPool", std::nullopt},
                          {false, "EffectBoom", "no pool registry in the scene"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.poolName);
        if (c.registry) MakeRegistry();
        auto* bhv = MakeEffect<BhvParticle>(MinMaxCurve::Constant(0.3f), BhvParticle::kToPool);
        const engine::Handle<GameObject> effect(bhv->gameObject());
        engine::log::Capture capture;
        bhv->Play(c.poolName);
        Frames(30);
        EXPECT_FALSE(effect);
        if (c.warning) {
            EXPECT_TRUE(capture.HasPart(*c.warning));
        }
        // The second case needs a scene with no registry, so the one made for the first must be
        // gone by then.
        engine::PlayerLoop::Shutdown();
    }
}

TEST_F(BhvParticleTest, HidingTheEffectMidPlayEndsItWithoutTheEndAction) {
    // The destroying type is used because an end action that still ran would show at once as a
    // dead handle.
    auto* bhv = MakeEffect<BhvParticle>(MinMaxCurve::Constant(0.5f), BhvParticle::kDestroy);
    const engine::Handle<GameObject> effect(bhv->gameObject());
    bhv->Play("");
    Frames(15);
    effect->SetActive(false);
    Frames(60);
    // The play was cut at 0.25 s with as much left to run. Had the wait only been paused, it would
    // end within the next 60 frames and destroy the effect, so hiding must drop it for good.
    effect->SetActive(true);
    Frames(60);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->ActiveSelf());
}

TEST_F(BhvParticleTest, ASecondPlayStartsTheWaitAfresh) {
    auto* bhv = MakeEffect<RBBhvParticle>(MinMaxCurve::Constant(1), RBBhvParticle::kHide);
    bhv->Play("");
    Frames(45);
    bhv->Play("");
    // The first wait would have ended at 1 s, or frame 60. Still being active at frame 90 shows
    // that the second Play replaced it. The 20 frames below reach 1.08 s after the second play,
    // just past its end.
    Frames(45);  // 1.5 s after the first play, 0.75 s after the second
    EXPECT_TRUE(bhv->gameObject()->ActiveSelf());
    Frames(20);
    EXPECT_FALSE(bhv->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace zeph::testing
