// An effect that destroys itself once its particle system has stopped and its particles have died.

#include "AudioFxFixture.h"
#include "audio_fx/particalEffectCallBack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

namespace zeph::testing {
namespace {

using engine::GameObject;
using engine::ParticleSystem;

// A one-shot burst of particles living 0.5 s, over a 0.2 s cycle.
ParticleSystem* AddBurst(GameObject* go) {
    engine::ParticleSettings s;
    // A looping system would not stop by itself, and the object's end depends on that stop.
    s.loop = false;
    s.duration = 0.2f;
    s.startLifetime = engine::MinMaxCurve::Constant(0.5f);
    // All five particles come from the one burst, so they die together about 0.5 s after the
    // start, near frame 30.
    s.rateOverTime = 0;
    s.bursts.push_back({.count = 5});
    return go->AddComponent<ParticleSystem>(s);
}

class particalEffectCallBackTest : public AudioFxFixture {};

TEST_F(particalEffectCallBackTest, DestroysItsObjectWhenTheSystemHasStopped) {
    struct Case {
        const char* what;
        bool setPs;
    };
    for (const Case c : {Case{"ps set on the template", true}, Case{"ps left unset", false}}) {
        SCOPED_TRACE(c.what);
        auto* go = GameObject::Create("EffectFlash");
        ParticleSystem* system = AddBurst(go);
        auto* cb = go->AddComponent<particalEffectCallBack>();
        // With ps left unset the component has to find the system on its own object.
        if (c.setPs) cb->ps = system;
        const engine::Handle<GameObject> effect(go);
        // At frame 20 (0.33 s) the 0.2 s cycle is over but the particles live on: the end of
        // emission alone must not destroy the object.
        Frames(20);
        ASSERT_TRUE(effect) << "its particles still live";
        // AddBurst does not set a stop action, so the component must have asked for the callback
        // itself.
        EXPECT_EQ(system->settings.stopAction, engine::ParticleStopAction::Callback);
        Frames(20);
        EXPECT_FALSE(effect);
        engine::PlayerLoop::Shutdown();
    }
}

TEST_F(particalEffectCallBackTest, ACopyWatchesItsOwnSystem) {
    auto* tpl = GameObject::Create("EffectFlash");
    tpl->SetActive(false);
    auto* cb = tpl->AddComponent<particalEffectCallBack>();
    // The reference points at the template's system; in the copy it has to lead to the copy's own,
    // or the copy would wait for a system that never runs.
    cb->ps = AddBurst(tpl);
    const engine::Handle<GameObject> copy(engine::Instantiate(tpl));
    copy->SetActive(true);
    Frames(60);
    EXPECT_FALSE(copy);
    // The stop action was changed on the copy's system only, so the template stays as it was
    // built.
    EXPECT_NE(tpl->GetComponent<ParticleSystem>()->settings.stopAction, engine::ParticleStopAction::Callback);
}

TEST_F(particalEffectCallBackTest, MisplacedOrMissingSystemsAreReportedAndNeverEndTheObject) {
    auto* go = GameObject::Create("EffectFlash");
    // A system's stop is reported to the object it sits on, here "elsewhere", so this effect would
    // wait for ever.
    go->AddComponent<particalEffectCallBack>()->ps = AddBurst(GameObject::Create("elsewhere"));
    auto* bare = GameObject::Create("bare");
    bare->AddComponent<particalEffectCallBack>();
    const engine::Handle<GameObject> effect(go);
    const engine::Handle<GameObject> bareEffect(bare);
    // Capturing begins after both components were added, so the reports must come while the frames
    // run.
    engine::log::Capture capture;
    Frames(60);
    EXPECT_TRUE(capture.HasPart("whose stop never reaches this object"));
    EXPECT_TRUE(capture.HasPart("no particle system to watch"));
    EXPECT_TRUE(effect);
    EXPECT_TRUE(bareEffect);
}

}  // namespace
}  // namespace zeph::testing
