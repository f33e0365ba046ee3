#include "engine/audio/AudioSourceComponent.h"

namespace zeph::engine {
namespace {

AudioSourceDef Quiet(AudioSourceDef def) {
    def.playOnAwake = false;
    return def;
}

}  // namespace

// The flag is applied on enabling, not by the source itself, so the sound waits for its object to be active.
AudioSourceComponent::AudioSourceComponent(AudioSourceDef def) : source_(Quiet(def)) {
    source_.SetPlayOnAwake(def.playOnAwake);
}

void AudioSourceComponent::OnEnable() {
    if (source_.PlayOnAwake()) source_.Play();
}

void AudioSourceComponent::OnDisable() {
    source_.Stop();
}

}  // namespace zeph::engine
