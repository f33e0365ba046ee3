/*
 * Spreads the active children that take part in layout around the object's own position, in
 * sibling order. Execute gathers them first, since the average step depends on their number, then
 * places each one and, if asked, turns it toward the centre.
 */
#include "QelUI/UICircleLayout.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

#include <cmath>

namespace zeph {

using engine::Transform;

void UICircleLayout::Execute() {
    // The laid-out children: active ones that do not ignore layout.
    std::vector<Transform*> children;
    Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (!child->gameObject()->ActiveSelf()) continue;
        if (auto* element = child->gameObject()->GetComponent<engine::LayoutElement>();
            element && element->ignoreLayout)
            continue;
        children.push_back(child);
    }
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    // Four children in average mode give 360 / 4 = 90 degrees; FixedStep ignores the count.
    const float step = mode == ModeEnum::FixedStep ? spacing : ONE_CIRCLE / static_cast<float>(n);
    const engine::Vec3 centre = t->Position();
    for (int i = 0; i < n; ++i) {
        const float angle = step * static_cast<float>(i) + offset;
        const engine::Vec3 dir = engine::Quat::AngleAxis(angle, engine::Vec3::Forward()) * engine::Vec3::Up();
        engine::SetLastingPosition(children[static_cast<std::size_t>(i)], centre + dir * radius);
        if (lookAtToPivot) {
            const engine::Vec3 diff = centre - children[static_cast<std::size_t>(i)]->Position();
            // A child on the centre, as with radius 0, has no direction; the zero vector makes the
            // test below keep its rotation.
            const engine::Vec3 up = diff.Magnitude() < 0.00001f ? engine::Vec3{} : diff.Normalized();
            if (up.SqrMagnitude() > 0) {
                // Turn about the view axis so that the child's up axis points at the centre.
                const float z = std::atan2(-up.x, up.y) * 57.2957795f;
                children[static_cast<std::size_t>(i)]->SetEulerAngles({0, 0, z});
            }
        }
    }
}

}  // namespace zeph
