/*
 * Enabled instances register in one shared list, which the mute broadcast walks; disabling removes
 * them, so the list holds no pointer to a disabled instance. Awake records the source's own pitch,
 * which Play then varies.
 */
#include "audio_fx/AudioSourceCtrl.h"

#include "QelUtils/MyRandom.h"
#include "engine/random/Random.h"

#include <algorithm>

namespace zeph {
namespace {

std::vector<AudioSourceCtrl*>& Listeners() {
    static std::vector<AudioSourceCtrl*> listeners;
    return listeners;
}

}  // namespace

void AudioSourceCtrl::onSoundSettings(bool mute) {
    // A handler may disable another instance: walk a copy.
    const std::vector<AudioSourceCtrl*> listeners = Listeners();
    for (AudioSourceCtrl* ctrl : listeners) {
        // An instance disabled by an earlier handler is still in the copy, so the live list is
        // checked before its pointer is used.
        if (std::ranges::find(Listeners(), ctrl) != Listeners().end()) ctrl->onAudioSetting(mute);
    }
}

void AudioSourceCtrl::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSourceComponent>();
    if (auto* source = audioSource.Get()) {
        source->Source().SetMute(IsMuteAll);
        basePitch = source->Source().Pitch();
        source->Source().SetPlayOnAwake(autoPlay);
    }
}

void AudioSourceCtrl::OnEnable() {
    Listeners().push_back(this);
}

void AudioSourceCtrl::OnDisable() {
    std::erase(Listeners(), this);
}

void AudioSourceCtrl::Play() {
    auto* source = audioSource.Get();
    if (!source) return;
    engine::AudioSource& s = source->Source();
    if (!clips.empty()) s.SetClip(MyRandom::List(clips));
    // Computed from basePitch, not the current pitch, so repeated plays do not drift. A base of 1
    // with randomPitch 0.1 gives 0.9 to 1.1.
    if (randomPitch != 0) s.SetPitch(basePitch * (1 + engine::Random::Range(-randomPitch, randomPitch)));
    if (multiPlay || !s.IsPlaying()) s.Play();
}

void AudioSourceCtrl::Stop() {
    if (auto* source = audioSource.Get()) source->Source().Stop();
}

void AudioSourceCtrl::onAudioSetting(bool mute) {
    if (auto* source = audioSource.Get()) source->Source().SetMute(mute);
}

}  // namespace zeph
