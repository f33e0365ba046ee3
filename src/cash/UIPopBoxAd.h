#pragma once
// UIPopBoxAd: the ad box that a red-packet ball opens. "btnAd" plays a rewarded video (a paid one resets
// the interstitial count, pops the box out and opens the gain popup; an unpaid one leaves the box open),
// "btnNo" declines. One video at a time: while it runs both buttons are inert.

#include "QelUI/UIPopAnimate.h"
#include "audio_fx/UIParticleItem.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MethodTable.h"

namespace zeph {

class UIPopBoxAd : public engine::ComponentT<UIPopBoxAd> {
  public:
    static constexpr float kCloseDelay = 2;

    static void RegisterMethods(engine::MethodTable<UIPopBoxAd>& t) {
        t.Add("OnBtnClick", &UIPopBoxAd::OnBtnClick);
    }

    engine::Handle<engine::GameObject> goClose;
    engine::Handle<UIParticleItem> psCircle;
    engine::Handle<UIPopAnimate> pop;

    void Awake() override;
    void Open();
    void OnBtnClick(const engine::MessageArg& arg);

    [[nodiscard]] bool VideoInFlight() const { return videoInFlight_; }

  private:
    void PopOut();
    bool videoInFlight_ = false;
};

}  // namespace zeph
