#include "screens/LaterWindows.h"

#include "QelUtils/LogOnce.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "board/GameManager.h"
#include "board/UIlevel.h"

namespace zeph {

void UIGameSetting::Init() {
    gameObject()->SetActive(false);
    // During a try-play the window's map button goes back to the editor; until the window is built,
    // opening it does.
    if (UIlevel::TryPlayFlag) {
        GlobalEvent::Dispatcher(GameEvents::ShowEditor);
        return;
    }
    LogOnce("UIGameSetting.Init", "the game settings window");
}

void UIUserSetting::Init() {
    LogOnce("UIUserSetting.Init", "the user settings window");
    gameObject()->SetActive(false);
}

void UIMain::Init() {
    LogOnce("UIMain.Init", "the home screen");
    if (GameManager* manager = GameManager::Instance()) manager->SetGameStatus(GameStatus::other);
}

}  // namespace zeph
