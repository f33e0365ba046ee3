#pragma once
// WindowRecorder: the stand-in window host and tip manager. It records what was opened and shown, in
// order, and keeps the effects the board relies on: the level screen starts the level (through the
// scene's LevelScreenStandIn when there is one), the home screen sets the status `other`, and the
// add-balls offer can be accepted (GameData::AddBall) or refused (status `gameover`).

#include "board/GameWindows.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace zeph {

class WindowRecorder : public IGameWindows, public IGameTips {
  public:
    void OpenLevelScreen() override;
    void OpenGameWin() override { Note("UIGameWin"); }
    void OpenGameFail() override { Note("UIGameFail"); }
    void OpenHome() override;
    void OpenAddBall() override;
    void OpenSignIn() override { Note("UIGameSignIn"); }
    [[nodiscard]] bool IsPopBoxAdOpen() const override { return popBoxAdOpen; }
    void OpenPopBoxAd() override;

    void SetRoots(engine::Transform* toastRoot, engine::Transform* ballTipRoot) override;
    void ShowTip(std::string_view text) override { tips.emplace_back(text); }
    void ShowBallText(std::string_view text, engine::Vec3) override { ballTexts.emplace_back(text); }
    void ShowBallScore(std::string_view text, engine::Vec3) override { ballScores.emplace_back(text); }

    // The add-balls window's two ways out; false when it is not open.
    bool AcceptAddBall();
    bool RefuseAddBall();
    void ClosePopBoxAd() { popBoxAdOpen = false; }

    // How many times a window was opened.
    [[nodiscard]] int Opened(std::string_view window) const;

    std::vector<std::string> opened;  // window names in opening order
    std::vector<std::string> tips;
    std::vector<std::string> ballTexts;
    std::vector<std::string> ballScores;
    bool addBallOpen = false;
    bool popBoxAdOpen = false;
    engine::Handle<engine::Transform> toastRoot;
    engine::Handle<engine::Transform> ballTipRoot;

  private:
    void Note(std::string_view window);
};

}  // namespace zeph
