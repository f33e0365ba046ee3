#pragma once
// AudioManager: the game's one sound player. A sound-effect channel and the music channel, the player's
// three switches (sound, music, vibration) kept in the preference store, a replay cooldown for a few
// names and a "once" table that keeps a clip from starting again while it still sounds. Every screen,
// the board and the balls play through it by clip name: "audio/se/" + name for effects and
// "audio/bgm/" + name for music. Reached through Instance(), which makes it on first use.

#include "QelUtils/SingletonComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <map>
#include <string>
#include <string_view>

namespace zeph {

class AudioManager : public SingletonComponent<AudioManager> {
  public:
    // The preference keys of the three switches; stored as 1 (on) or 0 (off), anything else reads off.
    static constexpr std::string_view kSoundKey = "_can_play_sound";
    static constexpr std::string_view kMusicKey = "_can_play_music";
    static constexpr std::string_view kShakeKey = "_can_play_shake";
    // The game's music volume, which RemuseBGM restores (the game manager's BGM_volume).
    static constexpr float kBgmVolume = 0.8f;
    // How long a name of the cooldown table stays refused after it played.
    static constexpr float kCooldown = 0.1f;

    AudioManager() = default;
    AudioManager(const AudioManager&) = delete;

    void Awake() override;
    void Update() override;

    // A one-shot on the effect channel at `volume` times the channel's volume. Refused while sounds are
    // off, while a cooldown name is cooling down, and with `once` while the same name still sounds.
    void Play(std::string_view fileName, float volume = 1, bool once = false);
    // A one-shot at full volume from a temporary source at `position`; no cooldown, no once rule.
    void PlayAtPoint(std::string_view fileName, engine::Vec3 position);
    // Play(fileName, volume, false) after `delayTime` seconds of game time; nothing is scheduled while
    // sounds are off, and Play checks the switch again when the time comes.
    void DelayPlay(float delayTime, std::string fileName, float volume = 1);
    void DelayPlayAtPoint(float delayTime, std::string fileName, engine::Vec3 position);

    // Starts a music track; the track already playing by that name goes on untouched. While that track
    // fades out after StopBGM(true), the fade is called off and its volume comes back (faded in when
    // `fade` is set), so the caller who asks for the music gets it.
    void PlayBGM(std::string_view fileName, float volume = kBgmVolume, bool fade = false,
                 float fadeTime = 0.5f);
    // Stops the music, at once or after fading the channel's volume to 0.
    void StopBGM(bool fade = false, float fadeTime = 0.5f);
    // Mutes the music channel; the track goes on silently.
    void PauseBGM();
    // Unmutes the music channel at kBgmVolume, unless music is switched off.
    void RemuseBGM();
    // Stops the effect channel and forgets the music's name; the music goes on.
    void Stop();
    [[nodiscard]] bool IsPlayingSE() const;

    // Each sets its switch and stores it. `save` has no effect (callers pass true).
    void SetSoundOpen(bool on);
    void SetMusicOpen(bool on, bool save = true);
    void SetShakeOpen(bool on, bool save = true);

    // ---- state, read by the screens, the haptics controller and tests
    bool canPlaySound = true;
    bool canPlayMusic = true;
    bool canPlayerShake = true;
    std::string currentBgmName;
    // Clip name → seconds until a once-play may start it again.
    std::map<std::string, float, std::less<>> onceTable;
    // Clip name → cooldown left; entries stay once made.
    std::map<std::string, float, std::less<>> cooldownTable{{"bomb", 0.0f}};

    // The id of the music channel's volume tweens (a fade-out, a fade-in).
    static constexpr std::string_view kBgmTweenId = "AudioManager.BGMVolume";

  private:
    engine::Routine DelayRoutine(float delayTime, std::string fileName, float volume);
    engine::Routine DelayAtPointRoutine(float delayTime, std::string fileName, engine::Vec3 position);
    void KillBgmTweens();

    engine::Handle<engine::AudioSourceComponent> curAudioSE_;
    // The clip last set on the music channel, which the engine keeps as one global channel.
    engine::AudioClip bgmClip_;
    // Between StopBGM(true) and the end of its fade.
    bool bgmFadingOut_ = false;
};

}  // namespace zeph
