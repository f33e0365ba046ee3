// How a finished effect is handed back: through the bus to the effect manager, or to its pool.

#include "BehaviourTest.h"
#include "QelBehaviour/BhvParticlesCtrl.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "QelUtils/pools/BhvEasyPool.h"

#include <string>
#include <vector>

namespace zeph {
namespace {

using engine::GameObject;
using engine::ParticleSystem;

// Stands in for the effect manager: records each hand-off.
struct HandOffs {
    std::vector<std::pair<BhvParticlesCtrl*, std::string>> got;
    void PutParticles(BhvParticlesCtrl* ctrl, std::string name) { got.emplace_back(ctrl, std::move(name)); }
};

class ParticlesCtrl : public testing::BehaviourTest {
  protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        GlobalEvent::AddListener(BhvParticlesCtrl::kPutParticlesEvent, &handOffs, &HandOffs::PutParticles);
    }
    void TearDown() override {
        // The bus outlives the fixture and holds the address of handOffs, so the listener has to
        // go before that member is destroyed.
        GlobalEvent::RemoveTarget(&handOffs);
        BehaviourTest::TearDown();
    }
    // An effect that emits for 0.5 s, its particles living 0.3 s.
    BhvParticlesCtrl* MakeEffect(const char* name, bool fromManager, GameObject* parent = nullptr) {
        // Left alone without looping, the effect is over after about 0.5 + 0.3 = 0.8 s. The waits
        // in the tests are chosen around that.
        GameObject* go = GameObject::Create(name, parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->settings.duration = 0.5f;
        ps->settings.startLifetime = engine::MinMaxCurve::Constant(0.3f);
        ps->settings.rateOverTime = 30.0f;
        auto* ctrl = go->AddComponent<BhvParticlesCtrl>();
        // Chooses the way back: true sends the put event to the manager, false looks for a pool
        // above the effect.
        ctrl->fromEffectManager = fromManager;
        return ctrl;
    }
    HandOffs handOffs;
};

TEST_F(ParticlesCtrl, OneShotEffectHandsItselfToTheManagerByName) {
    BhvParticlesCtrl* ctrl = MakeEffect("fx_pop", true);
    ctrl->SetLoop(false)->Reset();
    // Emission ended at 0.5 s but its last particles live to about 0.8 s. The second wait reaches
    // 1.1 s, past both.
    Seconds(0.6);
    EXPECT_TRUE(handOffs.got.empty()) << "particles are still alive";
    Seconds(0.5);
    ASSERT_EQ(handOffs.got.size(), 1u);
    EXPECT_EQ(handOffs.got[0].first, ctrl);
    EXPECT_EQ(handOffs.got[0].second, "fx_pop");
}

TEST_F(ParticlesCtrl, LoopingEffectReturnsOnlyAfterStopAndItsLastParticle) {
    BhvParticlesCtrl* ctrl = MakeEffect("fx_loop", true);
    ctrl->SetLoop(true)->SetAutoRecycle()->Reset();
    // Six times the duration: a looping effect does not finish by itself, even with auto recycle
    // on. After Stop the last particle needs at most 0.3 s, within the 0.5 s waited.
    Seconds(3.0);
    EXPECT_TRUE(handOffs.got.empty());
    ctrl->Stop();
    Seconds(0.5);
    EXPECT_EQ(handOffs.got.size(), 1u);
}

TEST_F(ParticlesCtrl, LifetimeHandsBackWhileParticlesLive) {
    BhvParticlesCtrl* ctrl = MakeEffect("fx_life", true);
    ctrl->SetLoop(true)->Reset();
    ctrl->SetLifeTime(2.0f);
    Seconds(1.9);
    EXPECT_TRUE(handOffs.got.empty());
    Seconds(0.2);
    ASSERT_EQ(handOffs.got.size(), 1u);
    // The loop is still emitting, so live particles prove that the lifetime does not wait for
    // them.
    EXPECT_GT(ctrl->particle->particleCount(), 0);
}

TEST_F(ParticlesCtrl, RecycleOffKeepsTheEffectWhereItIs) {
    BhvParticlesCtrl* ctrl = MakeEffect("fx_keep", true);
    ctrl->recycle = false;
    ctrl->SetLoop(false)->Reset();
    // Both ways to finish come up within the 2 s, the lifetime at 0.2 s and the last particle at
    // about 0.8 s. With recycle off, neither hands the effect back.
    ctrl->SetLifeTime(0.2f);
    Seconds(2.0);
    EXPECT_TRUE(handOffs.got.empty());
}

TEST_F(ParticlesCtrl, OwnEffectGoesToThePoolAboveAndShrinksFirstWhenAsked) {
    GameObject* root = GameObject::Create("pool");
    // The root stays inactive until the template and the cache size are in place, and only then is
    // the pool switched on. With a cache of 0, the one idle object counted at the end is this
    // effect.
    root->SetActive(false);
    GameObject::Create("fx_own", root);  // the template
    auto* pool = root->AddComponent<BhvEasyPool>();
    pool->initCacheSize = 0;
    root->SetActive(true);
    BhvParticlesCtrl* ctrl = MakeEffect("fx_own", false, root);
    ctrl->FadeAnimation = true;
    ctrl->fadeTime = 0.5f;
    // The shrink starts at 0.1 s and takes 0.5 s. At 0.3 s it is under way, and at 0.8 s it is
    // over and the effect is in the pool.
    ctrl->SetLifeTime(0.1f);
    Seconds(0.3);
    EXPECT_TRUE(ctrl->gameObject()->ActiveSelf()) << "shrinking";
    EXPECT_LT(ctrl->transform()->LocalScale().x, 1.0f);
    Seconds(0.5);
    EXPECT_FALSE(ctrl->gameObject()->ActiveSelf());
    EXPECT_EQ(pool->IdleCount(), 1u);
    EXPECT_TRUE(handOffs.got.empty());
}

TEST_F(ParticlesCtrl, FadeWithZeroTimeHandsBackAtOnceAndNoPoolMeansNothing) {
    BhvParticlesCtrl* managed = MakeEffect("fx_now", true);
    managed->FadeAnimation = true;
    managed->fadeTime = 0.0f;
    // Called directly and with no frame run, so a fade of zero time must hand the effect back
    // within this call.
    managed->OnParticleSystemStopped();
    EXPECT_EQ(handOffs.got.size(), 1u);

    BhvParticlesCtrl* loose = MakeEffect("fx_loose", false);
    loose->OnParticleSystemStopped();
    // With no manager and no pool above it, the effect stays active. The count of 1 is still the
    // hand-off of the managed one.
    EXPECT_TRUE(loose->gameObject()->ActiveSelf());
    EXPECT_EQ(handOffs.got.size(), 1u);
}

}  // namespace
}  // namespace zeph
