#pragma once
// The screens' side of the board's services: the windows the board opens and the tips it shows, over the
// window host and TipManager. InstallScreenServices puts them, the saved progress and the daily records
// (sign-in and tasks) in place of the board's stand-ins; the program calls it once at start-up.

#include "board/GameWindows.h"

namespace zeph {

class ScreenWindows final : public IGameWindows {
  public:
    void OpenLevelScreen() override;
    void OpenGameWin() override;
    void OpenGameFail() override;
    void OpenHome() override;
    void OpenAddBall() override;
    void OpenSignIn() override;
    [[nodiscard]] bool IsPopBoxAdOpen() const override;
    void OpenPopBoxAd() override;
};

class ScreenTips final : public IGameTips {
  public:
    void SetRoots(engine::Transform* toastRoot, engine::Transform* ballTipRoot) override;
    void ShowTip(std::string_view text) override;
    void ShowBallText(std::string_view text, engine::Vec3 world) override;
    void ShowBallScore(std::string_view text, engine::Vec3 world) override;
};

void InstallScreenServices();

}  // namespace zeph
