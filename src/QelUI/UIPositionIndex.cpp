/*
 * Clamps an index to the position list and moves the target transform to the chosen entry.
 */
#include "QelUI/UIPositionIndex.h"

#include "QelUI/IUIIndex.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace zeph {

void UIPositionIndex::Awake() {
    afterCreate = true;
    if (!targetTransform) targetTransform = transform();
}

void UIPositionIndex::SetIndex(int value) {
    const int clamped = ClampToList(value, postions.size());
    UpdateFromIndex(clamped);
    // Stored even when nothing moved, so a call made before Awake changes index() but not the
    // position.
    _index = clamped;
}

void UIPositionIndex::UpdateFromIndex(int value) {
    if (!afterCreate || postions.empty() || !targetTransform) return;
    engine::SetLastingLocalPosition(targetTransform.Get(),
                                    postions[static_cast<std::size_t>(ClampToList(value, postions.size()))]);
}

}  // namespace zeph
