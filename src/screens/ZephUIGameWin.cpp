/*
 * Runs the win window from Open to Finish. Open keeps the callback, shows the grant, hides the
 * button row for a second and raises the banner. The close and gain buttons go straight to Finish,
 * while the video button gets there through OnRewardResult, and only on success. Finish takes the
 * banner down and hands control back to the opener.
 */
#include "screens/ZephUIGameWin.h"

#include "ads/AdServiceLocator.h"
#include "ads/PassLvAdManager.h"
#include "audio_fx/AudioManager.h"
#include "cash/FRBAccountManager.h"
#include "cash/OSRpCtr.h"
#include "cash/UIRBTipsCtr.h"
#include "device_analytics/AttributionTracker.h"
#include "device_analytics/ThinkingAnalyticsManager.h"
#include "engine/core/Log.h"
#include "i18n/I18N.h"
#include "i18n/TextKeys.h"
#include "online/OSGameManager.h"
#include "screens/UIManager.h"

namespace zeph::Zeph {

void UIGameWin::Awake() {
    UIManager::AddBtnListener(transform());
}

void UIGameWin::Open(std::function<void()> close) {
    onClose = std::move(close);
    const int grant = FRBAccountManager::Instance().GetValue(RewardAddType::Normal);
    if (UIRollNumber* roll = fRBText.Get()) roll->ScrollTo(static_cast<float>(grant));
    // The session gets the same value the label rolls to, read once above, so the two agree.
    if (OSGameManager* session = OSGameManager::I()) session->curNumber = grant;
    if (UISwitchChild* row = btnNode.Get()) {
        row->SetIndex(1);
        row->gameObject()->SetActive(false);
    }
    // Drops a ShowButtons still pending from an earlier Open, which would otherwise reveal the row
    // before this opening's full second is over.
    CancelInvoke();
    // The string must match the name registered in RegisterMethods.
    Invoke("ShowButtons", 1.0f);
    AudioManager::Instance().Play("level_win");
    if (ThinkingAnalyticsManager* ta = ThinkingAnalyticsManager::I())
        ta->TrackButton_showEvent("REWARDED_VIDEO", "通关_关卡奖励", "通关",
                                  OSGameManager::placement_idRewardAd());
    AdServiceLocator::Get().ShowBanner();
}

void UIGameWin::ShowButtons() {
    if (UISwitchChild* row = btnNode.Get()) row->gameObject()->SetActive(true);
}

void UIGameWin::OnBtnClick(const engine::MessageArg& arg) {
    const std::string_view name = UIManager::ClickedName(arg);
    if (name == "btnClose") {
        // Only this button raises the count, for example from 2 to 3; btnGain leaves it alone and
        // btnADGain sets it to 0.
        PassLvAdManager::SetNotShowAdCount(PassLvAdManager::GetNotShowAdCount() + 1);
        Finish();
    } else if (name == "btnADGain") {
        if (OSRpCtr* ctr = OSRpCtr::I()) ctr->GetPosition();
        ClickBtnADGain();
    } else if (name == "btnGain") {
        Finish();
    }
}

void UIGameWin::ClickBtnADGain() {
    // Reset on the press itself, so the count is 0 whatever the video answers.
    PassLvAdManager::SetNotShowAdCount(0);
    AttributionTracker::Instance().TrackEvent("levelCompleteRBAd", "1");
    if (OSRpCtr* ctr = OSRpCtr::I()) ctr->isBuyPop = false;
    engine::log::Info("视频奖励按钮");
    engine::Handle<UIGameWin> self(this);
    AdServiceLocator::Get().ShowReward(true,
                                       [self](bool success, const std::optional<RewardResponseData>& reply) {
                                           // The window may be gone by the time the show answers.
                                           if (UIGameWin* window = self.Get())
                                               window->OnRewardResult(success, reply);
                                       });
    if (ThinkingAnalyticsManager* ta = ThinkingAnalyticsManager::I()) ta->TrackButton_clickEvent();
}

void UIGameWin::OnRewardResult(bool success, const std::optional<RewardResponseData>& response) {
    // Failure leaves the window open, so the player can try again or leave by another button.
    if (success) {
        Finish();
        return;
    }
    // Each level of the reply may be absent, so they are tested from the outside in; an empty
    // message also falls back to the translated text.
    if (response && response->notice && response->notice->msg && !response->notice->msg->empty())
        UIRBTipsCtr::ShowMsg(*response->notice->msg);
    else
        UIRBTipsCtr::ShowMsg(I18N::Instance().GetValue(text_keys::ad_load_failed));
}

void UIGameWin::Finish() {
    // A second answer (two taps, two shows) finds the window closed and its callback spent.
    if (!gameObject()->ActiveSelf()) return;
    AdServiceLocator::Get().DestroyBanner();
    CancelInvoke();
    // Hidden before the callback runs, so a window the callback shows again is not switched off
    // afterwards.
    gameObject()->SetActive(false);
    if (onClose) {
        // The callback may open this window again, which sets a new one.
        std::function<void()> close = std::move(onClose);
        // A moved-from std::function has an unspecified state, so it is cleared explicitly, and
        // before the call, or a callback set by a reopening would be wiped.
        onClose = nullptr;
        close();
    }
}

}  // namespace zeph::Zeph
