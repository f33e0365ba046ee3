/*
 * Passes the board's requests for windows and tips on to the screens. Each opener gets its window
 * through Shown and then calls that window's own Init or Open, while tips go straight to the
 * TipManager singleton. Neither service class keeps state of its own. InstallScreenServices
 * registers the templates and window openers, then hands the service objects to GameServices.
 */
#include "screens/ScreenServices.h"

#include "board/GameContext.h"
#include "board/GameServices.h"
#include "cash/UIPopBoxAd.h"
#include "engine/core/Log.h"
#include "progress/DailyRecordServices.h"
#include "progress/DataSaveManager.h"
#include "progress/DataSaveService.h"
#include "progress/UIGameSignIn.h"
#include "screens/LaterWindows.h"
#include "screens/ScreenTemplates.h"
#include "screens/TipManager.h"
#include "screens/UIGameAddBall.h"
#include "screens/UIGameFail.h"
#include "screens/UIGameMain.h"
#include "screens/UIGameWin.h"
#include "screens/UIMain.h"
#include "screens/UIManager.h"

#include <memory>
#include <string>

namespace zeph {

namespace {

// The window of type W, shown, or null with a line when there is no host (outside scene "Game") or no
// window of that type.
template <class W>
W* Shown() {
    // Looked up on every call and not kept, so a change of scene cannot leave a pointer to an old
    // host.
    UIManager* host = UIManager::Instance();
    if (!host) {
        engine::log::Warn("ScreenWindows: no window host in this scene; window not opened");
        return nullptr;
    }
    return host->GetWindow<W>(true);
}

}  // namespace

void ScreenWindows::OpenLevelScreen() {
    // The null test covers both a missing host and a missing window, so the request is then
    // dropped without touching the screen; the other openers follow the same pattern.
    if (auto* w = Shown<UIGameMain>()) w->Init();
}
void ScreenWindows::OpenGameWin() {
    if (auto* w = Shown<UIGameWin>()) w->Init();
}
void ScreenWindows::OpenGameFail() {
    if (auto* w = Shown<UIGameFail>()) w->Init();
}
void ScreenWindows::OpenHome() {
    if (auto* w = Shown<UIMain>()) w->Init();
}
void ScreenWindows::OpenAddBall() {
    if (auto* w = Shown<UIGameAddBall>()) w->Init();
}
void ScreenWindows::OpenSignIn() {
    if (auto* w = Shown<UIGameSignIn>()) w->Init();
}
bool ScreenWindows::IsPopBoxAdOpen() const {
    const UIManager* host = UIManager::Instance();
    // Asks the host directly because Shown would open the window just to answer the question.
    // Without a host the answer is false, and no warning is logged.
    return host && host->IsWindowOpen<UIPopBoxAd>();
}
void ScreenWindows::OpenPopBoxAd() {
    if (auto* w = Shown<UIPopBoxAd>()) w->Open();
}

void ScreenTips::SetRoots(engine::Transform* toastRoot, engine::Transform* ballTipRoot) {
    TipManager::Instance().SetRoots(toastRoot, ballTipRoot);
}
void ScreenTips::ShowTip(std::string_view text) {
    TipManager::Instance().ShowMessage(std::string(text));
}
void ScreenTips::ShowBallText(std::string_view text, engine::Vec3 world) {
    TipManager::Instance().ShowBallText(std::string(text), world);
}
void ScreenTips::ShowBallScore(std::string_view text, engine::Vec3 world) {
    TipManager::Instance().ShowBallScore(std::string(text), world);
}

void InstallScreenServices() {
    RegisterScreenTemplates();
    InstallCashWindows();
    InstallProgressWindows();
    InstallWebAdWindow();
    // The query is a function, not a value, so the free-prop answer follows the level in play when
    // it is asked, not the one at start-up.
    DataSaveManager::Instance().SetFreePropLevelQuery([] { return GameContext::IsFreePropLevel(); });
    GameServices::UseDataSave(std::make_shared<DataSaveService>());
    GameServices::UseSignIn(std::make_shared<SignInService>());
    GameServices::UseTasks(std::make_shared<DailyTaskService>());
    GameServices::UseWindows(std::make_shared<ScreenWindows>());
    GameServices::UseTips(std::make_shared<ScreenTips>());
}

}  // namespace zeph
