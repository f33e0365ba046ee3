/*
 * Opens and closes two withdrawal frames by switching their parts on and off; Show skips a part
 * whose handle is empty.
 */
#include "cash/UIFWithdrawCashRoot.h"

#include "QelUI/ButtonClickBinder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Toggle.h"
#include "online/AppConst.h"

#include <string>

namespace zeph {
namespace {

void Show(const engine::Handle<engine::GameObject>& go, bool show) {
    if (engine::GameObject* g = go.Get()) g->SetActive(show);
}

}  // namespace

void UIFWithdrawCashRoot::Start() {
    ButtonClickBinder::Bind(transform());
}

void UIFWithdrawCashRoot::Open(bool show) {
    if (!show) {
        gameObject()->SetActive(false);
        return;
    }
    // Hidden before the frame is activated, so it does not appear with parts left from the last
    // opening; RefreshBalance then brings back the balance part alone.
    Show(goBalanceRoot, false);
    Show(goContent, false);
    Show(trsExtraWithdrawRoot, false);
    gameObject()->SetActive(true);
    bool toggleOn = false;
    // The content was just hidden, so inactive toggles have to be included in the search. One
    // toggle that is on is enough to hide all five rule texts.
    if (engine::GameObject* content = goContent.Get())
        for (engine::Toggle* toggle : content->GetComponentsInChildren<engine::Toggle>(true))
            toggleOn = toggleOn || toggle->isOn();
    if (toggleOn)
        for (const auto* rule : {&goRuleSpecial, &goRuleOne, &goRuleRoot, &goRuleTwo, &goRuleThree})
            Show(*rule, false);
    RefreshBalance();
    if (engine::Text* desc = txtDesc.Get()) desc->text = std::string(AppConst::WithdrawDesc);
}

void UIFWithdrawCashRoot::RefreshBalance() {
    Show(goBalanceRoot, true);
}

void UIWithdrawCashRootOld::Start() {
    ButtonClickBinder::Bind(transform());
}

void UIWithdrawCashRootOld::Open(bool show) {
    gameObject()->SetActive(show);
    if (!show) return;
    Show(goContent, false);
    Show(goBalanceRoot, false);
}

}  // namespace zeph
