/*
 * Effects and music take separate routes to the audio system. Effects pass the sound switch and
 * the two timing tables, which Update counts down, before they reach a one-shot source. Music uses
 * the engine's single channel, where currentBgmName and bgmFadingOut_ decide whether a request
 * starts a track, rescues a fading one or does nothing. The music switch works by muting, so a
 * track keeps its place while music is off. Awake must run first, as it reads the switches and
 * creates the effect source.
 */
#include "audio_fx/AudioManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace zeph {
namespace {

using engine::AudioSystem;

std::string EffectPath(std::string_view name) {
    return "audio/se/" + std::string(name);
}
std::string MusicPath(std::string_view name) {
    return "audio/bgm/" + std::string(name);
}

// Only 1 is on: a corrupted or foreign value must not turn a switch on.
bool ReadSwitch(std::string_view key) {
    // A key that was never stored falls back to 1, so the switch starts on; a stored 2 reads as
    // off.
    return engine::Prefs::GetInt(key, 1) == 1;
}
void WriteSwitch(std::string_view key, bool on) {
    engine::Prefs::SetInt(key, on ? 1 : 0);
}

}  // namespace

void AudioManager::Awake() {
    canPlaySound = ReadSwitch(kSoundKey);
    canPlayMusic = ReadSwitch(kMusicKey);
    canPlayerShake = ReadSwitch(kShakeKey);

    engine::AudioSourceDef se;
    se.loop = false;
    curAudioSE_ = gameObject()->AddComponent<engine::AudioSourceComponent>(se);
    // The engine's music channel outlives any one player: start this player's channel unmuted, as a
    // new channel would be.
    AudioSystem::SetMusicMute(false);
}

void AudioManager::Update() {
    // The engine leaves finished voices to whoever plays sounds; the one player of the game does it.
    AudioSystem::Update();

    const float dt = engine::Time::DeltaTime();
    for (auto& [name, left] : cooldownTable) {
        // The entry may end a little below 0, which counts as ready. With frames of 0.03 seconds,
        // 0.1 goes to 0.07, 0.04, 0.01 and then -0.02, so the name is free after four updates.
        if (left > 0) left -= dt;
    }
    for (auto it = onceTable.begin(); it != onceTable.end();) {
        if (it->second >= 0) {
            it->second -= dt;
            if (it->second <= 0) {
                // erase returns the following entry, so the continue must skip the increment below
                // or one entry would be passed over.
                it = onceTable.erase(it);
                continue;
            }
        }
        ++it;
    }
}

void AudioManager::Play(std::string_view fileName, float volume, bool once) {
    if (!canPlaySound) return;
    if (auto it = cooldownTable.find(fileName); it != cooldownTable.end()) {
        if (it->second > 0) return;
        // Set before the once check: a cooled-down name that the once rule refuses still cools down.
        it->second = kCooldown;
    }
    const engine::AudioClip clip = AudioSystem::LoadClip(EffectPath(fileName));
    // A clip that does not load leaves here, before the once table could hold an entry for a sound
    // that never started.
    if (!clip) return;
    if (once) {
        if (onceTable.contains(fileName)) return;
        // Only once-plays are entered and checked here: a plain Play of the same name neither
        // blocks a once-play nor is blocked by one. A clip of 1.5 seconds holds its name for about
        // that long.
        onceTable.emplace(std::string(fileName), static_cast<float>(clip.Length()));
    }
    if (auto* se = curAudioSE_.Get()) se->Source().PlayOneShot(clip, volume);
}

void AudioManager::PlayAtPoint(std::string_view fileName, engine::Vec3 position) {
    if (!canPlaySound) return;
    const engine::AudioClip clip = AudioSystem::LoadClip(EffectPath(fileName));
    if (!clip) return;
    // A source of its own, so that the sound outlives neither more nor less than its clip.
    auto* go = engine::GameObject::Create("One shot audio");
    go->transform()->SetPosition(position);
    auto* source = go->AddComponent<engine::AudioSourceComponent>();
    source->Source().PlayOneShot(clip, 1);
    engine::Destroy(go, static_cast<float>(clip.Length()));
}

void AudioManager::DelayPlay(float delayTime, std::string fileName, float volume) {
    if (!canPlaySound) return;
    StartCoroutine(DelayRoutine(delayTime, std::move(fileName), volume));
}

void AudioManager::DelayPlayAtPoint(float delayTime, std::string fileName, engine::Vec3 position) {
    if (!canPlaySound) return;
    StartCoroutine(DelayAtPointRoutine(delayTime, std::move(fileName), position));
}

