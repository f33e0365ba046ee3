// Every clip the game plays by name is shipped under assets/audio/ with the length callers time it by.

#include "AudioFxFixture.h"
#include "audio_fx/AudioNames.h"

#include <map>

namespace zeph::testing {
namespace {

using engine::AudioSystem;

// Name under audio/ → length in seconds. The star, combo and literal names are the ones the screens
// and the board build ("game_star_show" + star, "combo_" + banner index).
const std::map<std::string, double>& Clips() {
    static const std::map<std::string, double> clips{
        {"bgm/gamebgm", 12.8},
        {"bgm/homebgm", 17.142857},
        {"se/Click", 0.08},
        {"se/flash", 0.45},
        {"se/exchange", 0.25},
        {"se/ballfall", 0.2},
        {"se/ballremove", 0.3},
        {"se/shootball", 0.22},
        {"se/bomb", 0.7},
        {"se/colouring", 0.5},
        {"se/laser", 0.5},
        {"se/arrows", 0.4},
        {"se/strikeball", 0.12},
        {"se/gamewin", 1.6},
        {"se/gamefail", 1.6},
        {"se/flyitem", 0.5},
        {"se/game_star_show0", 0.5},
        {"se/game_star_show1", 0.5},
        {"se/game_star_show2", 0.5},
        {"se/clearing_star_show0", 0.6},
        {"se/clearing_star_show1", 0.6},
        {"se/clearing_star_show2", 0.6},
        {"se/win_emg", 1.0},
        {"se/receive_prop", 0.6},
        {"se/receive_reward", 0.9},
        {"se/combo_0", 0.7},
        {"se/combo_1", 0.7},
        {"se/combo_2", 0.7},
        {"se/combo_3", 0.7},
        {"se/Congratulations", 1.4},
        {"se/openBox", 0.6},
        {"se/button", 0.1},
        {"se/level_win", 1.5},
        {"se/CoinFly", 0.8},
        {"se/MoneyFly", 0.8},
        {"se/game", 1.2},
        {"se/colliderWall", 0.1},
        {"se/colliderBall", 0.12},
        {"se/drop", 0.25},
        {"se/eliminate_0", 0.3},
        {"se/eliminate_1", 0.35},
        {"se/prop_coinBall", 0.5},
        {"se/prop_eliminate", 0.5},
        {"se/prop_vibrate", 0.5},
        {"se/prop_rainball", 0.8},
        {"se/prop_bombball", 0.7},
        {"se/Sfx_Combo_1", 0.5},
        {"se/Sfx_Combo_2", 0.5},
        {"se/Sfx_Combo_3", 0.5},
        {"se/Sfx_Combo_4", 0.5},
        {"se/Sfx_Combo_5", 0.5},
        {"se/Sfx_Combo_6", 0.5},
        {"se/Sfx_Combo_7", 0.5},
        {"se/Sfx_Combo_8", 0.5},
    };
    return clips;
}

class ShippedClipsTest : public AudioFxFixture {};

TEST_F(ShippedClipsTest, EveryClipExistsWithItsKnownLength) {
    for (const auto& [name, length] : Clips()) {
        SCOPED_TRACE(name);
        const engine::AudioClip clip = AudioSystem::LoadClip("audio/" + name);
        ASSERT_TRUE(clip.IsValid());
        EXPECT_NEAR(clip.Length(), length, 1.0 / clip.Frequency());
        EXPECT_EQ(clip.Frequency(), 22050);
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
