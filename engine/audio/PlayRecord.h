#pragma once
// One entry of what the recording device heard: a sound that started, with the engine time and frame of
// its start and its end. Headless runs and tests read these through AudioSystem::Recorded().

#include <cstdint>
#include <optional>
#include <string>

namespace zeph::engine {

enum class AudioChannel { Effects, Music };

struct PlayRecord {
    std::string clip;  // the clip's name
    AudioChannel channel = AudioChannel::Effects;
    bool oneShot = false;
    float volume = 1;  // as asked: the source's volume times the one-shot scale, or the music volume
    float gain = 1;    // as heard (volume clamped to 0..1, times the master volume, 0 when muted); follows
                       // volume and mute changes while the sound plays, kept as it was at the end
    float pitch = 1;
    bool loop = false;
    double startTime = 0;  // Time::UnscaledNow() when it started
    std::int64_t startFrame = 0;
    // Set when it ended: the moment its last sample played, or the moment it was stopped.
    std::optional<double> stopTime;
    std::int64_t stopFrame = -1;
    bool stopped =
        false;  // true when cut short (Stop, a replacing music piece, shutdown), false when it ran out
};

}  // namespace zeph::engine
