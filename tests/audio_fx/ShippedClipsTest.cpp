// Every clip the game plays by name is shipped under assets/audio/, decodes, and sounds as a player
// would expect: not silent, not cut off while still sounding, and music long enough to loop under a level.

#include "AudioFxFixture.h"
#include "audio_fx/AudioNames.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>

namespace zeph::testing {
namespace {

using engine::AudioSystem;

// Names under audio/. The star, combo and literal names are the ones the screens and the board build
// ("game_star_show" + star, "combo_" + banner index).
const std::set<std::string>& Clips() {
    static const std::set<std::string> clips{
        "bgm/gamebgm",
        "bgm/homebgm",
        "se/Click",
        "se/flash",
        "se/exchange",
        "se/ballfall",
        "se/ballremove",
        "se/shootball",
        "se/bomb",
        "se/colouring",
        "se/laser",
        "se/arrows",
        "se/strikeball",
        "se/gamewin",
        "se/gamefail",
        "se/flyitem",
        "se/game_star_show0",
        "se/game_star_show1",
        "se/game_star_show2",
        "se/clearing_star_show0",
        "se/clearing_star_show1",
        "se/clearing_star_show2",
        "se/win_emg",
        "se/receive_prop",
        "se/receive_reward",
        "se/combo_0",
        "se/combo_1",
        "se/combo_2",
        "se/combo_3",
        "se/Congratulations",
        "se/openBox",
        "se/button",
        "se/level_win",
        "se/CoinFly",
        "se/MoneyFly",
        "se/game",
        "se/colliderWall",
        "se/colliderBall",
        "se/drop",
        "se/eliminate_0",
        "se/eliminate_1",
        "se/prop_coinBall",
        "se/prop_eliminate",
        "se/prop_vibrate",
        "se/prop_rainball",
        "se/prop_bombball",
        "se/Sfx_Combo_1",
        "se/Sfx_Combo_2",
        "se/Sfx_Combo_3",
        "se/Sfx_Combo_4",
        "se/Sfx_Combo_5",
        "se/Sfx_Combo_6",
        "se/Sfx_Combo_7",
        "se/Sfx_Combo_8",
    };
    return clips;
}

class ShippedClipsTest : public AudioFxFixture {};

// The decoded 16-bit samples of a shipped clip, as the player's device would get them.
struct Decoded {
    std::vector<std::int16_t> samples;  // interleaved
    int rate = 0;
    int channels = 0;
};

Decoded Decode(const std::string& name) {
    Decoded out;
    const std::string file = std::string(ZEPH_SOURCE_DIR) + "/assets/audio/" + name + ".wav";
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(file.c_str(), &wav, &buffer, &bytes) == nullptr) return out;
    if (wav.format == AUDIO_S16LSB) {
        const auto* first = reinterpret_cast<const std::int16_t*>(buffer);
        out.samples.assign(first, first + bytes / 2);
        out.rate = wav.freq;
        out.channels = wav.channels;
    }
    SDL_FreeWAV(buffer);
    return out;
}

int Peak(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST_F(ShippedClipsTest, EveryClipLoadsDecodesAndIsNeitherSilentNorCut) {
    for (const std::string& name : Clips()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(AudioSystem::LoadClip("audio/" + name).IsValid());
        const Decoded clip = Decode(name);
        ASSERT_GT(clip.rate, 0) << "not 16-bit PCM the device can play";
        const std::span<const std::int16_t> all(clip.samples);
        const int peak = Peak(all);
        // Louder than -20 dBFS somewhere: a player hears it over the music.
        EXPECT_GT(peak, 3276) << "silent";
        if (peak == 0) continue;
        const auto tail = static_cast<std::size_t>(clip.rate / 100 * clip.channels);  // the last 10 ms
        ASSERT_GT(all.size(), tail);
        const double seconds = static_cast<double>(all.size()) / clip.channels / clip.rate;
        if (name.starts_with("bgm/")) {
            // Music loops under a whole level: a short loop is heard repeating.
            EXPECT_GE(seconds, 8.0);
        } else {
            // An effect dies away before its last sample; one that ends loud was cut off mid-sound
            // and clicks.
            EXPECT_LT(Peak(all.last(tail)), peak / 10) << "ends while still sounding";
            EXPECT_GE(seconds, 0.05);
        }
    }
}

TEST_F(ShippedClipsTest, BothNameTablesAreCovered) {
    const auto covered = [](const std::string& path) { return Clips().contains(path); };
    for (std::string_view name : AudioNames::All) {
        SCOPED_TRACE(std::string(name));
        if (name == AudioNames::game_star_show || name == AudioNames::clearing_star_show) {
            for (int star = 0; star < 3; ++star)
                EXPECT_TRUE(covered("se/" + std::string(name) + std::to_string(star)));
        } else if (name == AudioNames::gamebgm || name == AudioNames::homebgm) {
            EXPECT_TRUE(covered("bgm/" + std::string(name)));
        } else {
            EXPECT_TRUE(covered("se/" + std::string(name)));
        }
    }
    for (std::string_view name : GameSoundNames::All) EXPECT_TRUE(covered("se/" + std::string(name))) << name;
}

}  // namespace
}  // namespace zeph::testing
