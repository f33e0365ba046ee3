#pragma once
// What the board and the game flow use of the window host, its windows and the floating tips, as
// interfaces. The screens subsystem implements them over UIManager.GetWindow<T>(true) and each window's
// Init; until it is wired in, WindowRecorder stands in (GameServices).

#include "engine/core/Math.h"

#include <string_view>

namespace zeph::engine {
class Transform;
}

namespace zeph {

class IGameWindows {
  public:
    virtual ~IGameWindows() = default;
    // The level screen (UIGameMain): opens and starts the level in play (GameFlowControl::StartLevel).
    virtual void OpenLevelScreen() = 0;
    // The level-won window (UIGameWin); it saves again with SaveData(false) and reads GetStarNum.
    virtual void OpenGameWin() = 0;
    // The level-failed window (UIGameFail).
    virtual void OpenGameFail() = 0;
    // The home screen (UIMain); opening it sets the game status `other`.
    virtual void OpenHome() = 0;
    // The add-balls offer (UIGameAddBall); accepting ends in GameData::AddBall, refusing sets `gameover`.
    virtual void OpenAddBall() = 0;
    // The seven-day sign-in window (UIGameSignIn).
    virtual void OpenSignIn() = 0;
    // The box-ad window (UIPopBoxAd): whether it is open, and opening it.
    [[nodiscard]] virtual bool IsPopBoxAdOpen() const = 0;
    virtual void OpenPopBoxAd() = 0;
};

class IGameTips {
  public:
    virtual ~IGameTips() = default;
    // The parents of toast messages and of the tips over balls.
    virtual void SetRoots(engine::Transform* toastRoot, engine::Transform* ballTipRoot) = 0;
    // A toast message.
    virtual void ShowTip(std::string_view text) = 0;
    // A pooled "UIBallStrTip" at the screen point of a world position.
    virtual void ShowBallText(std::string_view text, engine::Vec3 world) = 0;
    // A pooled "UIBallTip" at the screen point of a world position.
    virtual void ShowBallScore(std::string_view text, engine::Vec3 world) = 0;
};

}  // namespace zeph
