/*
 * Shows children by sibling index and spaces them along one direction in world space. The count is
 * clamped when it is set, so children added later stay hidden until it is raised.
 */
#include "QelBehaviour/BhvLineLayout.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace zeph {

void BhvLineLayout::count(int value) {
    _count = std::clamp(value, 0, transform()->ChildCount());
    UpdateLayout();
}

float BhvLineLayout::AnchorOffset(float pivot, int count) {
    // At pivot 0.5, five children give 2, putting the third on the layout; four give 1.5, putting
    // the layout midway between the second and third.
    if (count % 2 != 0) return std::floor(pivot * static_cast<float>(count));
    return pivot * static_cast<float>(count - 1);
}

void BhvLineLayout::UpdateLayout() {
    engine::Transform* t = transform();
    // A direction too short to normalise becomes zero, which stacks the shown children on the
    // layout.
    const engine::Vec3 unit = direction.Magnitude() < 0.00001f ? engine::Vec3{} : direction.Normalized();
    const float c = AnchorOffset(pivot, _count);
    const engine::Vec3 origin = t->Position();
    int n = 0;
    for (int k = 0; k < t->ChildCount(); ++k) {
        engine::Transform* child = t->GetChild(k);
        const bool shown = child->GetSiblingIndex() < _count;
        child->gameObject()->SetActive(shown);
        if (!shown) continue;
        child->SetPosition(origin + unit * ((static_cast<float>(n) - c) * gridSize));
        ++n;
    }
}

}  // namespace zeph
