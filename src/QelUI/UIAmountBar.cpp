/*
 * Clamps the slot and filled counts and passes changes on to the two child switches; a new slot
 * count also resizes the bar.
 */
#include "QelUI/UIAmountBar.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace zeph {

void UIAmountBar::SetMaxCount(int count) {
    count = std::clamp(count, 0, maxCountLimit);
    if (count == _maxCount) return;
    _maxCount = count;
    UpdateMaxCountChange(count);
}

void UIAmountBar::UpdateMaxCountChange(int count) {
    if (amountSwitchChild) amountSwitchChild->SetIndex(count);
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
        // With the default widths, 3 slots give 100 + 40 * 3 = 220.
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                        minWidth + offsetWidth * static_cast<float>(count));
    }
}

void UIAmountBar::SetCurCount(int count) {
    // The limit is the current slot count, so set the maximum first: with 3 slots, asking for 5
    // stores 3.
    count = std::clamp(count, 0, _maxCount);
    if (count == _curCount) return;
    _curCount = count;
    if (indexSwitchChild) indexSwitchChild->SetIndex(count);
}

// Shows a count without clamping or storing it.
void UIAmountBar::UpdateCurCountChange(int count) {
    if (indexSwitchChild) indexSwitchChild->SetIndex(count);
}

engine::Vec3 UIAmountBar::GetChildPosition(int index) const {
    return amountSwitchChild ? amountSwitchChild->GetChildPosition(index) : engine::Vec3{};
}

}  // namespace zeph
