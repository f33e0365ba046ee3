/*
 * Runs the outer buttons of the game screen and a separate prop button, and asks the stores to
 * save as frames pass. A click on the outer frame arrives in OnBtnClick, which picks by the
 * clicked object's name between opening a window and starting a rewarded video. Videos run as
 * tasks that the click handlers start without awaiting, so any reward is applied later, inside the
 * task. Both components listen to their event only while enabled, and read the current state once
 * in Start.
 */
#include "screens/ZephUIGameMain.h"

#include "QelUI/ButtonClickBinder.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "ads/EarningIdleTimer.h"
#include "ads/GameAdControl.h"
#include "ads/PassLvAdManager.h"
#include "audio_fx/AudioManager.h"
#include "board/GameManager.h"
#include "cash/UIPopProductReferral.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "progress/PropSaveManager.h"
#include "screens/GameScreenContext.h"
#include "screens/LaterWindows.h"
#include "screens/UIManager.h"
#include "screens/UIUserSetting.h"

#include <string>

namespace zeph {
namespace Zeph {

namespace {

engine::Task<> FrameBoxVideo() {
    const bool watched = co_await GameAdControl::ShowRewardAsync(true);
    // An unfinished video leaves the count as it was.
    if (watched) PassLvAdManager::SetNotShowAdCount(0);
}

}  // namespace

void UIGameMain::Awake() {
    // Published in Awake so that it is already set when Start launches the game.
    GameScreenContext::Instance().gameMainRoot = trsGameMainRoot;
}

void UIGameMain::Start() {
    if (GameManager* manager = GameManager::Instance()) manager->StartGame();
    ButtonClickBinder::Bind(transform());
    const OSGameManager* session = OSGameManager::I();
    // The event reports only later changes, so the first state is read here; without a session the
    // box stays hidden.
    RefreshProp_Box(session && session->isDsaSw);
}

void UIGameMain::OnEnable() {
    GlobalEvent::AddListener(GameEvents::OnRefreshProp_Box, this, &UIGameMain::RefreshProp_Box);
}

void UIGameMain::OnDisable() {
    GlobalEvent::RemoveListener(GameEvents::OnRefreshProp_Box, this, &UIGameMain::RefreshProp_Box);
}

void UIGameMain::Update() {
    PropSaveManager::Instance().SaveIfDirty();
    EarningIdleTimer::Tick();
    OSDataManager::Instance().SaveIfDirty();
}

void UIGameMain::OnBtnClick(const engine::MessageArg& arg) {
    AudioManager::Instance().Play("button");
    const std::string_view name = UIManager::ClickedName(arg);
    UIManager* host = UIManager::Instance();
    if (name == "btnSet") {
        // A missing UIManager or a window that fails to open ends the click quietly, with only the
        // sound played.
        if (UIUserSetting* settings = host ? host->OpenWindow<UIUserSetting>(true) : nullptr)
            settings->Init();
    } else if (name == "box") {
        WatchRewardAd();
    } else if (name == "btnMoreGame") {
        ProductReferral();
    }
}

void UIGameMain::RefreshProp_Box(bool show) {
    if (box) box->SetActive(show);
}

void UIGameMain::Close() {
    gameObject()->SetActive(false);
}

void UIGameMain::WatchRewardAd() {
    FrameBoxVideo().Forget(gameObject()->Watch());
}

void UIGameMain::ProductReferral() {
    UIManager* host = UIManager::Instance();
    if (UIPopProductReferral* list = host ? host->OpenWindow<UIPopProductReferral>(true) : nullptr)
        list->Init().Forget(list->gameObject()->Watch());
}

}  // namespace Zeph

namespace {

// What a completed video of the prop button grants: the button's own prop, one, in the store it
// shows, so the press is not for nothing.
engine::Task<> PropVideo(PropType type) {
    // The type was passed by value, so the grant matches the button as it was when pressed.
    const bool watched = co_await GameAdControl::ShowRewardAsync(true);
    if (watched) PropSaveManager::Instance().Add(type, 1, true);
}

}  // namespace

void PropBtn::Start() {
    RefreshCount();
}

void PropBtn::OnEnable() {
    GlobalEvent::AddListener(GameEvents::PropData_Dirty, this, &PropBtn::RefreshCount);
}

void PropBtn::OnDisable() {
    GlobalEvent::RemoveListener(GameEvents::PropData_Dirty, this, &PropBtn::RefreshCount);
}

void PropBtn::RefreshCount() {
    const int count = PropSaveManager::Instance().GetCount(e_PropType);
    // With 0 props the label reads "+" and the switch goes to 1; with 3 it reads "3" and the
    // switch goes to 0.
    if (engine::Text* num = propNum.Get()) num->text = count == 0 ? "+" : std::to_string(count);
    if (UISwitchChild* missing = propSwitch.Get()) missing->SetIndex(count <= 0 ? 1 : 0);
}

void PropBtn::PropClick() {
    // A video is offered only when the prop has run out; with one in stock the press just plays
    // the sound.
    if (!PropSaveManager::Instance().HasProp(e_PropType)) PropVideo(e_PropType).Forget(gameObject()->Watch());
    AudioManager::Instance().Play("Click");
}

}  // namespace zeph
