/*
 * Runs the home screen's start-up step: a log entry, then the game status becomes `other` if a
 * GameManager exists.
 */
#include "screens/LaterWindows.h"

#include "QelUtils/LogOnce.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "board/GameManager.h"
#include "board/UIlevel.h"

namespace zeph {

void UIMain::Init() {
    LogOnce("UIMain.Init", "the home screen");
    if (GameManager* manager = GameManager::Instance()) manager->SetGameStatus(GameStatus::other);
}

}  // namespace zeph
