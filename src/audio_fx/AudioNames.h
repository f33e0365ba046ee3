/*
 * Holds compile-time clip names in two independent sets, each with named constants for callers and
 * an All array for access by slot. The names carry no folder or extension: AudioManager adds the
 * folder, so a name has to match the clip's resource name exactly. The views point to string
 * literals and stay valid for the whole run.
 */
#pragma once
// The game's clip names: AudioNames in its slot order (music, the screens' and the board's sounds) and
// GameSoundNames, the second set's table, also in slot order. Callers pass these to AudioManager; two
// entries are prefixes that callers complete with a star number.

#include <array>
#include <string_view>

namespace zeph {

struct AudioNames {
    // The folder depends on the method called: PlayBGM turns this into "audio/bgm/gamebgm", while
    // Play would look for "audio/se/gamebgm".
    static constexpr std::string_view gamebgm = "gamebgm";
    static constexpr std::string_view homebgm = "homebgm";
    static constexpr std::string_view Click = "Click";
    static constexpr std::string_view flash = "flash";
    static constexpr std::string_view exchange = "exchange";
    static constexpr std::string_view ballfall = "ballfall";
    static constexpr std::string_view ballremove = "ballremove";
    static constexpr std::string_view shootball = "shootball";
    // AudioManager's cooldownTable holds this same text as its key. Changing it here alone would
    // end the 0.1 second replay limit for the clip.
    static constexpr std::string_view bomb = "bomb";
    static constexpr std::string_view colouring = "colouring";
    static constexpr std::string_view laser = "laser";
    static constexpr std::string_view arrows = "arrows";
    static constexpr std::string_view strikeball = "strikeball";
    static constexpr std::string_view gamewin = "gamewin";
    static constexpr std::string_view gamefail = "gamefail";
    static constexpr std::string_view flyitem = "flyitem";
    // Prefixes: the star number follows ("game_star_show1").
    static constexpr std::string_view game_star_show = "game_star_show";
    // With star 2 the full name is "clearing_star_show2", loaded from
    // "audio/se/clearing_star_show2".
    static constexpr std::string_view clearing_star_show = "clearing_star_show";
    static constexpr std::string_view win_emg = "win_emg";
    static constexpr std::string_view receive_prop = "receive_prop";
    static constexpr std::string_view receive_reward = "receive_reward";

    // The position is the slot number: All[0] is gamebgm and All[8] is bomb. A new name needs both
    // a constant and an entry, and the size must grow with it: too many entries do not compile,
    // while too few leave empty names at the end. Slots 16 and 17 are the prefixes, which name no
    // complete clip by themselves.
    static constexpr std::array<std::string_view, 21> All{
        gamebgm,    homebgm,      Click,         flash,     exchange,       ballfall,
        ballremove, shootball,    bomb,          colouring, laser,          arrows,
        strikeball, gamewin,      gamefail,      flyitem,   game_star_show, clearing_star_show,
        win_emg,    receive_prop, receive_reward};
};

// Slots start again at 0 here, so a slot number means nothing without its set: slot 0 is "game" in
// this one and "gamebgm" in AudioNames.
struct GameSoundNames {
    static constexpr std::string_view game = "game";
    static constexpr std::string_view button = "button";
    static constexpr std::string_view colliderWall = "colliderWall";
    static constexpr std::string_view colliderBall = "colliderBall";
    static constexpr std::string_view drop = "drop";
    static constexpr std::string_view eliminate_0 = "eliminate_0";
    static constexpr std::string_view eliminate_1 = "eliminate_1";
    static constexpr std::string_view prop_coinBall = "prop_coinBall";
    static constexpr std::string_view prop_eliminate = "prop_eliminate";
    static constexpr std::string_view prop_vibrate = "prop_vibrate";
    static constexpr std::string_view prop_rainball = "prop_rainball";
    static constexpr std::string_view prop_bombball = "prop_bombball";
    // The combo names count from 1 and fill slots 12 to 19, so combo n sits at All[11 + n]; combo
    // 3 is All[14]. Inserting a name before them shifts that offset.
    static constexpr std::string_view Sfx_Combo_1 = "Sfx_Combo_1";
    static constexpr std::string_view Sfx_Combo_2 = "Sfx_Combo_2";
    static constexpr std::string_view Sfx_Combo_3 = "Sfx_Combo_3";
    static constexpr std::string_view Sfx_Combo_4 = "Sfx_Combo_4";
    static constexpr std::string_view Sfx_Combo_5 = "Sfx_Combo_5";
    static constexpr std::string_view Sfx_Combo_6 = "Sfx_Combo_6";
    static constexpr std::string_view Sfx_Combo_7 = "Sfx_Combo_7";
    static constexpr std::string_view Sfx_Combo_8 = "Sfx_Combo_8";

    // Keep the order when editing, since each entry's index is its slot.
    static constexpr std::array<std::string_view, 20> All{
        game,          button,         colliderWall, colliderBall,  drop,          eliminate_0, eliminate_1,
        prop_coinBall, prop_eliminate, prop_vibrate, prop_rainball, prop_bombball, Sfx_Combo_1, Sfx_Combo_2,
        Sfx_Combo_3,   Sfx_Combo_4,    Sfx_Combo_5,  Sfx_Combo_6,   Sfx_Combo_7,   Sfx_Combo_8};
};

}  // namespace zeph
