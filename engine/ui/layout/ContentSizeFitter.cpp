/*
 * Sets the rect's size per axis from the layout sizes on its object, and reports the values that
 * result depends on through CollectLayoutInputs.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

namespace zeph::engine {

void ContentSizeFitter::Awake() {
    EnsureRectTransform(gameObject());
}

void ContentSizeFitter::CollectLayoutInputs(LayoutInputs& out) const {
    // Starts from empty so that no earlier inputs remain; without a rect only the two modes are
    // reported.
    out.Clear();
    out.Add(static_cast<int>(horizontalFit));
    out.Add(static_cast<int>(verticalFit));
    const auto* rt = GetComponent<RectTransform>();
    if (rt == nullptr) return;
    out.Add(rt->ParentSize());
    out.AddLayoutSizes(rt);
}

void ContentSizeFitter::SetLayout() {
    auto* rt = GetComponent<RectTransform>();
    if (rt == nullptr) return;
    const FitMode modes[2] = {horizontalFit, verticalFit};
    // Each size is read inside the loop, so the height is asked for after the new width is set;
    // reading both up front would use the old width.
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        const float size = modes[axis] == FitMode::MinSize ? layout_utility::GetMinSize(rt, axis)
                                                           : layout_utility::GetPreferredSize(rt, axis);
        rt->SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

}  // namespace zeph::engine
