#include "QelUI/UIPivotIndex.h"
#include "QelUI/UIPositionIndex.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace zeph {

namespace {
int ClampToList(int value, std::size_t size) {
    return std::max(0, std::min(value, static_cast<int>(size) - 1));
}
}  // namespace

engine::RectTransform* UIPivotIndex::rect() {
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
    if (pivots.empty()) return {0.5f, 0.5f};
    return pivots[static_cast<std::size_t>(ClampToList(index, pivots.size()))];
}

void UIPositionIndex::Awake() {
    afterCreate = true;
    if (!targetTransform) targetTransform = transform();
}

void UIPositionIndex::SetIndex(int value) {
    const int clamped = ClampToList(value, postions.size());
    UpdateFromIndex(clamped);
    _index = clamped;
}

void UIPositionIndex::UpdateFromIndex(int value) {
    if (!afterCreate || postions.empty() || !targetTransform) return;
    engine::SetLastingLocalPosition(targetTransform.Get(),
                                    postions[static_cast<std::size_t>(ClampToList(value, postions.size()))]);
}

}  // namespace zeph
