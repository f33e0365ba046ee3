/*
 * Turns one provider option into the texts, layout and colours of a row. Init makes sure the
 * handles point into this row, writes the option's values, then connects the toggle to
 * OnToggleChanged, which recolours the row on each change. The row keeps its own copies of the
 * provider and the option, and the screen reads those back when the row is selected. The small
 * helpers skip absent parts, so a row lacking some of them still fills.
 */
#include "cash/UIWithdrawCashItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <string_view>
#include <utility>

namespace zeph {

using engine::Handle;
using TextLabel = engine::Text;
using engine::UiColor;

namespace {

void Paint(const Handle<TextLabel>& text, UiColor colour) {
    if (TextLabel* t = text.Get()) t->color = colour;
}

void Write(const Handle<TextLabel>& text, std::string value) {
    if (TextLabel* t = text.Get()) t->text = std::move(value);
}

void Show(const Handle<TextLabel>& text, bool shown) {
    if (TextLabel* t = text.Get(); t && t->gameObject()->ActiveSelf() != shown)
        t->gameObject()->SetActive(shown);
}

// A UI object keeps its place in its rect transform, which a plain transform move would not change.
void Place(engine::GameObject* go, engine::Vec3 position) {
    if (auto* rect = go->GetComponent<engine::RectTransform>()) {
        rect->SetLocalPosition(position);
    } else {
        go->transform()->SetLocalPosition(position);
    }
}

// Writes null when the path or component is absent, so a handle that came along from the template
// does not survive the search.
template <class T>
void Bind(engine::Transform* root, std::string_view path, Handle<T>& out) {
    engine::Transform* found = root->Find(path);
    out = found ? found->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void UIWithdrawCashItem::Awake() {
    FindParts();
}

// Two handles answer for the whole set, because FindParts assigns them all together. In a fresh
// copy they may still point into the template, whose parts are not children of this row.
bool UIWithdrawCashItem::OwnsParts() const {
    const engine::Toggle* t = toggle.Get();
    const TextLabel* value = txtValue.Get();
    return t && value && t->transform()->IsChildOf(transform()) && value->transform()->IsChildOf(transform());
}

void UIWithdrawCashItem::FindParts() {
    engine::Transform* root = transform();
    for (auto [path, text] : {std::pair{"txtValue", &txtValue}, std::pair{"txtLeftTip", &txtLeftTip},
                              std::pair{"remainTimes", &remainTimes}, std::pair{"coinsRoot/coins", &coins},
                              std::pair{"Consume", &Consume}, std::pair{"ConsumeCoins", &ConsumeCoins},
                              std::pair{"commission", &commission}}) {
        Bind(root, path, *text);
        // Amounts and codes come from the server: shown as written, never as markup.
        if (TextLabel* t = text->Get()) t->supportRichText = false;
    }
    Bind(root, "xian", xian);
    engine::Transform* remainRoot = root->Find("goRemainTimesRoot");
    goRemainTimesRoot = remainRoot ? remainRoot->gameObject() : nullptr;
    // A toggle on the row itself wins; the child is searched only when there is none.
    engine::Toggle* own = gameObject()->GetComponent<engine::Toggle>();
    if (!own) {
        if (engine::Transform* child = root->Find("toggle"))
            own = child->gameObject()->GetComponent<engine::Toggle>();
    }
    toggle = own;
    if (own) {
        engine::Transform* mark = own->transform()->Find("checkmark");
        own->graphic = mark ? mark->gameObject()->GetComponent<engine::Graphic>() : nullptr;
    }
}

void UIWithdrawCashItem::Init(const PaymentProviders& provider, const PaymentProviderItem& item) {
    // A copy can be filled before it ever woke (under a hidden window): its parts are found first.
    if (!OwnsParts()) FindParts();
    paymentProviders = provider;
    data = item;
    Write(txtValue, item.currencyCode.value_or("") + " " + item.amount.ToString());
    Write(txtLeftTip, item.allTimes == 1 ? std::string("1/d") : std::to_string(item.allTimes) + "/d");
    // With 2 withdrawals left of 3 this reads "(2/3)".
    Write(remainTimes, "(" + std::to_string(item.remainTimes) + "/" + std::to_string(item.allTimes) + ")");
    const bool withCommission = item.commissionSwitch == 1;
    // The cost in 64 bits: two ints from the server may not fit one.
    const long long cost = static_cast<long long>(item.coin) + (withCommission ? item.commissionCoin : 0);
    Write(coins, std::to_string(cost));
    Show(ConsumeCoins, withCommission);
    Show(commission, withCommission);
    if (withCommission) {
        // With coin 1000 and commissionCoin 50 this reads "1000+50", while the coins text above
        // shows the sum, 1050.
        Write(ConsumeCoins, std::to_string(item.coin) + "+" + std::to_string(item.commissionCoin));
        Write(commission, "Commission:" + item.commissionAmount.ToString());
    }
    // Both layouts share this height for the remaining-times text and the coins group; it differs
    // by 11.7 when the commission texts are shown. It is set in either case so that a reused row
    // moves back.
    const float y = withCommission ? -124.7f : -113.0f;
    if (TextLabel* t = remainTimes.Get()) Place(t->gameObject(), {-75.4282f, y, 0});
    if (TextLabel* t = coins.Get()) {
        // The parent is moved, not the text, so whatever else stands under it keeps its distance
        // to the number.
        if (engine::Transform* parent = t->transform()->Parent()) Place(parent->gameObject(), {-13, y, 0});
    }
    if (UISwitchChild* s = xian.Get()) s->SetIndex(withCommission ? 0 : 1);
    SetExhausted(item.remainTimes == 0);
    if (engine::Toggle* t = toggle.Get()) {
        // Init runs again on the same toggle at each refill; without this the handlers would pile
        // up and one change would run several.
        t->onValueChanged.RemoveAllListeners();
        Handle<UIWithdrawCashItem> self(this);
        t->onValueChanged.AddListener([self](bool on) {
            if (UIWithdrawCashItem* row = self.Get()) row->OnToggleChanged(on);
        });
    }
}

void UIWithdrawCashItem::OnToggleChanged(bool on) {
    const UiColor other = on ? kOn : UiColor::Black();
    for (const Handle<TextLabel>* text : {&txtValue, &remainTimes, &coins, &ConsumeCoins, &commission})
        Paint(*text, other);
    Paint(Consume, on ? kOn : kConsumeOff);
    // Two switches are nested here: Init picked the outer child by commission, and that child's
    // own switch follows the toggle. A selected row with commission has the outer at 0 and the
    // inner at 1.
    if (UISwitchChild* s = xian.Get()) {
        if (engine::GameObject* child = s->GetCurrentChild()) {
            if (auto* index = child->GetComponent<UISwitchChild>()) index->SetIndex(on ? 1 : 0);
        }
    }
}

// An exhausted row turns grey and its toggle stops taking input; false undoes both for a row
// reused with another option.
void UIWithdrawCashItem::SetExhausted(bool exhausted) {
    Paint(txtValue, exhausted ? kExhausted : kValue);
    if (engine::Toggle* t = toggle.Get()) t->SetInteractable(!exhausted);
}

// Touches the amount text alone; a missing toggle counts as off.
void UIWithdrawCashItem::RefrshColor() {
    const engine::Toggle* t = toggle.Get();
    Paint(txtValue, t && t->isOn() ? UiColor::White() : kValue);
}

}  // namespace zeph
