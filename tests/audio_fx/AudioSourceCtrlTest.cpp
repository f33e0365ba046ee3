// A template's own sound: a random candidate clip per play, one sound at a time unless multiPlay, the
// pitch spread around the source's own, and the mute broadcast reaching every enabled instance.

#include "AudioFxFixture.h"
#include "QelUtils/MyRandom.h"
#include "audio_fx/AudioSourceCtrl.h"
#include "engine/core/GameObject.h"

#include <set>
#include <string>

namespace zeph::testing {
namespace {

using engine::AudioSystem;

class AudioSourceCtrlTest : public AudioFxFixture {
  protected:
    void TearDown() override {
        // IsMuteAll is static and outlives the objects of a test. Left true, it would make the
        // controls of the next test start muted.
        AudioSourceCtrl::IsMuteAll = false;
        AudioFxFixture::TearDown();
    }
    // An inactive object, so that the control's fields are set before its creation step.
    AudioSourceCtrl* Make(const char* name, float pitch = 1) {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        engine::AudioSourceDef def;
        def.pitch = pitch;
        go->AddComponent<engine::AudioSourceComponent>(def);
        auto* ctrl = go->AddComponent<AudioSourceCtrl>();
        // Nothing may sound on activation, because the tests count every effect the device
        // records.
        ctrl->autoPlay = false;
        ctrl->clips = {AudioSystem::LoadClip("audio/se/Sfx_Combo_1"),
                       AudioSystem::LoadClip("audio/se/Sfx_Combo_2"),
                       AudioSystem::LoadClip("audio/se/Sfx_Combo_3")};
        return ctrl;
    }
    static std::vector<engine::PlayRecord> Effects() {
        std::vector<engine::PlayRecord> out;
        // The records keep their order, so back() on the result is the effect started last.
        for (const auto& r : AudioSystem::Recorded())
            if (r.channel == engine::AudioChannel::Effects) out.push_back(r);
        return out;
    }
};

TEST_F(AudioSourceCtrlTest, EachPlayPicksACandidateAndOneSoundAtATimeUnlessMultiPlay) {
    AudioSourceCtrl* ctrl = Make("drum");
    ctrl->gameObject()->SetActive(true);
    ctrl->Play();
    ctrl->Play();  // still playing: not started again
    Frames(1);
    ASSERT_EQ(Effects().size(), 1u);
    // Ends the running sound, since the next Play would otherwise be refused. The loop stops after
    // each play for the same reason.
    ctrl->Stop();
    // A fixed seed makes the 30 draws the same on every run. With even odds, a given clip would be
    // missed by all of them with a chance of (2/3)^30, about 5 in a million.
    MyRandom::SetSeed(3);
    std::set<std::string> heard;
    for (int i = 0; i < 30; ++i) {
        ctrl->Play();
        Frames(1);
        ctrl->Stop();
    }
    for (const auto& r : Effects()) heard.insert(r.clip);
    EXPECT_EQ(heard, (std::set<std::string>{"audio/se/Sfx_Combo_1", "audio/se/Sfx_Combo_2",
                                            "audio/se/Sfx_Combo_3"}));

    // Drops the earlier records, so that the count of 2 below stands for the two overlapping plays
    // alone.
    AudioSystem::ClearRecorded();
    ctrl->multiPlay = true;
    ctrl->Play();
    ctrl->Play();
    Frames(1);
    EXPECT_EQ(Effects().size(), 2u);
}

TEST_F(AudioSourceCtrlTest, PitchSpreadsAroundTheSourcesOwn) {
    AudioSourceCtrl* ctrl = Make("bell", 1.5f);
    ctrl->randomPitch = 0.2f;
    ctrl->multiPlay = true;
    ctrl->gameObject()->SetActive(true);
    // The source's pitch is taken over as the base when the object wakes, and each draw is made
    // around that base.
    EXPECT_FLOAT_EQ(ctrl->basePitch, 1.5f);
    // Both start outside the possible range of 1.2 to 1.8, on the wrong side, so the first record
    // replaces them both.
    float low = 10, high = 0;
    for (int i = 0; i < 200; ++i) ctrl->Play();
    Frames(1);
    for (const auto& r : Effects()) {
        low = std::min(low, r.pitch);
        high = std::max(high, r.pitch);
    }
    // 1.5 × (1 ± 0.2), around the source's pitch rather than drifting from the last one drawn.
    EXPECT_GE(low, 1.2f - 1e-4f);
    // If each draw started from the last pitch, two high ones could already give 1.8 × 1.2 = 2.16.
    // The two checks after this one ask for values in the lowest and highest sixth of the range,
    // so a pitch that barely varies fails as well.
    EXPECT_LE(high, 1.8f + 1e-4f);
    EXPECT_LT(low, 1.3f);
    EXPECT_GT(high, 1.7f);

    AudioSourceCtrl* plain = Make("plain", 0.8f);
    plain->gameObject()->SetActive(true);
    plain->Play();
    Frames(1);
    EXPECT_FLOAT_EQ(Effects().back().pitch, 0.8f) << "no spread: the source's pitch";
}

TEST_F(AudioSourceCtrlTest, TheMuteBroadcastReachesEnabledInstancesAndNewOnesStartAsSet) {
    AudioSourceCtrl* a = Make("a");
    AudioSourceCtrl* b = Make("b");
    a->gameObject()->SetActive(true);
    b->gameObject()->SetActive(true);
    a->multiPlay = true;
    a->Play();
    Frames(1);
    AudioSourceCtrl::onSoundSettings(true);
    Frames(1);
    EXPECT_TRUE(a->audioSource->Source().Mute());
    EXPECT_TRUE(b->audioSource->Source().Mute());
    // The record belongs to a sound started before the broadcast, so its gain follows the mute
    // while it plays.
    EXPECT_EQ(Effects().back().gain, 0.0f) << "what plays is silenced";

    // An inactive control misses the broadcast and keeps its last state, so b stays muted when the
    // others are switched on again.
    b->gameObject()->SetActive(false);
    AudioSourceCtrl::onSoundSettings(false);
    EXPECT_FALSE(a->audioSource->Source().Mute());
    EXPECT_TRUE(b->audioSource->Source().Mute()) << "a disabled instance does not hear it";

    // No broadcast follows here: the new control has to read the static flag itself when it wakes.
    AudioSourceCtrl::IsMuteAll = true;
    AudioSourceCtrl* late = Make("late");
    late->gameObject()->SetActive(true);
    EXPECT_TRUE(late->audioSource->Source().Mute());
}

}  // namespace
}  // namespace zeph::testing
