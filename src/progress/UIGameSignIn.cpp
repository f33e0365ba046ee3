/*
 * Draws the seven sign-in cells from TimeRecord and pays out the day that can be signed. Refresh
 * only reads the record, asking it for each cell's state; a click asks for the same state again
 * before paying, so what is drawn never decides what is paid. Day indices count from 0 in the
 * record and the reward table, but from 1 in the labels and the click argument.
 */
#include "progress/UIGameSignIn.h"

#include "QelUI/UISwitchChild.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "engine/core/GameObject.h"
#include "i18n/I18N.h"
#include "progress/DataSaveManager.h"
#include "progress/ProgressWindows.h"
#include "progress/SignInItem.h"
#include "progress/TimeRecord.h"

#include <algorithm>
#include <string>

namespace zeph {

namespace {

// Signed days and the day that may be signed now are drawn warm, the others cool.
const engine::UiColor kReachedColour{0xAF / 255.0f, 0x52 / 255.0f, 0x1A / 255.0f, 1};
// Channels are bytes divided by 255 to reach the 0 to 1 range; 0x41 is 65, about 0.25.
const engine::UiColor kOtherColour{0x41 / 255.0f, 0x43 / 255.0f, 0x6E / 255.0f, 1};

// Lets the payout skip a reward whose kind is not listed in kAllProps.
bool IsProp(PropType type) {
    return std::find(kAllProps.begin(), kAllProps.end(), type) != kAllProps.end();
}

}  // namespace

const std::array<std::vector<ItemData>, UIGameSignIn::kDays>& UIGameSignIn::AllSignInData() {
    using P = PropType;
    // Every day needs at least one item, because Refresh takes the front item of the first six.
    static const std::array<std::vector<ItemData>, kDays> days{
        std::vector<ItemData>{{P::Bomb, 2}},
        std::vector<ItemData>{{P::Laser, 2}},
        std::vector<ItemData>{{P::Colouring, 4}},
        std::vector<ItemData>{{P::Flash, 2}},
        std::vector<ItemData>{{P::Laser, 2}},
        std::vector<ItemData>{{P::Bomb, 2}},
        std::vector<ItemData>{{P::Bomb, 2}, {P::Laser, 2}, {P::Colouring, 2}, {P::Flash, 2}}};
    return days;
}

void UIGameSignIn::Init() {
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    Refresh();
}

void UIGameSignIn::Refresh() {
    engine::Transform* root = dayRoot.Get();
    if (!root) return;
    const TimeRecord& record = TimeRecord::Instance();
    for (int i = 0; i < root->ChildCount() && i < kDays; ++i) {
        auto* cell = root->GetChild(i)->gameObject()->GetComponent<SignInItem>();
        if (!cell) continue;
        // With signDays at 2 and today unsigned, cells 0 to 2 are signed, 3 is signable and 4 to 6
        // are later days. Once today is signed, cell 3 turns signed and no cell is signable until
        // another day.
        const int state = record.GetSignState(i);
        if (engine::Text* label = cell->dayText.Get()) {
            label->text = I18N::Instance().GetValue("day_1", {std::to_string(i + 1)}, "");
            label->color = state == TimeRecord::kSigned || state == TimeRecord::kSignable ? kReachedColour
                                                                                          : kOtherColour;
        }
        if (engine::Button* button = cell->SignInBtn.Get()) button->transform()->SetLocalScale({1, 1, 1});
        // Active on the signable day alone; signed days are marked by receiveMask further down.
        if (engine::GameObject* end = cell->SignInEnd.Get()) end->SetActive(state == TimeRecord::kSignable);
        if (BhvSine* sine = cell->sine.Get()) {
            const bool bob = state == TimeRecord::kSignable;
            // A bob stopped mid-way would leave the cell out of line: it comes to rest first.
            if (!bob && sine->Enabled()) sine->setPase(0);
            sine->SetEnabled(bob);
        }
        // This skips the receive mask as well as the icon and the amount.
        if (i == kDays - 1) continue;  // the seventh cell lays out its four rewards itself
        // The front item stands for the whole reward, since each of the first six days pays a
        // single kind.
        const ItemData& first = AllSignInData()[static_cast<std::size_t>(i)].front();
        if (engine::Transform* rewards = cell->rewardParent.Get())
            if (auto* icons = rewards->gameObject()->GetComponent<UISwitchChild>())
                icons->SetIndex(GetSignInIconIndex(static_cast<int>(first.m_type)));
        if (engine::Text* num = cell->IconNum.Get()) num->text = "x" + std::to_string(first.m_num);
        if (engine::GameObject* mask = cell->receiveMask.Get()) mask->SetActive(state == TimeRecord::kSigned);
    }
}

void UIGameSignIn::ClickSignInBtn(int day) {
    TimeRecord& record = TimeRecord::Instance();
    // The whole cycle is signed: nothing until it restarts at a later day's start-up.
    if (record.signDays() + 2 > kDays) return;
    const int state = record.GetSignState(day - 1);
    // A day already signed gets one message and any other day that cannot be signed gets the
    // other, including tomorrow's cell after today's sign-in.
    if (state != TimeRecord::kSignable) {
        ProgressWindows::Toast(state == TimeRecord::kSigned ? "task_3" : "day_insufficient");
        return;
    }
    // A signable day has day - 1 equal to signDays() + 1, so this is the tapped day's row. The
    // early return above keeps signDays() at 5 or less, so the index stops at 6.
    const std::vector<ItemData>& rewards = AllSignInData()[static_cast<std::size_t>(record.signDays() + 1)];
    for (const ItemData& item : rewards)
        if (IsProp(item.m_type)) DataSaveManager::Instance().AddProp(item.m_type, item.m_num, true);
    // Sent once after the loop, when all the props have been added, not once per item.
    GlobalEvent::Dispatcher(GameEvents::PropData_Dirty);
    // Must follow the reward lookup, because it raises signDays and the same expression would then
    // name the next day. It precedes the tip event so that a listener reading the record finds
    // today signed. The rewards reference stays valid, as it points into the static table.
    record.SignDirty();
    ProgressWindows::Toast("signin_end_tip");
    GlobalEvent::Dispatcher(GameEvents::Refresh_SignInTip);
    ProgressWindows::OpenReceivedItems(rewards);
    // The cells are not redrawn here; Init fills them again when the window is next opened.
    if (UIPopAnimate* p = pop.Get()) p->PopEnd();
}

void UIGameSignIn::ClickCloseBtn() {
    if (UIPopAnimate* p = pop.Get()) p->PopEnd();
}

}  // namespace zeph
