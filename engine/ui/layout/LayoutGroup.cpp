/*
 * Measures and places the children of a group, one axis at a time. Measuring and placing both walk
 * the children through LaidOutChild, so they agree on which ones count. For rows and columns,
 * ChildSizes gives each child's sizes, Totals combines them, and SetChildrenAlongAxis shares out
 * the group's real size and writes the result through SetChildAlongAxis. CollectLayoutInputs
 * records the values that layout depends on, so that a change in them can be noticed.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace zeph::engine {

namespace {

float Get(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void Put(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

// ---- LayoutGroup

void LayoutGroup::Awake() {
    EnsureRectTransform(gameObject());
}

RectTransform* LayoutGroup::Rect() const {
    return GetComponent<RectTransform>();
}

// Returns null for a child the group must pass over: inactive, without a RectTransform, or
// ignoring layout.
RectTransform* LayoutGroup::LaidOutChild(const Transform* child) {
    GameObject* go = child->gameObject();
    if (!go->ActiveInHierarchy()) return nullptr;
    auto* rt = go->GetComponent<RectTransform>();
    return rt == nullptr || layout_utility::IgnoresLayout(rt) ? nullptr : rt;
}

void LayoutGroup::RectChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    ForEachRectChild([&](RectTransform* rt) { out.push_back(rt); });
}

int LayoutGroup::RectChildCount() const {
    int n = 0;
    ForEachRectChild([&](RectTransform*) { ++n; });
    return n;
}

void LayoutGroup::CollectLayoutInputs(LayoutInputs& out) const {
    out.Clear();
    const RectTransform* rt = Rect();
    out.Add(rt != nullptr ? rt->rect().size() : Vec2{});
    out.Add(padding.left);
    out.Add(padding.right);
    out.Add(padding.top);
    out.Add(padding.bottom);
    out.Add(static_cast<int>(childAlignment));
    CollectSettings(out);
    ForEachRectChild([&](const RectTransform* child) {
        // The child's address goes in along with its sizes, so reordering children or swapping one
        // for another of equal size still changes the list.
        out.Add(child);
        out.AddLayoutSizes(child);
    });
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Reads the alignment as three rows of three: value 5 is column 2 and row 1, which gives 1.0
    // across and 0.5 down. 0 means the left or top edge, 1 the right or bottom.
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const RectTransform* rt = Rect();
    const float available = rt ? Get(rt->rect().size(), axis) : 0.0f;
    // Room left after the children and padding. For a width of 400, padding of 10 on each side and
    // 300 required it is 80, so centred children start at 10 + 40 = 50. It is negative when they
    // do not fit, which moves centred children back past the padding.
    const float surplus = available - (required + pad);
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    Vec2 sizeDelta = child->sizeDelta();
    Put(sizeDelta, axis, size);
    Vec2 anchored = child->anchoredPosition();
    const float p = Get(child->pivot(), axis);
    // The anchored position is that of the pivot, and y grows upwards while `pos` counts down. For
    // pos 20, size 40 and a pivot of 0.5, x becomes 40 and y becomes -40; a pivot at the top edge
    // would give y -20.
    Put(anchored, axis, axis == 0 ? pos + size * p : -pos - size * (1.0f - p));
    // With both anchors on one point, sizeDelta is the size itself. The anchors change for both
    // axes while just one position is computed, so a child is fully placed only after a call for
    // each axis.
    child->Set({0, 1}, {0, 1}, anchored, sizeDelta);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, Get(child->sizeDelta(), axis));
}

// ---- HorizontalOrVerticalLayoutGroup

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform* child, int axis, Sizes& out) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // A child whose size is not controlled counts with the size it has, as both minimum and
    // preferred.
    if (!control) {
        out.min = Get(child->sizeDelta(), axis);
        out.preferred = out.min;
        out.flexible = 0.0f;
    } else {
        out.min = layout_utility::GetMinSize(child, axis);
        out.preferred = layout_utility::GetPreferredSize(child, axis);
        out.flexible = layout_utility::GetFlexibleSize(child, axis);
    }
    // Raises a smaller share to 1 and keeps a larger one. For an uncontrolled child this widens
    // its cell, not the child.
    if (expand) out.flexible = std::max(out.flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CollectSettings(LayoutInputs& out) const {
    out.Add(spacing);
    out.Add(childForceExpandWidth);
    out.Add(childForceExpandHeight);
    out.Add(childControlWidth);
    out.Add(childControlHeight);
    out.Add(reverseArrangement);
    out.Add(vertical_);
}

LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // True when `axis` runs across the line of children: x for a column, y for a row. Across, the
    // largest child decides; along, the sizes add up.
    const bool alongOther = vertical_ != (axis == 1);
    Sizes total{pad, pad, 0.0f};
    bool any = false;
    ForEachRectChild([&](const RectTransform* child) {
        any = true;
        Sizes s;
        ChildSizes(child, axis, s);
        if (alongOther) {
            total.min = std::max(s.min + pad, total.min);
            total.preferred = std::max(s.preferred + pad, total.preferred);
            total.flexible = std::max(s.flexible, total.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    });
    // Each child added a spacing, one more than there are gaps. Three children of 50 with spacing
    // 10 and padding 20 give 20 + 180 - 10 = 190. An empty group added none, so it keeps the bare
    // padding.
    if (!alongOther && any) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    if (Rect() == nullptr) return;
    // Widths go first because a height may depend on them, as the row count of a nested flexible
    // grid does.
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const RectTransform* rt = Rect();
    const float size = Get(rt->rect().size(), axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOther = vertical_ != (axis == 1);
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // Totals (below) walks the children on its own, so this list is not disturbed while it is in use.
    std::vector<RectTransform*>& children = children_;
    RectChildren(children);
    // Positions are handed out in list order, so reversing the list is enough; the totals do not
    // depend on order.
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    // Across the line each child is sized by itself. With 180 inside the padding and a preferred
    // size of 100, a child with no flexible share gets 100 and a flexible one gets 180.
    if (alongOther) {
        const float inner = size - pad;
        for (RectTransform* child : children) {
            Sizes s;
            ChildSizes(child, axis, s);
            const float required = std::clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its cell: 100 wide in a cell of
                // 180, centred, it moves in by 40.
                const float offsetInCell = (required - Get(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    const Sizes total = Totals(axis);
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0.0f;
    // Both sides include the padding. Space beyond the preferred total goes to the flexible
    // children in proportion: a surplus of 90 over shares 1 and 2 adds 30 and 60. If no child is
    // flexible, the whole block is moved by the alignment instead.
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        if (total.flexible == 0.0f)
            pos = StartOffset(axis, total.preferred - pad);
        else
            flexibleMultiplier = surplus / total.flexible;
    }
    // How far the children grow from minimum to preferred: a size of 250 between totals of 200 and
    // 300 gives 0.5. Below the minimum total it stays 0, so children keep their minimum and run
    // past the edge. Equal totals are skipped to avoid dividing by zero.
    float minMaxLerp = 0.0f;
    if (total.min != total.preferred)
        minMaxLerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);

    for (RectTransform* child : children) {
        Sizes s;
        ChildSizes(child, axis, s);
        const float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - Get(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Steps by the cell, not by the child's own size, so uncontrolled children stay in their
        // cells.
        pos += childSize + spacing;
    }
}

}  // namespace zeph::engine
