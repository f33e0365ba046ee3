/*
 * Fills the window from the current practice balance when Init is called, and routes its two
 * buttons to the same closing animation.
 */
#include "cash/UIFRBWithdraw.h"

#include "QelUI/ButtonClickBinder.h"
#include "cash/FRBAccountManager.h"
#include "cash/FRBInfoRoot.h"

#include <string>

namespace zeph {

void UIFRBWithdraw::Start() {
    ButtonClickBinder::Bind(transform());
}

void UIFRBWithdraw::Init() {
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    const int balance = FRBAccountManager::Instance().GetBalance();
    // The cast keeps the fraction: 2500 of 10000 fills 0.25, where whole-number division would
    // give 0.
    if (engine::Image* fill = bar.Get())
        fill->SetFillAmount(static_cast<float>(balance) / FRBInfoRoot::kGoal);
    if (engine::Text* text = barTxt.Get())
        text->text = std::to_string(balance) + "/" + std::to_string(FRBInfoRoot::kGoal);
}

void UIFRBWithdraw::OnBtnClick(const engine::MessageArg& arg) {
    const std::string_view name = ButtonClickBinder::ClickedName(arg);
    if (name == "btnInComplete" || name == "btnGain") Close();
}

void UIFRBWithdraw::Close() {
    if (UIPopAnimate* p = pop.Get()) p->PopEnd();
}

}  // namespace zeph