// The name is held by value because the routine outlives the call that started it; a view could
// point to a string that is gone after the wait.
engine::Routine AudioManager::DelayRoutine(float delayTime, std::string fileName, float volume) {
    co_await engine::WaitSeconds{delayTime};
    Play(fileName, volume, false);
}

engine::Routine AudioManager::DelayAtPointRoutine(float delayTime, std::string fileName,
                                                  engine::Vec3 position) {
    co_await engine::WaitSeconds{delayTime};
    PlayAtPoint(fileName, position);
}

void AudioManager::KillBgmTweens() {
    // Fade-in and fade-out share one id, so this ends whichever is running and two tweens never
    // pull the volume in different directions.
    engine::Tweens::Kill(engine::TweenId(kBgmTweenId));
}

// Say "gamebgm" is fading out and has reached 0.3 when it is asked for again at 0.8. Without a
// fade the volume jumps back to 0.8; with one it climbs from 0.3 to 0.8 over fadeTime. The track
// is not reloaded in either case.
void AudioManager::PlayBGM(std::string_view fileName, float volume, bool fade, float fadeTime) {
    const bool same = fileName == currentBgmName;
    if (same && !bgmFadingOut_) return;
    // A fade-out still running from StopBGM would otherwise mute and stop the track when it ends.
    KillBgmTweens();
    bgmFadingOut_ = false;
    if (same) {
        // The fading track goes on from where it is.
        if (!fade) AudioSystem::SetMusicVolume(volume);
    } else {
        bgmClip_ = AudioSystem::LoadClip(MusicPath(fileName));
        AudioSystem::PlayMusic(bgmClip_, true, volume);
        currentBgmName = std::string(fileName);
    }
    if (fade) {
        engine::Tween::To([] { return AudioSystem::MusicVolume(); },
                          [](float v) { AudioSystem::SetMusicVolume(v); }, volume, fadeTime)
            .SetId(engine::TweenId(kBgmTweenId));
    }
    // The track is started even with music off, only silently, so that SetMusicOpen(true) can make
    // it heard at once.
    if (!canPlayMusic) AudioSystem::SetMusicMute(true);
}

void AudioManager::StopBGM(bool fade, float fadeTime) {
    KillBgmTweens();
    bgmFadingOut_ = fade;
    if (!fade) {
        AudioSystem::StopMusic();
        // An empty name lets the next PlayBGM of this track start it instead of returning early.
        // The fading branch keeps the name until the fade ends, which is how PlayBGM recognises
        // the track.
        currentBgmName.clear();
        return;
    }
    const engine::Handle<AudioManager> self(this);
    engine::Tween::To([] { return AudioSystem::MusicVolume(); },
                      [](float v) { AudioSystem::SetMusicVolume(v); }, 0.0f, fadeTime)
        .SetId(engine::TweenId(kBgmTweenId))
        .SetLink(Watch())
        .OnComplete([self] {
            AudioSystem::StopMusic();
            if (AudioManager* me = self.Get()) {
                me->currentBgmName.clear();
                me->bgmFadingOut_ = false;
            }
        });
}

void AudioManager::PauseBGM() {
    AudioSystem::SetMusicMute(true);
}

void AudioManager::RemuseBGM() {
    if (!canPlayMusic) {
        AudioSystem::SetMusicMute(true);
        return;
    }
    AudioSystem::SetMusicMute(false);
    AudioSystem::SetMusicVolume(kBgmVolume);
}

void AudioManager::Stop() {
    if (auto* se = curAudioSE_.Get()) se->Source().Stop();
    // The next PlayBGM of the track still running therefore loads and starts it anew.
    currentBgmName.clear();
}

bool AudioManager::IsPlayingSE() const {
    const auto* se = curAudioSE_.Get();
    return se && se->Source().IsPlaying();
}

void AudioManager::SetSoundOpen(bool on) {
    // This gates new effects only; one that is already sounding plays to its end.
    canPlaySound = on;
    WriteSwitch(kSoundKey, on);
}

void AudioManager::SetMusicOpen(bool on, bool /*save*/) {
    canPlayMusic = on;
    WriteSwitch(kMusicKey, on);
    // Before the first track there is no clip to mute; PlayBGM applies a switched-off state when
    // it starts one.
    if (bgmClip_) AudioSystem::SetMusicMute(!on);
}

void AudioManager::SetShakeOpen(bool on, bool /*save*/) {
    canPlayerShake = on;
    WriteSwitch(kShakeKey, on);
}

}  // namespace zeph
