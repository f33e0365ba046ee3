#pragma once
// Private to engine/audio: what an AudioSource asks of the audio system, by source id.

#include "engine/audio/AudioSource.h"

#include <cstdint>

namespace zeph::engine::detail {

std::uint32_t NewSourceId();
void SourcePlay(std::uint32_t source, const AudioSourceDef& def);
void SourcePlayOneShot(std::uint32_t source, const AudioSourceDef& def, const AudioClip& clip, float scale);
void SourceStop(std::uint32_t source);
void SourcePause(std::uint32_t source);
void SourceSetGain(std::uint32_t source, float volume, bool mute);
[[nodiscard]] bool SourcePlaying(std::uint32_t source);
[[nodiscard]] bool SourcePaused(std::uint32_t source);
[[nodiscard]] double SourceTime(std::uint32_t source);

}  // namespace zeph::engine::detail
