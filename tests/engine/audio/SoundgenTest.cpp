// The sound generator, run as the program that `tools/soundgen/generate` runs: each gallery clip has its
// documented length and format, sits below full scale without a DC offset, the music loop joins at
// silence, output is byte-for-byte repeatable, and the committed clips are the generator's current output.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Wav {
    int rate = 0;
    int channels = 0;
    SDL_AudioFormat format = 0;
    std::vector<std::int16_t> samples;
};

bool Load(const fs::path& file, Wav& wav) {
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wavFormat, &buffer, &bytes)) return false;
    wav.rate = wavFormat.freq;
    wav.channels = wavFormat.channels;
    wav.format = wavFormat.format;
    wav.samples.resize(bytes / 2);
    std::copy_n(buffer, bytes - bytes % 2, reinterpret_cast<Uint8*>(wav.samples.data()));
    SDL_FreeWAV(buffer);
    return true;
}

std::vector<char> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The engine gallery's set, with the lengths that callers may rely on.
struct Clip {
    const char* name;
    int rate;
    double seconds;
    bool loop;
};
const Clip kGallery[] = {
    {"se/click", 44100, 0.06, false},  {"se/pop", 44100, 0.15, false}, {"se/coin", 44100, 0.35, false},
    {"se/whoosh", 44100, 0.4, false},  {"se/win", 44100, 1.2, false},  {"se/lose", 44100, 1.2, false},
    {"bgm/loop_a", 22050, 12.0, true},
};

class SoundgenTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // One folder per process: ctest runs each test in its own, maybe side by side.
        out_ = new fs::path(fs::path(::testing::TempDir()) / ("soundgen-" + std::to_string(getpid())));
        fs::remove_all(*out_);
        for (const char* run : {"first", "second"}) {
            const std::string command =
                std::string("\"") + ZEPH_SOUNDGEN + "\" \"" + (*out_ / run).string() + "\"";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
        }
    }
    static void TearDownTestSuite() {
        fs::remove_all(*out_);
        delete out_;
    }
    static fs::path File(const char* run, const char* name) {
        return *out_ / run / (std::string(name) + ".wav");
    }

    static fs::path* out_;
};

fs::path* SoundgenTest::out_ = nullptr;

TEST_F(SoundgenTest, EachClipHasItsLengthAndFormatAndIsClean) {
    for (const Clip& c : kGallery) {
        SCOPED_TRACE(c.name);
        Wav wav;
        ASSERT_TRUE(Load(File("first", c.name), wav)) << SDL_GetError();
        EXPECT_EQ(wav.rate, c.rate);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.format, AUDIO_S16LSB);
        const double expected = c.seconds * c.rate;
        EXPECT_NEAR(static_cast<double>(wav.samples.size()), expected, 1.0);
        ASSERT_FALSE(wav.samples.empty());

        int peak = 0;
        double sum = 0;
        for (std::int16_t s : wav.samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            sum += s;
        }
        EXPECT_LT(peak, 32767 * 0.95) << "too close to full scale";
        EXPECT_GT(peak, 32767 * 0.25) << "hardly audible";
        EXPECT_LT(std::abs(sum / static_cast<double>(wav.samples.size())), 32767 * 0.002) << "DC offset";
        // Every clip starts from silence, so none clicks on; the loop must also end there to join.
        EXPECT_LE(std::abs(wav.samples.front()), 32);
        if (c.loop) {
            EXPECT_LE(std::abs(wav.samples.back()), 32);
        }
    }
}

TEST_F(SoundgenTest, TwoRunsWriteTheSameBytes) {
    for (const Clip& c : kGallery) {
        SCOPED_TRACE(c.name);
        const std::vector<char> first = Bytes(File("first", c.name));
        ASSERT_FALSE(first.empty());
        EXPECT_TRUE(first == Bytes(File("second", c.name)));
    }
}

// Within one step of the last bit, so that another compiler's rounding does not fail the build.
TEST_F(SoundgenTest, CommittedClipsAreTheGeneratorsOutput) {
    const fs::path committed = fs::path(ZEPH_SOURCE_DIR) / "assets/audio";
    for (const Clip& c : kGallery) {
        SCOPED_TRACE(c.name);
        Wav fresh;
        Wav kept;
        ASSERT_TRUE(Load(File("first", c.name), fresh));
        ASSERT_TRUE(Load(committed / (std::string(c.name) + ".wav"), kept)) << "run tools/soundgen/generate";
        ASSERT_EQ(kept.samples.size(), fresh.samples.size()) << "run tools/soundgen/generate";
        int worst = 0;
        for (std::size_t i = 0; i < kept.samples.size(); ++i)
            worst = std::max(worst, std::abs(kept.samples[i] - fresh.samples[i]));
        EXPECT_LE(worst, 1) << "run tools/soundgen/generate";
    }
}

TEST(Soundgen, RefusesAMissingArgumentAndAnUnwritableFolder) {
    EXPECT_NE(std::system((std::string("\"") + ZEPH_SOUNDGEN + "\" 2>/dev/null").c_str()), 0);
    const fs::path blocker =
        fs::path(::testing::TempDir()) / ("soundgen-blocker-" + std::to_string(getpid()));
    std::ofstream(blocker) << "a file where a folder should be";
    EXPECT_NE(
        std::system(
            (std::string("\"") + ZEPH_SOUNDGEN + "\" \"" + blocker.string() + "\" 2>/dev/null").c_str()),
        0);
    fs::remove(blocker);
}

}  // namespace
