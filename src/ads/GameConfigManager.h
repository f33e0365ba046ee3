#pragma once
// GameConfigManager: ad-pacing questions answered from the server's game parameters (the facade's
// `gameConfigParam`, absent unless something sets it), with the parameters' defaults while they are
// absent. Nothing in the game asks it yet.

#include "QelUtils/DateTime.h"
#include "online/records/GameConfigParam.h"

#include <functional>
#include <optional>

namespace zeph {

class GameConfigManager {
  public:
    // The instance made last (made on first use).
    static GameConfigManager& I();

    bool isOpenBoxTime = false;
    // Today's local midnight when made.
    DateTime lastVideoTime;
    // Where the parameters come from; none by default.
    static inline std::optional<zeph::GameConfigParam> gameConfigParam;
    // The local clock (tests replace it).
    static inline std::function<DateTime()> now = [] { return DateTime::Now(); };

    [[nodiscard]] std::optional<zeph::GameConfigParam> GameConfigParam() const { return gameConfigParam; }
    // True when the parameters are present.
    [[nodiscard]] bool HasGameConfigParam() const { return gameConfigParam.has_value(); }
    // The name the pacing rules use for HasGameConfigParam: it answers true when they are present.
    [[nodiscard]] bool GameConfigParamIsNull() const { return HasGameConfigParam(); }
    [[nodiscard]] int GetGameHbNum() const;
    [[nodiscard]] bool IsShowFullScree_gameRedPacket() const;
    void ResetTime();
    // True once the time since the last counted video, whole days left out, reaches the parameters'
    // video time limit.
    [[nodiscard]] bool ShowPassLvPopUp() const;

    GameConfigManager();
};

}  // namespace zeph
