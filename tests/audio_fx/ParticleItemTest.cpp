// Particles played once at a position: hidden until played, shown where asked, ended after their
// lifetime by their end type, and cut short by hiding; for the UI kind and the scene kind.

#include "AudioFxFixture.h"
#include "audio_fx/ParticleItem.h"
#include "audio_fx/UIParticleItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/UIParticleRenderer.h"

#include <string>

namespace zeph::testing {
namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec3;

// Plays one-shot particle items of both kinds and checks, frame by frame, whether their object
// ends up hidden, destroyed or still showing. MakeItem builds an item with its particle system on
// a child, PlayOnce starts it, and Frames moves time on by a sixtieth of a second per frame, so a
// lifetime of 1 ends around frame 60. The checks stand a few frames to either side of that moment.
// Both kinds are driven through the base class pointer, so the same steps serve for each.
enum class Kind { UI, Scene };

class ParticleItemTest : public AudioFxFixture {
  protected:
    // A circle particle whose system sits on a child, as the box window's does: under a canvas with a UI
    // particle renderer, or in the scene.
    ParticleItemBase* MakeItem(Kind kind, int endType, float lifeTime = 1) {
        GameObject* parent = nullptr;
        if (kind == Kind::UI) {
            parent = GameObject::Create("Canvas");
            parent->AddComponent<engine::Canvas>();
        }
        auto* go = GameObject::Create("circle", parent);
        auto* child = GameObject::Create("ring", go);
        engine::ParticleSettings settings;
        // If the system could start itself on waking, the IsPlaying checks would not prove that
        // PlayOnce started it.
        settings.playOnAwake = false;
        child->AddComponent<ParticleSystem>(settings);
        ParticleItemBase* item = nullptr;
        if (kind == Kind::UI) {
            engine::EnsureRectTransform(child);
            child->AddComponent<engine::UIParticleRenderer>();
            item = go->AddComponent<UIParticleItem>();
        } else {
            item = go->AddComponent<ParticleItem>();
        }
        // Adding the item has already woken and hidden it, so these must be set before the first
        // PlayOnce, not before waking.
        item->endType = endType;
        item->lifeTime = lifeTime;
        return item;
    }

    static ParticleSystem* System(const ParticleItemBase* item) {
        return item->GetComponentInChildren<ParticleSystem>(true);
    }
};

TEST_F(ParticleItemTest, PlaysOnceWhereAskedAndEndsByItsEndType) {
    enum class End { Hidden, Destroyed, Shown };
    struct Case {
        Kind kind;
        int endType;
        End end;
    };
    // End type 9 stands for a value with no action of its own: it is expected to end like 0, with
    // the object left showing.
    const Case cases[] = {
        {Kind::UI, 0, End::Shown},    {Kind::UI, 1, End::Hidden},    {Kind::UI, 2, End::Destroyed},
        {Kind::Scene, 0, End::Shown}, {Kind::Scene, 1, End::Hidden}, {Kind::Scene, 2, End::Destroyed},
        {Kind::Scene, 9, End::Shown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind == Kind::UI ? "UI " : "scene ") + std::to_string(c.endType));
        ParticleItemBase* item = MakeItem(c.kind, c.endType);
        // The handle tests false once the object is destroyed, whereas the raw item pointer would
        // dangle; item is used after the wait only where the object survives.
        const engine::Handle<GameObject> go(item->gameObject());
        EXPECT_FALSE(go->ActiveSelf()) << "hidden from the start";
        item->PlayOnce({300, 400, 0});
        EXPECT_TRUE(go->ActiveSelf());
        EXPECT_EQ(go->transform()->Position(), (Vec3{300, 400, 0}));
        EXPECT_TRUE(System(item)->IsPlaying());
        // 55 frames are about 0.92 s, just short of the lifetime of 1; the next 10 reach about
        // 1.08 s.
        Frames(55);
        ASSERT_TRUE(go);
        EXPECT_TRUE(go->ActiveSelf()) << "not before its lifetime";
        Frames(10);
        switch (c.end) {
            case End::Hidden:
                ASSERT_TRUE(go);
                EXPECT_FALSE(go->ActiveSelf());
                break;
            case End::Destroyed:
                EXPECT_FALSE(go);
                break;
            case End::Shown:
                ASSERT_TRUE(go);
                EXPECT_TRUE(go->ActiveSelf());
                // The object stays active here, so only IsPlaying shows that the play has ended.
                EXPECT_FALSE(item->IsPlaying());
                break;
        }
        engine::PlayerLoop::Shutdown();
    }
}

TEST_F(ParticleItemTest, ACopyOfAHiddenTemplatePlaysOnItsFirstPlayOnce) {
    // The copy first wakes inside PlayOnce; waking hides an item, which must not undo the play.
    for (const Kind kind : {Kind::UI, Kind::Scene}) {
        ParticleItemBase* tpl = MakeItem(kind, ParticleItemBase::kHide, 0.5f);
        GameObject* copy = engine::Instantiate(tpl->gameObject(), tpl->transform()->Parent());
        ASSERT_FALSE(copy->ActiveSelf());
        auto* item = copy->GetComponent<ParticleItemBase>();
        item->PlayOnce({10, 20, 0});
        EXPECT_TRUE(copy->ActiveSelf());
        EXPECT_TRUE(System(item)->IsPlaying());
        Frames(35);
        EXPECT_FALSE(copy->ActiveSelf());
        engine::PlayerLoop::Shutdown();
    }
}

TEST_F(ParticleItemTest, HidingMidPlayEndsTheWaitWithoutTheEndAction) {
    ParticleItemBase* item = MakeItem(Kind::UI, ParticleItemBase::kDestroy);
    const engine::Handle<GameObject> go(item->gameObject());
    item->PlayOnce({0, 0, 0});
    Frames(30);
    // The interruption comes halfway through the lifetime. The 90 frames that follow outlast both
    // the 30 left of the old wait and a full new one of 60, so either would have destroyed the
    // object.
    go->SetActive(false);
    go->SetActive(true);
    Frames(90);
    ASSERT_TRUE(go);
    EXPECT_TRUE(go->ActiveSelf());
}

TEST_F(ParticleItemTest, PlayingAgainStartsTheLifetimeAfresh) {
    ParticleItemBase* item = MakeItem(Kind::Scene, ParticleItemBase::kHide);
    item->PlayOnce({0, 0, 0});
    Frames(40);
    item->PlayOnce({5, 5, 0});
    // This is frame 80 since the first play but 40 since the second: a leftover first wait would
    // have hidden the item at about 60. The last 25 frames bring the second play to 65.
    Frames(40);
    EXPECT_TRUE(item->gameObject()->ActiveSelf());
    EXPECT_EQ(item->transform()->Position(), (Vec3{5, 5, 0}));
    Frames(25);
    EXPECT_FALSE(item->gameObject()->ActiveSelf());
}

TEST_F(ParticleItemTest, AnItemWithoutASystemStillEndsAndSaysSo) {
    auto* go = GameObject::Create("bare");
    auto* item = go->AddComponent<UIParticleItem>();
    item->endType = ParticleItemBase::kHide;
    engine::log::Capture capture;
    item->PlayOnce({0, 0, 0});
    EXPECT_TRUE(capture.HasPart("no particle system to play"));
    // The lifetime is left at the item's default, which has to run out within these 65 frames.
    Frames(65);
    EXPECT_FALSE(go->ActiveSelf());
}

}  // namespace
}  // namespace zeph::testing
