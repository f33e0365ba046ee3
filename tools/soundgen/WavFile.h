#pragma once
// Writes 16-bit PCM mono WAV files, the one format the sound generator makes.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zeph::tools {

// False when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, int rate, const std::vector<std::int16_t>& samples);

}  // namespace zeph::tools
