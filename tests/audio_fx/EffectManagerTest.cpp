// Pooled effects: per-name caps, the self-return through the event bus, and placement under a parent.

#include "AudioFxFixture.h"
#include "audio_fx/EffectManager.h"
#include "audio_fx/EffectTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleTemplates.h"

namespace zeph::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

class EffectManagerTest : public AudioFxFixture {
  protected:
    void SetUp() override {
        // The base goes first: it opens the store, sets the asset root and starts the audio that
        // the rest may use.
        AudioFxFixture::SetUp();
        EffectTemplates::Register();
        // A small effect of its own: three particles that live 0.2 s.
        engine::ParticleSettings spark;
        spark.loop = false;
        spark.duration = 0.1f;
        spark.rateOverTime = 0;
        // With a rate of 0, the three particles all come from this one burst at time 0, so the
        // effect is over soon after 0.2 s.
        spark.bursts = {{.time = 0, .count = 3}};
        spark.startLifetime = engine::MinMaxCurve::Constant(0.2f);
        // The settings are captured by value, because the factory is called long after this method
        // has returned. The template carries the prefix "sfx/", which callers of GetParticles
        // leave out.
        engine::Templates::Register("sfx/test_spark", [spark](engine::Transform* parent) {
            return engine::ParticleTemplates::Create("test_spark", spark, parent);
        });
        manager_ = GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    }

    EffectManager* manager_ = nullptr;
};

TEST_F(EffectManagerTest, CapRefusesAtTheLimitUntilACopyComesBack) {
    BhvParticlesCtrl* a = manager_->GetParticles("test_spark", false, 2);
    BhvParticlesCtrl* b = manager_->GetParticles("test_spark", false, 2);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // The last argument is the cap. With two copies out, the third request gets null and the count
    // stays at 2, so callers must be ready for null.
    EXPECT_EQ(manager_->GetParticles("test_spark", false, 2), nullptr);
    EXPECT_EQ(manager_->liveCounts.at("test_spark"), 2);
    manager_->PutParticles(a, "test_spark");
    EXPECT_EQ(manager_->liveCounts.at("test_spark"), 1);
    EXPECT_NE(manager_->GetParticles("test_spark", false, 2), nullptr);
}

TEST_F(EffectManagerTest, DoubleReturnDoesNotRaiseTheCap) {
    BhvParticlesCtrl* a = manager_->GetParticles("test_spark", false, 1);
    ASSERT_NE(a, nullptr);
    manager_->PutParticles(a, "test_spark");
    // The second return of the same copy must be ignored. If it counted, the live count would fall
    // to -1 and a cap of 1 would then let two copies out. The two requests below check just that:
    // one is granted, the next refused.
    manager_->PutParticles(a, "test_spark");
    EXPECT_EQ(manager_->liveCounts.at("test_spark"), 0);
    EXPECT_NE(manager_->GetParticles("test_spark", false, 1), nullptr);
    EXPECT_EQ(manager_->GetParticles("test_spark", false, 1), nullptr);
}

TEST_F(EffectManagerTest, CopyCarriesAControllerAndItsTemplateName) {
    // A cap of 0 means no limit, and such names get no entry in liveCounts.
    BhvParticlesCtrl* ctrl = manager_->GetParticles("sfx_red_debris", true, 0);
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->gameObject()->Name(), "sfx_red_debris");
    EXPECT_TRUE(ctrl->fromEffectManager);
    EXPECT_NE(ctrl->GetComponent<engine::ParticleSystem>(), nullptr);
    EXPECT_TRUE(manager_->liveCounts.empty());  // uncapped names are never counted
}

TEST_F(EffectManagerTest, FinishedEffectReturnsItselfThroughTheEventBus) {
    BhvParticlesCtrl* ctrl = manager_->GetParticles("test_spark", true, 3);
    ASSERT_NE(ctrl, nullptr);
    const engine::Handle<GameObject> copy(ctrl->gameObject());
    EXPECT_EQ(manager_->liveCounts.at("test_spark"), 1);
    // 40 frames are 0.67 s. Nothing calls PutParticles here: the effect notices its own end, and
    // the manager takes it back and lowers the count.
    Frames(40);  // the burst's particles are long dead
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(manager_->liveCounts.at("test_spark"), 0);
    // Only one copy was handed out, yet three lie idle once it is back, so the pool held more than
    // the one asked for.
    EXPECT_EQ(manager_->Pools()->GetPool("test_spark")->IdleCount(), 3u);
}

