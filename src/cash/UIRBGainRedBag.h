#pragma once
// UIRBGainRedBag: the popup that shows what a rewarded video has just paid into the red-bag balance. It
// reads the reply of its own show, can offer a second video that doubles the grant (the server decides
// through `doubleSwitch`), and when it is collected flies the coins to the red-bag counter. One video at
// a time: its buttons are inert while a show runs, and a show that answers after the popup was collected
// or opened again is logged and never added to another opening's totals.

#include "QelUI/UIPopAnimate.h"
#include "QelUI/UIRollNumber.h"
#include "QelUI/UISwitchChild.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/graphics/Text.h"
#include "online/records/Money.h"
#include "online/records/RewardData.h"

#include <memory>
#include <optional>

namespace zeph::engine {
struct Sprite;
}

namespace zeph {

class UIRBGainRedBag : public engine::ComponentT<UIRBGainRedBag> {
  public:
    static constexpr float kBottomDelay = 1.0f;
    static constexpr float kCloseDelay = 2.5f;
    static constexpr float kFlyOffset = 150;

    static void RegisterMethods(engine::MethodTable<UIRBGainRedBag>& t) {
        t.Add("OnBtnClick", &UIRBGainRedBag::OnBtnClick);
    }

    engine::Handle<engine::GameObject> trsGain;
    engine::Handle<UIRollNumber> txtGain;
    engine::Handle<engine::Text> txtMoney;
    engine::Handle<engine::GameObject> trsFGain;
    engine::Handle<UIRollNumber> txtFGain;
    engine::Handle<engine::Text> txtFMoney;
    engine::Handle<engine::Text> txtVideoTip;
    engine::Handle<engine::GameObject> trsGoBottom;
    engine::Handle<engine::GameObject> btnAd;
    std::shared_ptr<const engine::Sprite> spRB;
    std::shared_ptr<const engine::Sprite> spFRB;
    engine::Handle<engine::GameObject> closeBtn;
    engine::Handle<UISwitchChild> uISwitchChild;
    engine::Handle<UIPopAnimate> pop;
    int coinGain = 0;
    int CoinFGain = 0;
    int totalCoin = 0;
    Money totalMoney;

    void Start() override;

    // Opens with the session's last reply (for openers that do not have their show's own).
    void Open(int kind, int practiceAmount);
    // Opens with the reply of the show that paid this grant.
    void Open(int kind, int practiceAmount, std::optional<RewardResponseData> reply);
    // Re-evaluates the double button and adds the current reply to the red-bag part.
    void RefreshTrueData();
    void RefreshData() { RefreshTrueData(); }
    void RefreshFalseData();
    void OnBtnClick(const engine::MessageArg& arg);

    [[nodiscard]] bool VideoInFlight() const { return videoInFlight_; }
    [[nodiscard]] const std::optional<RewardResponseData>& Reply() const { return reply_; }

  private:
    void RefreshDoubleButton();
    void PlayDouble();
    void Collect();
    void ShowLater(engine::GameObject* go, float delay, const void* id);

    std::optional<RewardResponseData> reply_;
    int opening_ = 0;  // which opening the popup is in; a show's answer belongs to the one it began in
    bool collected_ = false;
    bool videoInFlight_ = false;
    char bottomId_ = 0;  // tween ids of the delayed rows
    char closeId_ = 0;
};

}  // namespace zeph
