#include "screens/LaterWindows.h"

#include "QelUtils/LogOnce.h"
#include "board/GameManager.h"

namespace zeph {

void UIGameSetting::Init() {
    LogOnce("UIGameSetting.Init", "the game settings window");
    gameObject()->SetActive(false);
}

void UIUserSetting::Init() {
    LogOnce("UIUserSetting.Init", "the user settings window");
    gameObject()->SetActive(false);
}

void UIMain::Init() {
    LogOnce("UIMain.Init", "the home screen");
    if (GameManager* manager = GameManager::Instance()) manager->SetGameStatus(GameStatus::other);
}

void UIPopBoxAd::Open() {
    LogOnce("UIPopBoxAd.Open", "the ad box");
    gameObject()->SetActive(false);
}

}  // namespace zeph
