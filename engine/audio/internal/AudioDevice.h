#pragma once
// Private to engine/audio: the loaded form of a clip, one sounding voice, and the device interface that
// the SDL2_mixer and recording devices implement. AudioSystem.cpp keeps the voices and drives a device.

#include "engine/audio/PlayRecord.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace zeph::engine::detail {

struct ClipData {
    std::string name;
    std::filesystem::path file;
    double length = 0;
    std::int64_t samples = 0;
    int frequency = 0;
    int channels = 0;
    // The device's own form, made for the device of `generation` (a clip that outlives a Shutdown is
    // loaded again for the next device when played).
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    std::uint32_t generation = 0;
    bool usable = false;  // the device form was made
    ~ClipData();
};

struct Voice {
    std::uint32_t id = 0;
    std::uint32_t source = 0;  // the AudioSource; 0 for the music channel
    std::shared_ptr<ClipData> clip;
    AudioChannel channel = AudioChannel::Effects;
    bool oneShot = false;
    float volume = 1;   // the source's volume (or the music volume)
    float scale = 1;    // the one-shot volume scale
    bool mute = false;  // the source's mute (or the music channel's)
    float pitch = 1;
    bool loop = false;
    float gain = 1;  // what the device plays at
    double startTime = 0;
    double pausedAt = 0;
    double pausedTotal = 0;
    bool paused = false;
    int mixChannel = -1;
    std::size_t record = static_cast<std::size_t>(-1);

    // Seconds of the clip that have played, loops included.
    [[nodiscard]] double Elapsed(double now) const {
        return (paused ? pausedAt : now) - startTime - pausedTotal;
    }
    // When a voice that does not loop plays its last sample (while it is not paused).
    [[nodiscard]] double EndTime() const { return startTime + pausedTotal + clip->length; }
};

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    [[nodiscard]] virtual bool Recording() const = 0;
    // The device's clock in seconds.
    [[nodiscard]] virtual double Now() const = 0;
    // Reads the clip's file and makes the device's form; false (after one log line) when it cannot.
    virtual bool Load(ClipData& clip) = 0;
    virtual void Release(ClipData& clip) = 0;
    // False (after one log line) when the voice cannot start.
    virtual bool Start(Voice& voice) = 0;
    virtual void Stop(Voice& voice) = 0;
    virtual void Pause(Voice& voice) = 0;
    virtual void Resume(Voice& voice) = 0;
    virtual void ApplyGain(Voice& voice) = 0;
    // False once the voice ran out by itself.
    [[nodiscard]] virtual bool Alive(const Voice& voice) const = 0;
};

// Reads a WAV file's layout and length into `clip`; false after one log line when it is not one.
bool ReadWavLayout(ClipData& clip);

std::unique_ptr<AudioDevice> MakeRecordingDevice();
// Null (after one log line) when no audio device opens.
std::unique_ptr<AudioDevice> MakeMixerDevice();

}  // namespace zeph::engine::detail
