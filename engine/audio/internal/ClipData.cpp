/*
 * Holds the parts of a clip that need SDL, namely freeing its device forms and measuring a WAV
 * file, together with the AudioClip getters. ReadWavLayout fills the layout fields only after the
 * file has passed its checks, so a failed read leaves them as they were. The getters read those
 * fields and give zero or an empty name when there is no data.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/internal/AudioDevice.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace zeph::engine {

namespace detail {

ClipData::~ClipData() {
    // Only the open device's forms are still set: Shutdown releases every clip before closing.
    if (chunk) Mix_FreeChunk(chunk);
    if (music) Mix_FreeMusic(music);
}

bool ReadWavLayout(ClipData& clip) {
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(clip.file.string().c_str(), &wavFormat, &buffer, &bytes)) {
        log::Warn("Audio: cannot read '{}': {}", clip.file.string(), SDL_GetError());
        return false;
    }
    // Only the byte count is needed, and freeing here covers both returns below.
    SDL_FreeWAV(buffer);
    // 16-bit stereo gives 2 * 2 = 4 bytes a frame, so 176400 bytes are 44100 frames, or 1 s at
    // 44100 Hz.
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(wavFormat.format) / 8) * wavFormat.channels;
    if (frameBytes <= 0 || wavFormat.freq <= 0) {
        log::Warn("Audio: '{}' has no usable sample layout", clip.file.string());
        return false;
    }
    clip.frequency = wavFormat.freq;
    clip.channels = wavFormat.channels;
    clip.samples = static_cast<std::int64_t>(bytes / static_cast<Uint32>(frameBytes));
    clip.length = static_cast<double>(clip.samples) / wavFormat.freq;
    return true;
}

}  // namespace detail

namespace {
const std::string kNoName;
}

const std::string& AudioClip::Name() const {
    return data_ ? data_->name : kNoName;
}
double AudioClip::Length() const {
    return data_ ? data_->length : 0;
}
std::int64_t AudioClip::Samples() const {
    return data_ ? data_->samples : 0;
}
int AudioClip::Frequency() const {
    return data_ ? data_->frequency : 0;
}
int AudioClip::Channels() const {
    return data_ ? data_->channels : 0;
}

}  // namespace zeph::engine
