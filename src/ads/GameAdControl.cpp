/*
 * Connects screens to the current ad service and matches each game callback to the coroutine
 * awaiting that show. ShowRewardAsync files a waiter under the coming show's id, the service shows
 * the ad, and OnGameCallback finds the waiter by the id being answered and completes it. The
 * callback form of ShowReward files no waiter.
 */
#include "ads/GameAdControl.h"

#include "ads/PassLvAdManager.h"

#include "ads/AdGameCallback.h"
#include "ads/AdServiceLocator.h"
#include "device_analytics/ThinkingAnalyticsManager.h"
#include "engine/core/Log.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Wait.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"

#include <map>

namespace zeph {

namespace {

struct State {
    // Each awaited show's waiter by its show id.
    std::map<std::uint64_t, engine::CompletionSource<bool>> pending;
    // True from the hand-over until the callback next fires.
    bool gameCallbackRegistered = false;
};

State& S() {
    static State state;
    return state;
}

void OnGameCallback(bool success) {
    State& s = S();
    // AdGameCallback still holds the function after this, so other shows under way get their
    // answers too; the next registration merely sets it again.
    s.gameCallbackRegistered = false;
    std::uint64_t show = AdGameCallback::Answering();
    // A service that names no show answers the latest one.
    if (show == 0 && !s.pending.empty()) show = s.pending.rbegin()->first;
    // Shows started through ShowReward have no waiter, and an answered one is already erased, so a
    // miss is normal.
    const auto it = s.pending.find(show);
    if (it == s.pending.end()) return;
    // Copied out and erased before completion, because the resumed coroutine may start another
    // show and change the map.
    engine::CompletionSource<bool> waiter = it->second;
    s.pending.erase(it);
    waiter.TrySetResult(success);
}

// Sends the button click each time, but the effective click only while the session's flag is down,
// which it then raises.
void TrackClick() {
    if (ThinkingAnalyticsManager* ta = ThinkingAnalyticsManager::I()) ta->TrackButton_clickEvent();
    OSGameManager* session = OSGameManager::I();
    if (session == nullptr || session->isEffectiveClick) return;
    session->isEffectiveClick = true;
    if (ThinkingAnalyticsManager* ta = ThinkingAnalyticsManager::I()) ta->TrackEffectiveClickEvent();
}

engine::Task<> BannerLater(float seconds) {
    co_await engine::async::DelaySeconds(seconds);
    // Looked up after the wait, so a service put in place meanwhile is the one used.
    AdServiceLocator::Get().ShowBanner();
}

}  // namespace

void GameAdControl::RegisterGameCallback() {
    State& s = S();
    if (s.gameCallbackRegistered) return;
    s.gameCallbackRegistered = true;
    AdGameCallback::Set(OnGameCallback);
}

engine::Task<bool> GameAdControl::ShowRewardAsync(bool isReward) {
    RegisterGameCallback();
    engine::CompletionSource<bool> answered;
    // Filed before the show starts, since the service may answer within ShowReward. The id is
    // predicted: if the next is 7, the waiter sits under 7 and the service's NewShowId must return
    // that same 7, so no other id may be taken in between.
    S().pending[AdGameCallback::NextShowId()] = answered;
    AdServiceLocator::Get().ShowReward(isReward, nullptr);
    TrackClick();
    const bool result = co_await answered;
    co_return result;
}

void GameAdControl::ShowReward(RewardCallback callback) {
    AdServiceLocator::Get().ShowReward(true, std::move(callback));
    TrackClick();
}

void GameAdControl::OnRewardDeclined() {
    // Raised before the test, so the present decline counts towards the interstitial.
    PassLvAdManager::SetNotShowAdCount(PassLvAdManager::GetNotShowAdCount() + 1);
    if (!PassLvAdManager::IsInterstitialDue()) return;
    if (ThinkingAnalyticsManager* ta = ThinkingAnalyticsManager::I()) {
        ta->TrackButton_click_InterstitialEvent("INTERSTITIAL", "游戏_点击不要奖励_出插屏", "金币球",
                                                OSGameManager::placement_idInterAd());
    }
    engine::log::Info("普通插屏接口调用");
    PassLvAdManager::SetNotShowAdCount(0);
    AdServiceLocator::Get().ShowInterAd();
}

bool GameAdControl::EarningSwitch() {
    return AdServiceLocator::Get().EarningSwitch();
}

void GameAdControl::ShowBannerDelayed(float delaySeconds) {
    BannerLater(delaySeconds).Forget();
}

void GameAdControl::ResetForTests() {
    S() = State{};
    AdGameCallback::Reset();
}

}  // namespace zeph
