#pragma once
// The audio engine: clips by name from assets/audio/, the effect voices that AudioSource plays, one music
// channel, master volumes and mute. Two devices sit behind it: SDL2_mixer for play, and a recording
// device for headless runs and tests that opens nothing and keeps what played (PlayRecord), timed by the
// engine's unscaled clock so that a clip ends after its length there too. Main thread only.
//
// Pitch: SDL2_mixer cannot change a chunk's playback rate, so on the mixer device pitch is kept and
// recorded but the sound plays at its own rate and length. The recording device does the same, so both
// devices agree on when a sound ends.

#include "engine/audio/AudioClip.h"
#include "engine/audio/PlayRecord.h"

#include <string_view>
#include <vector>

namespace zeph::engine {

class AudioSystem {
  public:
    // headless: the recording device. Otherwise SDL2_mixer; when no device opens, one log line and the
    // recording device. Calling it again starts afresh (what was playing ends, the record is cleared).
    // Using the system before Init logs one line and starts the recording device.
    static void Init(bool headless);
    // Ends every sound and frees the loaded clips; the record stays readable until the next Init.
    static void Shutdown();
    [[nodiscard]] static bool IsInitialized();
    [[nodiscard]] static bool IsRecording();

    // Once a frame: ends the voices that finished and forgets them.
    static void Update();

    // "se/click" finds se/click.wav or se/click.ogg under <assets>/audio/; a resource path that already
    // starts with "audio/" is taken as it stands. Loaded clips are cached by name. A missing or unreadable
    // clip logs one line and gives the empty clip. The recording device reads WAV only (it takes lengths
    // from the file and decodes nothing), so an .ogg clip is empty there.
    [[nodiscard]] static AudioClip LoadClip(std::string_view name);
    // Forgets the cache (clips still held stay playable).
    static void UnloadAll();

    // ---- the music channel: one piece at a time; playing another stops the one before.
    static void PlayMusic(const AudioClip& clip, bool loop = true, float volume = 1);
    static void StopMusic();
    static void PauseMusic();
    static void ResumeMusic();
    [[nodiscard]] static bool IsMusicPlaying();  // false while paused
    [[nodiscard]] static AudioClip MusicClip();  // the piece that is playing or paused
    [[nodiscard]] static double MusicTime();     // seconds into the piece
    static void SetMusicVolume(float volume);    // 0..1, applies to the playing piece at once
    [[nodiscard]] static float MusicVolume();
    static void SetMusicMute(bool mute);  // silences the piece, which goes on playing
    [[nodiscard]] static bool MusicMuted();

    // ---- masters
    static void SetEffectsVolume(float volume);  // 0..1, multiplies every effect voice
    [[nodiscard]] static float EffectsVolume();
    static void SetMute(bool mute);  // silences everything; sounds go on playing
    [[nodiscard]] static bool Muted();

    // ---- the recording device's log, oldest first (empty on the mixer device).
    [[nodiscard]] static std::vector<PlayRecord> Recorded();
    static void ClearRecorded();
};

}  // namespace zeph::engine
