/*
 * Runs the ad box from its opening effects to its closing. Clicks arrive by button name and either
 * start the rewarded video or decline it; a paid video or a refusal hides the box through PopOut.
 * The flag videoInFlight_ links the click handler with the video's answer: the click sets it, the
 * answer clears it, and clicks between the two are dropped.
 */
#include "cash/UIPopBoxAd.h"

#include "QelUI/ButtonClickBinder.h"
#include "QelUI/DelayFadeIn.h"
#include "ads/GameAdControl.h"
#include "ads/PassLvAdManager.h"
#include "audio_fx/AudioManager.h"
#include "cash/CashWindows.h"
#include "cash/TopRoot.h"
#include "device_analytics/ThinkingAnalyticsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "online/OSGameManager.h"

#include <memory>

namespace zeph {

void UIPopBoxAd::Awake() {
    ButtonClickBinder::Bind(transform());
}

void UIPopBoxAd::Open() {
    AudioManager::Instance().Play("openBox", 1, false);
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    if (UIParticleItem* circle = psCircle.Get()) circle->PlayOnce(circle->transform()->Position());
    DelayFadeIn::Show(goClose.Get(), kCloseDelay);
    if (ThinkingAnalyticsManager* ta = ThinkingAnalyticsManager::I())
        ta->TrackButton_showEvent("REWARDED_VIDEO", "游戏_金币球", "金币球",
                                  OSGameManager::placement_idRewardAd());
}

void UIPopBoxAd::OnBtnClick(const engine::MessageArg& arg) {
    AudioManager::Instance().Play("button", 1, false);
    const std::string_view name = ButtonClickBinder::ClickedName(arg);
    if (videoInFlight_) {
        engine::log::Info("UIPopBoxAd: '{}' ignored while the box video runs", name);
        return;
    }
    if (name == "btnAd") {
        // Set before ShowReward is called, so that an answer given inside that call still clears
        // it afterwards and the buttons do not stay dead.
        videoInFlight_ = true;
        engine::Handle<UIPopBoxAd> self(this);
        GameAdControl::ShowReward([self, answered = std::make_shared<bool>(false)](
                                      bool success, const std::optional<RewardResponseData>& reply) {
            if (*answered) return;
            *answered = true;
            UIPopBoxAd* box = self.Get();
            if (box) box->videoInFlight_ = false;
            if (!success) return;  // the box stays open
            // From here on the video is paid: the count reset and the gain popup happen even if
            // the box has been destroyed meanwhile, and just PopOut needs it alive.
            PassLvAdManager::SetNotShowAdCount(0);
            if (box) box->PopOut();
            CashWindows::OpenGainPopup(reply);
        });
    } else if (name == "btnNo") {
        GameAdControl::OnRewardDeclined();
        PopOut();
    }
}

void UIPopBoxAd::PopOut() {
    engine::Handle<engine::GameObject> self(gameObject());
    if (UIPopAnimate* p = pop.Get()) {
        // The animation may finish after the object is destroyed, so the callback holds a handle
        // and checks it.
        p->PopEnd([self] {
            if (engine::GameObject* go = self.Get()) go->SetActive(false);
        });
    } else {
        gameObject()->SetActive(false);
    }
}

}  // namespace zeph
