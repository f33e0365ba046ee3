/*
 * Applies one of a list of pivots to the object's rect transform and remembers which. SetIndex
 * fits the index to the list, applies the pivot and then stores the index; UpdateFromIndex applies
 * a pivot without storing anything.
 */
#include "QelUI/UIPivotIndex.h"

#include "QelUI/IUIIndex.h"
#include "QelUI/UIPositionIndex.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace zeph {

engine::RectTransform* UIPivotIndex::rect() {
    // Looked up on first use and again if the handle has become empty, so callers need not wait
    // for Awake.
    if (!_rect) _rect = gameObject()->GetComponent<engine::RectTransform>();
    return _rect.Get();
}

void UIPivotIndex::SetIndex(int value) {
    const int clamped = ClampToList(value, pivots.size());
    UpdateFromIndex(clamped);
    _index = clamped;
}

void UIPivotIndex::UpdateFromIndex(int value) {
    if (pivots.empty() || !rect()) return;
    rect()->SetPivot(GetPivot(value));
}

engine::Vec2 UIPivotIndex::GetPivot(int index) const {
    // An empty list has nothing to index, so the centre is returned.
    if (pivots.empty()) return {0.5f, 0.5f};
    return pivots[static_cast<std::size_t>(ClampToList(index, pivots.size()))];
}

}  // namespace zeph