TEST_F(EffectManagerTest, ShippedDebrisReturnsItselfWithoutCounting) {
    BhvParticlesCtrl* ctrl = manager_->GetParticles("sfx_blue_debris", true, 0);
    ASSERT_NE(ctrl, nullptr);
    const engine::Handle<GameObject> copy(ctrl->gameObject());
    Frames(90);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->ActiveSelf());
    // The return of an uncapped effect must not create an entry either, or its count would start
    // below zero.
    EXPECT_TRUE(manager_->liveCounts.empty());
}

TEST_F(EffectManagerTest, UnknownNameGivesNothingAndLeavesTheCount) {
    engine::log::Capture capture;
    EXPECT_EQ(manager_->GetParticles("sfx_nothing", true, 2), nullptr);
    // A request that yields nothing must not use up a place under the cap, or two failed ones
    // would block the name for good.
    EXPECT_FALSE(manager_->liveCounts.contains("sfx_nothing"));
    EXPECT_GT(capture.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(EffectManagerTest, EffectsUnderAParentAreReusedAndPlacedAtItsOrigin) {
    auto* parent = GameObject::Create("ball");
    parent->transform()->SetPosition({3, 4, 0});
    BhvParticlesCtrl* first = manager_->GetParticlesAt(parent->transform(), "test_spark");
    ASSERT_NE(first, nullptr);
    // A second request under the same parent finds the effect already there and returns it. No new
    // copy is taken, so the count stays at 1.
    EXPECT_EQ(manager_->GetParticlesAt(parent->transform(), "test_spark"), first);
    EXPECT_EQ(manager_->liveCounts.at("test_spark"), 1);
    EXPECT_EQ(first->transform()->Parent(), parent->transform());
    // The parent stands at (3, 4, 0), so a local position of zero shows the effect was placed
    // relative to it and not to the world.
    EXPECT_EQ(first->transform()->LocalPosition(), Vec3{});

    const struct {
        Vec3 scale;
        Vec3 expected;
    } cases[] = {{{0, 0, 0}, {1, 1, 1}}, {{2, 2, 2}, {2, 2, 2}}};
    // A scale of zero stands for "none given" and becomes (1, 1, 1), as an effect of zero size
    // could not be seen. Any other scale here is taken as it is.
    for (const auto& c : cases) {
        BhvParticlesCtrl* ctrl = manager_->AddParticlesAt(parent->transform(), "test_spark", c.scale, 0);
        ASSERT_EQ(ctrl, first);
        EXPECT_EQ(ctrl->transform()->LocalScale(), c.expected);
    }

    manager_->RemoveParticlesAt(parent->transform(), "test_spark");
    // The effect leaves the parent as well as being switched off. Left there, it could go down
    // with the parent instead of waiting in the pool.
    EXPECT_EQ(parent->transform()->ChildCount(), 0);
    EXPECT_EQ(manager_->liveCounts.at("test_spark"), 0);
}

TEST_F(EffectManagerTest, RemoveAllReturnsEveryActiveEffectInTheSubtree) {
    auto* parent = GameObject::Create("board");
    auto* row = GameObject::Create("row", parent);
    manager_->GetParticlesAt(parent->transform(), "sfx_arrow_bomb");
    // One effect sits on the board itself and one a level deeper, so the removal has to search the
    // whole subtree and not just the direct children.
    manager_->GetParticlesAt(row->transform(), "sfx_arrow_line");
    manager_->RemoveAllParticlesAt(parent->transform());
    EXPECT_EQ(parent->transform()->ChildCount(), 1);  // the row alone
    EXPECT_EQ(row->transform()->ChildCount(), 0);
    // Both names have an entry although no cap was passed, so effects placed under a parent are
    // counted by default. at() would throw if the entry were missing.
    EXPECT_EQ(manager_->liveCounts.at("sfx_arrow_bomb"), 0);
    EXPECT_EQ(manager_->liveCounts.at("sfx_arrow_line"), 0);
}

TEST_F(EffectManagerTest, EveryShippedEffectBuildsAParticleObjectOfItsName) {
    for (std::string_view name : EffectTemplates::kManagerEffects) {
        SCOPED_TRACE(std::string(name));
        // Manager effects are registered under "sfx/" plus their name, while the pool effects in
        // the second loop are registered under the bare name. A new effect has to follow the rule
        // of its list to be found.
        ASSERT_TRUE(engine::Templates::Has("sfx/" + std::string(name)));
        EXPECT_NE(manager_->GetParticles(std::string(name), true, 0), nullptr);
    }
    for (std::string_view name : EffectTemplates::kPoolEffects) {
        SCOPED_TRACE(std::string(name));
        GameObject* go = engine::Templates::Instantiate(name);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->Name(), name);
        EXPECT_NE(go->GetComponent<engine::ParticleSystem>(), nullptr);
    }
}

}  // namespace
}  // namespace zeph::testing
