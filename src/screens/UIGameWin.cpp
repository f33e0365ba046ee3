/*
 * Runs the level-won window: Init raises the saved level, starts the pop-in and reveals the stars,
 * and the buttons lead to the map, the next level or a rewarded video. Once the pop-in time is
 * over, PlayOpenAnimCall fires the hook that Start filled, which ends in OnOpenAnimEnd. Coins from
 * videos add up in coinsWon, and Close sends them off as one sum.
 */
#include "screens/UIGameWin.h"

#include "QelUI/UIBhvAmn.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "QelUtils/StringTool.h"
#include "ads/GameAdControl.h"
#include "ads/PassLvAdManager.h"
#include "audio_fx/AudioManager.h"
#include "board/GameData.h"
#include "board/GameFlowControl.h"
#include "board/GameManager.h"
#include "cash/OSRpCtr.h"
#include "device_analytics/ThinkingAnalyticsManager.h"
#include "engine/core/Log.h"
#include "i18n/I18N.h"
#include "i18n/TextKeys.h"
#include "online/OSGameManager.h"
#include "progress/DataSaveManager.h"
#include "screens/StarReveal.h"
#include "screens/UIManager.h"

#include <charconv>

namespace zeph {

void UIGameWin::Start() {
    UIManager::AddBtnListener(transform());
    if (AnimCallElement* hook = _animCall.Get()) {
        // The callback sits in another component's list, so it holds a handle instead of a plain
        // pointer: if the window is gone, Get gives null and the call does nothing.
        engine::Handle<UIGameWin> self(this);
        hook->animCall.push_back([self] {
            if (UIGameWin* w = self.Get()) w->OnOpenAnimEnd();
        });
    }
}

void UIGameWin::OnEnable() {
    GlobalEvent::AddListener(GameEvents::Data_Score_Dirty, this, &UIGameWin::RefreshScore);
}

void UIGameWin::OnDisable() {
    GlobalEvent::RemoveListener(GameEvents::Data_Score_Dirty, this, &UIGameWin::RefreshScore);
}

void UIGameWin::Init() {
    firstOpen = true;
    coinsWon = 0;
    if (UIPopAnimate* p = pop.Get()) {
        p->PopStart();
        // The method is named by a string, so a rename has to change it here too. The delay is the
        // pop-in time, which places the call at the end of the opening.
        Invoke("PlayOpenAnimCall", p->speedPopIn);
    }
    AudioManager::Instance().Play("gamewin");
    // The level has moved on already: its index is the won level's number.
    if (engine::Text* title = LvText.Get())
        title->text =
            I18N::Instance().GetValue(text_keys::level_key, {std::to_string(GameData::I().mLv)}, "");
    DataSaveManager& save = DataSaveManager::Instance();
    // Runs on every Init, so Init may be called just once per win; a second call would move the
    // save on by two levels. The analytics calls below report the raised level.
    save.SetLevel(save.GetLevel() + 1);
    if (ThinkingAnalyticsManager* ta = ThinkingAnalyticsManager::I()) {
        ta->TrackLevelUpEvent(save.GetLevel());
        ta->TrackLoginEvent(save.GetLevel());
    }
    HideStars(starRoot.Get());
    RefreshScore();
    if (UISwitchChild* paid = uISwitchChild.Get()) paid->SetIndex(0);
    if (ThinkingAnalyticsManager* ta = ThinkingAnalyticsManager::I())
        ta->TrackButton_showEvent("REWARDED_VIDEO", "通关_关卡奖励", "通关",
                                  OSGameManager::placement_idRewardAd());
    StarReveal(starRoot, starpsRoot, GameData::I().GetStarNum()).Forget(gameObject()->Watch());
}

void UIGameWin::PlayOpenAnimCall() {
    if (AnimCallElement* hook = _animCall.Get()) hook->PlayAnimCall();
}

void UIGameWin::OnOpenAnimEnd() {
    if (engine::ParticleSystem* confetti = _confettiBlastRainbow.Get()) confetti->Play(true);
    // The confetti plays on every call, the sound just on the first one after Init.
    if (!firstOpen) return;
    AudioManager::Instance().Play("win_emg", 0.7f);
    firstOpen = false;
}

void UIGameWin::RefreshScore() {
    if (engine::Text* score = ScoreText.Get()) score->text = " " + std::to_string(GameData::I().mScore);
    // Init calls this as well as the score event. The save is written only in win status; at other
    // times just the text changes.
    if (GameManager::GetGameStatus() == GameStatus::win) GameData::I().SaveData(false);
}

void UIGameWin::OnBtnClick(const engine::MessageArg& arg) {
    AudioManager::Instance().Play("Click");
    const std::string_view name = UIManager::ClickedName(arg);
    if (name == "mapBtn") {
        GameAdControl::OnRewardDeclined();
        GlobalEvent::Dispatcher(GameEvents::Game_Map);
        Close();
    } else if (name == "nextBtn") {
        GameAdControl::OnRewardDeclined();
        GlobalEvent::Dispatcher(GameEvents::Game_Start);
        Close();
    } else if (name == "rewardBtn") {
        WatchRewardAd();
    } else if (name == "btnMore") {
        // Raised before the video starts; RewardVideo lowers it again if the video was not
        // watched.
        if (OSGameManager* session = OSGameManager::I()) session->isDoubleBtnAd = true;
        WatchRewardAd();
    }
}

void UIGameWin::WatchRewardAd() {
    // One video at a time: a second press during the show or the pop-out would pay twice.
    if (videoInFlight) {
        engine::log::Info("UIGameWin: a rewarded video is already running");
        return;
    }
    RewardVideo().Forget(gameObject()->Watch());
}

// The whole text must be one integer: "120" gives 120, while "", "12.5" and "12a" give nothing,
// the last two because parsing stops before the end. A number too large for int is refused through
// ec.
std::optional<int> UIGameWin::ParseCoins(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

engine::Task<> UIGameWin::RewardVideo() {
    // A local of the coroutine, so it lives across the wait and is destroyed on every co_return
    // below.
    VideoInFlight<UIGameWin> flight(this);
    const bool watched = co_await GameAdControl::ShowRewardAsync(true);
    if (!watched) {
        if (UISwitchChild* paid = uISwitchChild.Get()) paid->SetIndex(0);
        if (OSGameManager* session = OSGameManager::I()) session->isDoubleBtnAd = false;
        co_return;
    }
    // Payment depends on the reply, not on the video alone: without a session or reply data the
    // coroutine ends with coinsWon untouched.
    const OSGameManager* session = OSGameManager::I();
    if (!session) co_return;
    const auto& reply = session->GetRewardResponseData();
    if (!reply || !reply->data) co_return;
    PassLvAdManager::SetNotShowAdCount(0);
    const std::string text = reply->data->rewardCoin.value_or("");
    const std::optional<int> coins = ParseCoins(text);
    if (!coins) {
        // The switch shows "paid" only for coins that were counted.
        engine::log::Warn("UIGameWin: the reply's rewardCoin '{}' is not a whole number; nothing paid", text);
        co_return;
    }
    if (UISwitchChild* paid = uISwitchChild.Get()) paid->SetIndex(1);
    // Sums over several videos in one opening: 20 and then 30 shows 50, while the analytics event
    // reports the 30 alone.
    coinsWon += *coins;
    if (ThinkingAnalyticsManager* ta = ThinkingAnalyticsManager::I()) ta->TrackGetCoinEvent(*coins);
    if (engine::Text* won = coinNumText.Get())
        won->text = StringTool::FormatNumber(coinsWon, GameFlowControl::NumberFormat);
}

void UIGameWin::Close() {
    // Nothing flies when no coins were won. coinsWon keeps its value here; the next Init sets it
    // to 0.
    if (coinsWon > 0) {
        engine::Vec3 from = transform()->Position();
        from.y += 150;
        OSRpCtr::FlyItem(from, coinsWon, OSRpCtr::SpawnType::Explode, OSRpCtr::FlyKind::RB);
    }
    if (UIPopAnimate* p = pop.Get()) p->PopEnd();
}

void UIGameWinAmn::Open() {
    AmnItem();
}

void UIGameWinAmn::AmnItem() {
    // Either handle may be empty; the other item is still shown.
    for (engine::GameObject* go : {amnWx.Get(), amnRB.Get()})
        if (go) go->SetActive(true);
}

void UIGameWinAmn::TweenItem() {
    // An item without a UIBhvAmn, or an empty handle, is passed over.
    for (engine::GameObject* go : {amnWx.Get(), amnRB.Get()})
        if (auto* amn = go ? go->GetComponent<UIBhvAmn>() : nullptr) amn->Act(nullptr);
}

}  // namespace zeph
