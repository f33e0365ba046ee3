#pragma once
// A sound emitter on the effect channels: a clip with volume, mute, pitch and loop, played, paused and
// stopped as a whole, plus one-shots that overlap on the same source. Game objects own one each (the
// sound player keeps one for its effects). Copies take the settings, never the playback.

#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace zeph::engine {

struct AudioSourceDef {
    AudioClip clip;
    float volume = 1;  // 0..1
    float pitch = 1;   // -3..3; kept and recorded, not applied (see AudioSystem.h)
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;  // play the clip as soon as the source exists
};

class AudioSource {
  public:
    AudioSource() : AudioSource(AudioSourceDef{}) {}
    explicit AudioSource(const AudioSourceDef& def);
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource& other);
    ~AudioSource();  // stops what it plays

    [[nodiscard]] const AudioClip& Clip() const { return def_.clip; }
    void SetClip(const AudioClip& clip) { def_.clip = clip; }  // heard from the next Play
    [[nodiscard]] float Volume() const { return def_.volume; }
    void SetVolume(float volume);  // clamped to 0..1; applies to what is playing at once
    [[nodiscard]] float Pitch() const { return def_.pitch; }
    void SetPitch(float pitch);  // clamped to -3..3
    [[nodiscard]] bool Loop() const { return def_.loop; }
    void SetLoop(bool loop) { def_.loop = loop; }  // heard from the next Play
    [[nodiscard]] bool Mute() const { return def_.mute; }
    void SetMute(bool mute);  // silences what is playing, which goes on
    [[nodiscard]] bool PlayOnAwake() const { return def_.playOnAwake; }
    void SetPlayOnAwake(bool play) { def_.playOnAwake = play; }

    // Starts the clip from its beginning, cutting the clip this source was playing (one-shots go on).
    // On a paused source it resumes everything instead. No clip: nothing happens.
    void Play();
    // Ends the clip and every one-shot of this source.
    void Stop();
    // Holds the clip and the one-shots where they are; Play resumes them.
    void Pause();
    // True while the clip or any one-shot of this source is sounding (false while paused).
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPaused() const;
    // Plays `clip` once beside whatever plays, at the source's volume times `volumeScale` (not clamped
    // here: a scale above 1 is recorded as asked, and the device clips the gain at full scale).
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    // Seconds into the clip (Play's, not the one-shots'); 0 when nothing plays.
    [[nodiscard]] double time() const;

  private:
    AudioSourceDef def_;
    std::uint32_t id_;
};

}  // namespace zeph::engine
