/*
 * Shows a grant, lets it grow by a second video and starts the coin flight on collection. Open
 * clears the totals, stores the reply and calls RefreshTrueData, which adds that reply to the
 * totals; a successful double video replaces the reply and goes through the same method again, so
 * the two grants sum up. RefreshFalseData fills a separate row from the practice amount and the
 * session's curNumber. The counter opening_ and the flags collected_ and videoInFlight_ decide
 * whether a late video answer still belongs to what is on screen.
 */
#include "cash/UIRBGainRedBag.h"

#include "QelUI/ButtonClickBinder.h"
#include "ads/GameAdControl.h"
#include "audio_fx/AudioManager.h"
#include "cash/FRBAccountManager.h"
#include "cash/OSRpCtr.h"
#include "device_analytics/ThinkingAnalyticsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "online/OSGameManager.h"

#include <charconv>
#include <string>

namespace zeph {

using engine::GameObject;
using engine::Handle;

namespace {

bool EarningOn() {
    const OSGameManager* session = OSGameManager::I();
    return session && session->earningSwitch;
}

void SetShown(const Handle<GameObject>& go, bool shown) {
    if (GameObject* g = go.Get(); g && g->ActiveSelf() != shown) g->SetActive(shown);
}

// Accepts a text only if the whole of it is a non-negative int: "12" gives 12, while "12a", "-3",
// "+5", an empty text and a number too large for int give nothing.
std::optional<int> ReadCoins(const Text& text) {
    if (!text) return std::nullopt;
    int value = 0;
    const std::string& s = *text;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || error != std::errc() || end != s.data() + s.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

void UIRBGainRedBag::Start() {
    ButtonClickBinder::Bind(transform());
}

void UIRBGainRedBag::Open(int kind, int practiceAmount) {
    const OSGameManager* session = OSGameManager::I();
    Open(kind, practiceAmount, session ? session->GetRewardResponseData() : std::nullopt);
}

void UIRBGainRedBag::Open(int, int practiceAmount, std::optional<RewardResponseData> reply) {
    transform()->SetAsLastSibling();
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    SetShown(trsGain, false);
    SetShown(trsFGain, false);
    if (GameObject* bottom = trsGoBottom.Get()) ShowLater(bottom, kBottomDelay, &bottomId_);
    // The new number makes an answer still due from an earlier opening stale. videoInFlight_ is
    // left alone, so the buttons stay inert until that answer comes.
    ++opening_;
    collected_ = false;
    reply_ = std::move(reply);
    totalCoin = 0;
    coinGain = 0;
    CoinFGain = practiceAmount;
    totalMoney = Money();
    // Called after the reply is stored and the totals are zeroed, since it adds to them instead of
    // setting them.
    RefreshTrueData();
    AudioManager::Instance().Play("Congratulations", 1, false);
}

// Hides the object now and activates it after the delay. Killing the tween with the same id first
// restarts the wait when the popup is reopened early; the ids are addresses of this popup's own
// members, so two popups do not stop each other's timers.
void UIRBGainRedBag::ShowLater(GameObject* go, float delay, const void* id) {
    engine::Tweens::Kill(engine::TweenId(id));
    go->SetActive(false);
    Handle<GameObject> target(go);
    engine::Sequence::Create()
        .AppendInterval(delay)
        .AppendCallback([target] {
            if (GameObject* g = target.Get()) g->SetActive(true);
        })
        .SetId(engine::TweenId(id))
        .SetLink(gameObject()->Watch());
}

void UIRBGainRedBag::RefreshDoubleButton() {
    UISwitchChild* offer = uISwitchChild.Get();
    // Stops a pending close-button timer before any branch: left running, it could bring the
    // button back after this refresh had hidden it.
    engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(&closeId_)));
    if (!EarningOn()) {
        SetShown(closeBtn, false);
        if (offer) offer->SetIndex(0);
        return;
    }
    // A reply without data offers nothing.
    const bool doubling = reply_ && reply_->data && reply_->data->doubleSwitch == "t";
    if (offer) offer->SetIndex(doubling ? 1 : 0);
    if (doubling) {
        if (GameObject* close = closeBtn.Get()) ShowLater(close, kCloseDelay, &closeId_);
    } else {
        SetShown(closeBtn, false);
    }
}

// Adds reply_ once more at each call, so it has to run once per reply: a grant of 30 followed by a
// double video paying 30 leaves totalCoin at 60, while coinGain holds the last 30.
void UIRBGainRedBag::RefreshTrueData() {
    RefreshDoubleButton();
    if (!EarningOn()) {
        SetShown(trsGain, false);
        return;
    }
    SetShown(trsGain, true);
    if (!reply_ || !reply_->data) return;
    const RewardData& data = *reply_->data;
    engine::log::Info("当前激励视频广告给的金币 + {}", data.rewardCoin.value_or(""));
    const std::optional<int> coins = ReadCoins(data.rewardCoin);
    const std::optional<Money> money =
        data.rewardAmount ? Money::ParseLogged(*data.rewardAmount, "reward reply: rewardAmount")
                          : std::nullopt;
    // Coins and money are added together or not at all, so the two totals stay in step.
    if (!coins || !money) {
        // Nothing is shown for a grant we cannot read; the server has booked it and the balance shows it.
        engine::log::Warn(
            "UIRBGainRedBag: the reply's rewardCoin '{}' or rewardAmount '{}' is not a number; "
            "nothing added",
            data.rewardCoin.value_or(""), data.rewardAmount.value_or(""));
        return;
    }
    coinGain = *coins;
    if (ThinkingAnalyticsManager* ta = ThinkingAnalyticsManager::I()) ta->TrackGetCoinEvent(coinGain);
    // A readable grant of zero coins counts as 1 in the total; the event above was sent with the
    // 0.
    if (coinGain == 0) {
        coinGain = 1;
        engine::log::Info("1");
    }
    totalCoin += coinGain;
    totalMoney += *money;
    if (UIRollNumber* roll = txtGain.Get()) roll->ScrollTo(static_cast<float>(totalCoin));
    if (engine::Text* text = txtMoney.Get())
        text->text = "≈" + data.currencyCode.value_or("") + " " + totalMoney.ToString();
}

// Adds the session's curNumber to the practice amount at each call: 10 with a curNumber of 5 rolls
// to 15, and another call makes it 20. The row is hidden when both are zero with earning on, or
// when the amount is not positive with earning off.
void UIRBGainRedBag::RefreshFalseData() {
    RefreshDoubleButton();
    const OSGameManager* session = OSGameManager::I();
    const int cur = session ? session->curNumber : 0;
    const bool on = EarningOn();
    if (on && (cur != 0 || CoinFGain != 0)) {
        SetShown(trsFGain, true);
        if (cur > 0) {
            CoinFGain += cur;
            if (UIRollNumber* roll = txtFGain.Get()) roll->ScrollTo(static_cast<float>(CoinFGain));
        }
    }
    if ((on && cur == 0 && CoinFGain == 0) || (!on && CoinFGain <= 0)) SetShown(trsFGain, false);
}

void UIRBGainRedBag::OnBtnClick(const engine::MessageArg& arg) {
    const std::string_view name = ButtonClickBinder::ClickedName(arg);
    if (videoInFlight_) {
        engine::log::Info("UIRBGainRedBag: '{}' ignored while the double video runs", name);
        return;
    }
    if (name == "btnAd") {
        PlayDouble();
    } else if (name == "closeBtn" || name == "btnGain") {
        Collect();
    }
}

void UIRBGainRedBag::PlayDouble() {
    if (OSGameManager* session = OSGameManager::I()) session->isDoubleBtnAd = true;
    videoInFlight_ = true;
    const int opening = opening_;
    Handle<UIRBGainRedBag> self(this);
    // Shared by the copies of the callback, so a second answer is recognised whichever copy
    // receives it.
    auto answered = std::make_shared<bool>(false);
    GameAdControl::ShowReward(
        [self, opening, answered](bool success, const std::optional<RewardResponseData>& reply) {
            if (*answered) return;  // a show answers once
            *answered = true;
            UIRBGainRedBag* popup = self.Get();
            if (!popup) {
                engine::log::Info("UIRBGainRedBag: a double video answered after its popup was gone");
                return;
            }
            // Cleared before the staleness test, because the answer to an old opening must still
            // bring the buttons back to life in the current one. With opening 3 captured and
            // opening_ now 4, the answer does that and leaves the totals alone.
            popup->videoInFlight_ = false;
            if (popup->collected_ || popup->opening_ != opening) {
                engine::log::Warn(
                    "UIRBGainRedBag: a double video answered ({}) after its opening was collected; "
                    "the server has credited it, this opening's totals stay",
                    success);
                return;
            }
            if (success) {
                popup->reply_ = reply;
                popup->RefreshTrueData();
            } else {
                if (OSGameManager* session = OSGameManager::I()) session->isDoubleBtnAd = false;
                engine::log::Info("是否是double奖励  {}", false);
            }
        });
}

void UIRBGainRedBag::Collect() {
    collected_ = true;
    Handle<GameObject> self(gameObject());
    if (UIPopAnimate* p = pop.Get()) {
        p->PopEnd([self] {
            if (GameObject* go = self.Get()) go->SetActive(false);
        });
    } else {
        gameObject()->SetActive(false);
    }
    OSRpCtr* ctr = OSRpCtr::I();
    // coinGain is the last grant read, not the total; here it just decides whether coins fly,
    // starting 150 units above the popup's position.
    if (coinGain > 0) {
        if (!ctr) {
            engine::log::Warn("UIRBGainRedBag: no red-bag controller here; the coins do not fly");
        } else {
            ctr->isSceneTransition = true;
            engine::Vec3 from = transform()->Position();
            from.y += kFlyOffset;
            engine::Transform* target = ctr->trsRedBagRoot.Get();
            ctr->FlyItem(from, target ? target->Position() : engine::Vec3::Zero(), ctr->trsEffectRoot.Get(),
                         spRB, OSRpCtr::SpawnType::Explode, OSRpCtr::FlyKind::RB);
        }
    }
    // AddValue runs even where there is no controller; only the flight depends on one.
    if (CoinFGain > 0) {
        FRBAccountManager::Instance().AddValue();
        if (ctr) {
            engine::Vec3 from = transform()->Position();
            from.y -= kFlyOffset;
            engine::Transform* target = ctr->trsFRedBagRoot.Get();
            ctr->FlyItem(from, target ? target->Position() : engine::Vec3::Zero(), ctr->trsEffectRoot.Get(),
                         spFRB, OSRpCtr::SpawnType::Explode, OSRpCtr::FlyKind::FRB);
        }
    }
}

}  // namespace zeph
