// The fail, add-balls, add-prop and replay windows.

#include "QelUI/ButtonClickBinder.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "ads/GameAdControl.h"
#include "audio_fx/AudioManager.h"
#include "board/GameData.h"
#include "board/GameManager.h"
#include "device_analytics/ThinkingAnalyticsManager.h"
#include "engine/core/Log.h"
#include "i18n/I18N.h"
#include "i18n/TextKeys.h"
#include "online/OSGameManager.h"
#include "progress/DataSaveManager.h"
#include "screens/StarReveal.h"
#include "screens/UIGameAddBall.h"
#include "screens/UIGameAddProp.h"
#include "screens/UIGameFail.h"
#include "screens/UIGameMain.h"
#include "screens/UIGameOver.h"
#include "screens/UIManager.h"

#include <string>

namespace zeph {

namespace {

// An empty or expired handle is skipped, so a window without an animation stays as it is.
void PopOut(const engine::Handle<UIPopAnimate>& pop) {
    if (UIPopAnimate* p = pop.Get()) p->PopEnd();
}

}  // namespace

// ---- fail

void UIGameFail::Start() {
    UIManager::AddBtnListener(transform());
}

void UIGameFail::Init() {
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    AudioManager::Instance().Play("gamefail");
    // mLv counts from 0 and the player sees levels from 1, so mLv 0 reads as level 1.
    if (engine::Text* title = LvText.Get())
        title->text =
            I18N::Instance().GetValue(text_keys::level_key, {std::to_string(GameData::I().mLv + 1)}, "");
    // The stars are hidden first because the window can be shown again with those of the last
    // level still on. The reveal then runs on its own, tied to the life of this object.
    HideStars(starRoot.Get());
    StarReveal(starRoot, starpsRoot, GameData::I().GetStarNum()).Forget(gameObject()->Watch());
}

void UIGameFail::OnBtnClick(const engine::MessageArg& arg) {
    const std::string_view name = UIManager::ClickedName(arg);
    if (name == "mapBtn") {
        GlobalEvent::Dispatcher(GameEvents::Game_Map);
        PopOut(pop);
    } else if (name == "againBtn") {
        GlobalEvent::Dispatcher(GameEvents::Game_Start);
        PopOut(pop);
    }
    // Reached for each click, also for a name that no branch handles.
    AudioManager::Instance().Play("Click");
}

// ---- add balls

void UIGameAddBall::Start() {
    UIManager::AddBtnListener(transform());
}

void UIGameAddBall::Init() {
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    const GameData& data = GameData::I();
    if (engine::Text* a = advText_1.Get()) a->text = I18N::Instance().GetValue(text_keys::receive, {}, "");
    if (engine::Text* b = advText_2.Get())
        b->text = I18N::Instance().GetValue(text_keys::surplus, {std::to_string(data.mBadv_addball_num)}, "");
    if (ThinkingAnalyticsManager* ta = ThinkingAnalyticsManager::I())
        ta->TrackButton_showEvent("REWARDED_VIDEO", "加Brellum_加Brellum奖励", "加Brellum",
                                  OSGameManager::placement_idRewardAd());
    if (engine::Text* reward = rewardNumTxt.Get()) reward->text = "+" + std::to_string(GameData::addBallNum);
}

void UIGameAddBall::OnBtnClick(const engine::MessageArg& arg) {
    const std::string_view name = UIManager::ClickedName(arg);
    if (name == "closeBtn") {
        // Closing gives up the level. The status is set here and not only shown, because
        // RewardVideo reads it: a video that ends after this adds no balls.
        if (GameManager* manager = GameManager::Instance()) manager->SetGameStatus(GameStatus::gameover);
        PopOut(pop);
    } else if (name == "advBtn") {
        AudioManager::Instance().Play("receive_prop");
        WatchRewardAd();
    }
    AudioManager::Instance().Play("Click");
}

void UIGameAddBall::WatchRewardAd() {
    // One video at a time: a second tap while the first runs would otherwise start another reward
    // for the same offer.
    if (videoInFlight) {
        engine::log::Info("UIGameAddBall: a rewarded video is already running");
        return;
    }
    RewardVideo().Forget(gameObject()->Watch());
}

engine::Task<> UIGameAddBall::RewardVideo() {
    // Lives as long as the coroutine, so each early co_return below ends it too.
    VideoInFlight<UIGameAddBall> flight(this);
    const bool watched = co_await GameAdControl::ShowRewardAsync(false);
    if (!watched) co_return;
    // Read after the co_await, since the status can change while the video runs.
    const GameStatus status = GameManager::GetGameStatus();
    if (status == GameStatus::other || status == GameStatus::gameover || status == GameStatus::win) {
        // The level ended while the video ran (the player gave up, or left): there is no turn to go on.
        engine::log::Info("UIGameAddBall: the video ended after the level did; no balls added");
        co_return;
    }
    GameData::I().AddBall();
    PopOut(pop);
}

// ---- add prop

void UIGameAddProp::Start() {
    UIManager::AddBtnListener(transform());
}

void UIGameAddProp::Init(PropType type) {
    // Numbers each showing of the window, so that RewardVideo can tell the one it began in from a
    // later one.
    ++opening_;
    open_ = true;
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    if (engine::Text* a = advText_1.Get())
        a->text =
            I18N::Instance().GetValue(text_keys::acquire_2, {std::to_string(GameData::adv_addpropnum)}, "");
    offeredProp = type;
    // The enum's value is used as the child index, so the pictures under propState must stand in
    // the order of PropType.
    if (UISwitchChild* picture = propState.Get()) picture->SetIndex(static_cast<int>(type));
    if (ThinkingAnalyticsManager* ta = ThinkingAnalyticsManager::I())
        ta->TrackButton_showEvent("REWARDED_VIDEO", "道具_道具奖励", "道具",
                                  OSGameManager::placement_idRewardAd());
}

void UIGameAddProp::OnBtnClick(const engine::MessageArg& arg) {
    const std::string_view name = UIManager::ClickedName(arg);
    if (name == "closeBtn" || name == "noneedBtn") {
        // Cleared at once and not when the animation ends, so a video that finishes during the
        // closing counts as late.
        open_ = false;
        PopOut(pop);
    } else if (name == "advBtn") {
        WatchRewardAd();
    }
    AudioManager::Instance().Play("Click");
}

void UIGameAddProp::WatchRewardAd() {
    if (videoInFlight) {
        engine::log::Info("UIGameAddProp: a rewarded video is already running");
        return;
    }
    // The prop is passed by value, so a later Init that changes offeredProp doesn't touch a
    // running video.
    RewardVideo(offeredProp).Forget(gameObject()->Watch());
}

engine::Task<> UIGameAddProp::RewardVideo(PropType prop) {
    VideoInFlight<UIGameAddProp> flight(this);
    const int opening = opening_;
    const bool watched = co_await GameAdControl::ShowRewardAsync(false);
    if (!watched) co_return;
    // The grant is the prop this show was started for, whatever the window shows by now.
    DataSaveManager::Instance().AddProp(prop, GameData::adv_addpropnum, true);
    // open_ alone isn't enough. Say the video starts in opening 3, the player closes the window
    // and it opens again as 4: open_ is true once more, but 3 differs from 4, so the props are
    // kept without being put to use in the new showing.
    if (!open_ || opening != opening_) {
        engine::log::Info(
            "UIGameAddProp: the video ended after its window closed; the props are kept, not armed");
        co_return;
    }
    open_ = false;
    // Sent after AddProp, so the listeners find the stock already raised.
    GlobalEvent::Dispatcher(GameEvents::Use_Prop_Evt, prop);
    PopOut(pop);
}

// ---- replay

void UIGameOver::Awake() {
    ButtonClickBinder::Bind(transform());
}

void UIGameOver::Init() {
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
}

// The main window is opened and set up before StartGame, so the new level finds its display ready.
// Each step checks its own instance: without a UIManager the game still starts, and without a
// GameManager only the windows change.
void UIGameOver::Close() {
    PopOut(pop);
    if (UIManager* host = UIManager::Instance())
        if (UIGameMain* display = host->OpenWindow<UIGameMain>(true)) display->Init();
    if (GameManager* manager = GameManager::Instance()) manager->StartGame();
}

void UIGameOver::OnBtnClick(const engine::MessageArg& arg) {
    if (UIManager::ClickedName(arg) == "btnReplay") Close();
}

}  // namespace zeph
