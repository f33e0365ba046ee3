/*
 * Paints the practice balance and tells the red-bag controller where practice money should fly.
 * While enabled it repaints on every FRB_Refresh, which OSRpCtr raises for each landing copy, so
 * one flight causes several repaints. Only a repaint that finds a changed balance plays the gain
 * effects.
 */
#include "cash/FRBInfoRoot.h"

#include "QelUI/ButtonClickBinder.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "cash/CashWindows.h"
#include "cash/FRBAccountManager.h"
#include "cash/OSRpCtr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "online/OSGameManager.h"

#include <string>

namespace zeph {

void FRBInfoRoot::Start() {
    if (OSRpCtr* ctr = OSRpCtr::I()) {
        ctr->trsFRedBagRoot = trsFRedBagRoot;
    } else {
        engine::log::Warn("FRBInfoRoot: no red-bag controller here; practice money keeps its old target");
    }
    ButtonClickBinder::Bind(transform());
    const OSGameManager* session = OSGameManager::I();
    if (session && session->earningSwitch) {
        RefreshBalance();
    } else {
        gameObject()->SetActive(false);
    }
}

void FRBInfoRoot::OnEnable() {
    GlobalEvent::AddListener("FRB_Refresh", this, &FRBInfoRoot::RefreshBalance);
}

void FRBInfoRoot::OnDisable() {
    GlobalEvent::RemoveListener("FRB_Refresh", this, &FRBInfoRoot::RefreshBalance);
}

void FRBInfoRoot::RefreshBalance() {
    if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
    const int balance = FRBAccountManager::Instance().GetBalance();
    // The difference is signed: 120 falling to 100 passes -20. The first refresh reports the whole
    // balance, because lastShown_ starts at 0.
    if (balance != lastShown_) ShowGain(balance - lastShown_);
    lastShown_ = balance;
    if (engine::Text* text = txtFRB.Get()) text->text = "$" + std::to_string(balance);
    // The cast keeps the fraction: 2500 of 10000 fills 0.25, where whole-number division would
    // give 0 until the goal.
    if (engine::Image* fill = bar.Get()) fill->SetFillAmount(static_cast<float>(lastShown_) / kGoal);
}

void FRBInfoRoot::ShowGain(int delta) {
    engine::log::Info("展示假钱获得多少Tips+" + std::to_string(delta));
    if (RBBhvParticle* burst = goMoneyBomb.Get()) burst->Play("");
    if (UIFlyTipRoot* tip = goFlyTipRoot.Get()) tip->Fly(delta);
}

void FRBInfoRoot::OnBtnClick(const engine::MessageArg& arg) {
    if (ButtonClickBinder::ClickedName(arg) == "btnWithdraw") CashWindows::OpenPracticeWithdraw();
}

}  // namespace zeph
