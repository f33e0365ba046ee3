/*
 * Combines what the components on one object report into a single size per axis, for groups and
 * fitters to read. The public functions pick the getter for the axis and Property settles which
 * component's answer counts. Nothing is cached: a layout group on the object computes its totals
 * from its own children inside the getter, so one query can walk a whole nested tree.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>

namespace zeph::engine::layout_utility {

namespace {

template <class Get>
float Property(const RectTransform* rt, Get get, float fallback) {
    if (rt == nullptr) return 0.0f;
    const GameObject* go = rt->gameObject();
    float value = fallback;
    // Starts below ordinary priorities, so the first element with a set value replaces the
    // fallback.
    int best = INT_MIN;
    for (int i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        const auto* e = c->As<const ILayoutElement>();
        if (e == nullptr) continue;
        const float v = get(*e);
        // This comes before the priority test so that an unset value cannot hide a set one. With
        // 80 and 120 at priority 0 the result is 120; an element at priority 1 turns it into 50 if
        // it says 50, but leaves 120 if it says -1.
        if (!(v >= 0.0f)) continue;  // unset (or not a number)
        const int priority = e->layoutPriority();
        if (priority > best) {
            value = v;
            best = priority;
        } else if (priority == best && v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float GetMinSize(const RectTransform* rt, int axis) {
    return axis == 0 ? Property(
                           rt, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : Property(
                           rt, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

// Minimum and preferred are resolved separately and may come from different components, so the
// larger is taken: a minimum of 60 beside a preferred size of 40 gives 60.
float GetPreferredSize(const RectTransform* rt, int axis) {
    if (axis == 0) {
        return std::max(Property(
                            rt, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f),
                        Property(
                            rt, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f));
    }
    return std::max(Property(
                        rt, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f),
                    Property(
                        rt, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f));
}

float GetFlexibleSize(const RectTransform* rt, int axis) {
    return axis == 0 ? Property(
                           rt, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : Property(
                           rt, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

bool IgnoresLayout(const RectTransform* rt) {
    // With no rect there is nothing to place, so the object counts as left out.
    if (rt == nullptr) return true;
    bool ignores = false;
    // One enabled LayoutElement with the flag set is enough; a disabled one has no say.
    rt->gameObject()->ForEachComponent<LayoutElement>(
        [&](LayoutElement& e) { ignores = ignores || (e.IsActiveAndEnabled() && e.ignoreLayout); });
    return ignores;
}

}  // namespace zeph::engine::layout_utility
