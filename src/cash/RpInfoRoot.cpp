/*
 * Shows the player's coin count with its gain effects and prompts for withdrawal. Start hands over
 * the flight target and does the first paint; after that events drive the repaint and the guide,
 * and Update drives the blinking tip. The guide opens only while the withdraw tutorial flag is
 * unset and the tip blinks only once it is set, so the two do not overlap.
 */
#include "cash/RpInfoRoot.h"

#include "QelUI/ButtonClickBinder.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "cash/CashWindows.h"
#include "cash/OSRpCtr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"

#include <string>

namespace zeph {

void RpInfoRoot::Start() {
    if (isPos) {
        if (OSRpCtr* ctr = OSRpCtr::I()) {
            ctr->trsRedBagRoot = trsFRedBagRoot;
        } else {
            engine::log::Warn("RpInfoRoot: no red-bag controller here; flights keep their old target");
        }
    }
    ButtonClickBinder::Bind(transform());
    OSGameManager* session = OSGameManager::I();
    engine::log::Info("tixian{}", session && session->earningSwitch);
    started_ = true;
    // RefreshBalance switches the object on, so one that is hidden at this point is left alone.
    if (gameObject()->ActiveInHierarchy()) {
        RefreshBalance();
        RequestWithDrawState();
    }
    if (engine::Text* code = moneyStyleTex.Get())
        code->text = session ? session->currencyCode : std::string();
}

void RpInfoRoot::OnEnable() {
    GlobalEvent::AddListener("OnFreshRealMoneyNum", this, &RpInfoRoot::RefreshBalance);
    GlobalEvent::AddListener("RequestWithDrawState", this, &RpInfoRoot::RequestWithDrawState);
}

void RpInfoRoot::OnDisable() {
    GlobalEvent::RemoveListener("OnFreshRealMoneyNum", this, &RpInfoRoot::RefreshBalance);
    GlobalEvent::RemoveListener("RequestWithDrawState", this, &RpInfoRoot::RequestWithDrawState);
}

// True means there is no offer to compare with. Callers must see false before they reach for the
// first provider's first item, because only then are the session, the response and both lists
// known to be there.
bool RpInfoRoot::CheckWithdrawalInfoResponseData() {
    const OSGameManager* session = OSGameManager::I();
    if (!session || !session->WithdrawalInfoResponseData || !session->WithdrawalInfoResponseData->data)
        return true;
    const auto& providers = session->WithdrawalInfoResponseData->data->paymentProviders;
    return providers.empty() || providers.front().items.empty();
}

void RpInfoRoot::RefreshBalance() {
    if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
    const int coin = OSDataManager::Instance().GetUdCoin();
    // Only a rise plays the effects: 50 to 80 flies 30, while a fall to 20 just changes the text
    // and becomes the base for the next rise.
    if (lastCoin < coin) {
        const int rise = static_cast<int>(coin - lastCoin);
        if (RBBhvParticle* burst = goMoneyBomb.Get()) burst->Play("");
        if (UIFlyTipRoot* tip = goFlyTipRoot.Get()) tip->Fly(rise);
    }
    lastCoin = coin;
    if (engine::Text* text = txtFRB.Get()) text->text = std::to_string(coin);
}

void RpInfoRoot::RequestWithDrawState() {
    if (!isRefWithdraw || CheckWithdrawalInfoResponseData()) return;
    const auto& first =
        OSGameManager::I()->WithdrawalInfoResponseData->data->paymentProviders.front().items.front();
    const OSDataManager& store = OSDataManager::Instance();
    // Having exactly the first item's price is enough to open the guide.
    if (store.GetUdCoin() >= first.coin && !store.GetIsTutorialWithDraw()) CashWindows::OpenGuide(1);
}

void RpInfoRoot::Update() {
    TickTip(engine::Time::DeltaTime());
}

void RpInfoRoot::TickTip(float deltaTime) {
    if (!OSDataManager::Instance().GetIsTutorialWithDraw()) return;
    WithdrawTips* tip = goWithdrawTip.Get();
    const OSGameManager* session = OSGameManager::I();
    if (!session || !session->earningSwitch || CheckWithdrawalInfoResponseData()) {
        if (tip && tip->gameObject()->ActiveSelf()) tip->gameObject()->SetActive(false);
        return;
    }
    // The frame that uses up the timer still returns, and the next one toggles. With 0.01 left and
    // a frame of 0.02 the timer goes to -0.01; the following frame flips the tip and starts a full
    // period.
    if (tipTimer > 0) {
        tipTimer -= deltaTime;
        return;
    }
    ++tipToggleCount;
    tipTimer = kTipPeriod;
    if (tip) {
        // Even counts show the tip and odd ones hide it, so it is on for every second period.
        tip->gameObject()->SetActive(tipToggleCount % 2 == 0);
        tip->Init();
    }
}

void RpInfoRoot::OnBtnClick(const engine::MessageArg& arg) {
    if (ButtonClickBinder::ClickedName(arg) == "btnWithdraw") CashWindows::OpenWithdraw();
}

void RpInfoRoot::RefreshIbu() {
    gameObject()->SetActive(false);
}

}  // namespace zeph
