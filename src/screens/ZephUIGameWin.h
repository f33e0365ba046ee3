#pragma once
// Zeph::UIGameWin: the win window of the practice balance. It shows the next practice grant, keeps a
// banner up while open and offers a rewarded video through the ad facade; it closes on the video's
// reward or on a button, then calls its opener back. No screen opens it yet: its opener passes the
// close callback to Open.

#include "QelUI/UIRollNumber.h"
#include "QelUI/UISwitchChild.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "online/records/RewardData.h"

#include <functional>
#include <optional>

namespace zeph {
namespace Zeph {

class UIGameWin : public engine::ComponentT<UIGameWin> {
  public:
    std::function<void()> onClose;
    engine::Handle<UIRollNumber> fRBText;   // the practice grant
    engine::Handle<UISwitchChild> btnNode;  // the button row

    static void RegisterMethods(engine::MethodTable<UIGameWin>& t) {
        t.Add("OnBtnClick", &UIGameWin::OnBtnClick).Add("ShowButtons", &UIGameWin::ShowButtons);
    }

    void Awake() override;

    void Open(std::function<void()> close);
    void OnBtnClick(const engine::MessageArg& arg);
    void ClickBtnADGain();
    void ClickBtnGain() { Finish(); }
    void OnRewardResult(bool success, const std::optional<RewardResponseData>& response);
    void Finish();
    void RefreshRBText() {}
    void FlyItemTween() {}

  private:
    // The button row comes back a second after the opening.
    void ShowButtons();
};

}  // namespace Zeph
}  // namespace zeph
