/*
 * Gives the audio tests a world in which time moves when they say so. WriteWav makes the clips
 * byte by byte, SetUp points Resources at them and starts AudioSystem in recording mode, and
 * Advance moves the clock that the recorded plays are timed by. Tests then read the records, often
 * through Last.
 */
#pragma once
// An assets folder of small WAV clips of known lengths, the recording device, and the engine clock at 0.

#include "engine/audio/AudioSystem.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace zeph::engine::testing {

namespace fs = std::filesystem;

// A 16-bit PCM WAV of `frames` sample frames of a quiet square wave.
inline void WriteWav(const fs::path& file, int rate, int channels, std::uint32_t frames) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Writes the low byte first whatever the host's byte order: 8000 is 0x1F40 and goes out as 40
    // 1F 00 00.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const std::uint32_t data = frames * static_cast<std::uint32_t>(channels) * 2;
    out.write("RIFF", 4);
    // The size of everything after this field: 4 bytes of WAVE, 24 of the format chunk, 8 of the
    // data header, then the samples. For 4000 mono frames that is 36 + 8000.
    put(36 + data, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(16, 2);
    out.write("data", 4);
    put(data, 4);
    // Counts single samples, not frames, and flips the sign each 20 of them.
    for (std::uint32_t i = 0; i < frames * static_cast<std::uint32_t>(channels); ++i)
        put(static_cast<std::uint16_t>((i / 20) % 2 ? 1000 : -1000), 2);
}

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::path(::testing::TempDir()) /
                ("audio-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left under the same test name.
        fs::remove_all(root_);
        WriteWav(root_ / "audio/se/half.wav", 8000, 1, 4000);  // 0.5 s
        WriteWav(root_ / "audio/se/tenth.wav", 8000, 1, 800);  // 0.1 s
        WriteWav(root_ / "audio/bgm/a.wav", 8000, 1, 16000);   // 2 s
        WriteWav(root_ / "audio/bgm/b.wav", 8000, 1, 24000);   // 3 s
        Resources::SetRoot(root_);
        Time::Reset();
        AudioSystem::Init(true);
    }
    void TearDown() override {
        AudioSystem::Shutdown();
        Resources::SetRoot({});
        Time::Reset();
        fs::remove_all(root_);
    }
    // Moves the clock and nothing else. A test that needs finished sounds to be noticed and closed
    // calls AudioSystem::Update afterwards.
    static void Advance(double seconds) { Time::BeginFrame(seconds); }
    // Returns a copy, or a default record if nothing was played. Later changes do not reach the
    // copy, so call it again after each step.
    static PlayRecord Last() {
        const auto records = AudioSystem::Recorded();
        return records.empty() ? PlayRecord{} : records.back();
    }

    fs::path root_;
};

}  // namespace zeph::engine::testing
