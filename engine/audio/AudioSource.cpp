/*
 * Keeps one emitter's settings and turns calls on it into calls on the voice list in
 * AudioSystem.cpp. A source holds no voice itself: it has a settings struct and an id, and the
 * voices it starts carry that id, which is how stop, pause, volume and mute find them again.
 * Volume and pitch are checked before they are stored, so the settings handed to a new voice are
 * in range.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/internal/SourceVoices.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace zeph::engine {
namespace {

// Out-of-range values are clamped quietly (a slider may overshoot); a NaN is a fault upstream.
float SaneVolume(float volume) {
    // std::clamp would hand a NaN back unchanged, because both of its comparisons are false, so it
    // is caught first.
    if (std::isnan(volume)) {
        log::Warn("AudioSource: volume is not a number; 0 is used");
        return 0;
    }
    return std::clamp(volume, 0.0f, 1.0f);
}

float SanePitch(float pitch) {
    if (std::isnan(pitch)) {
        log::Warn("AudioSource: pitch is not a number; 1 is used");
        return 1;
    }
    return std::clamp(pitch, -3.0f, 3.0f);
}

AudioSourceDef Checked(AudioSourceDef def) {
    def.volume = SaneVolume(def.volume);
    def.pitch = SanePitch(def.pitch);
    return def;
}

}  // namespace

AudioSource::AudioSource(const AudioSourceDef& def) : def_(Checked(def)), id_(detail::NewSourceId()) {
    if (def_.playOnAwake && def_.clip) Play();
}

// The copy gets its own id, so stopping one leaves the other's voices alone, and playOnAwake is
// not acted on here.
AudioSource::AudioSource(const AudioSource& other) : def_(other.def_), id_(detail::NewSourceId()) {}

AudioSource& AudioSource::operator=(const AudioSource& other) {
    if (this != &other) {
        Stop();
        def_ = other.def_;
    }
    return *this;
}

AudioSource::~AudioSource() {
    detail::SourceStop(id_);
}

void AudioSource::SetVolume(float volume) {
    def_.volume = SaneVolume(volume);
    detail::SourceSetGain(id_, def_.volume, def_.mute);
}

// No voice is told: Play and PlayOneShot copy the pitch into the voices they start, so those
// already playing keep theirs.
void AudioSource::SetPitch(float pitch) {
    def_.pitch = SanePitch(pitch);
}

void AudioSource::SetMute(bool mute) {
    def_.mute = mute;
    detail::SourceSetGain(id_, def_.volume, def_.mute);
}

void AudioSource::Play() {
    detail::SourcePlay(id_, def_);
}
void AudioSource::Stop() {
    detail::SourceStop(id_);
}
void AudioSource::Pause() {
    detail::SourcePause(id_);
}
bool AudioSource::IsPlaying() const {
    return detail::SourcePlaying(id_);
}
bool AudioSource::IsPaused() const {
    return detail::SourcePaused(id_);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (std::isnan(volumeScale) || volumeScale < 0) {
        log::Warn("AudioSource: one-shot volume scale {} is taken as 0", volumeScale);
        volumeScale = 0;
    }
    detail::SourcePlayOneShot(id_, def_, clip, volumeScale);
}

double AudioSource::time() const {
    return detail::SourceTime(id_);
}

}  // namespace zeph::engine
