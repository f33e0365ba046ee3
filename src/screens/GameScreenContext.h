#pragma once
// GameScreenContext: the holder that the outer frame of the game screen fills when it is created: the
// screen's root container and the sound-name lists and number tables that the screens carry. Nothing
// reads the lists and tables back.

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <array>
#include <string_view>
#include <vector>

namespace zeph {

class GameScreenContext {
  public:
    [[nodiscard]] static GameScreenContext& Instance();

    engine::Handle<engine::Transform> gameMainRoot;
    // Two of the game's sound names and eight more.
    std::array<std::string_view, 2> soundNames{"button", "Click"};
    std::array<std::string_view, 8> moreSoundNames{
        "exchange",     "gamewin",        "gamefail",        "win_emg",
        "receive_prop", "receive_reward", "game_star_show1", "clearing_star_show0"};
    static const std::array<int, 51> kNumbers;
    static const std::array<std::vector<int>, 4> kSequences;
};

}  // namespace zeph
