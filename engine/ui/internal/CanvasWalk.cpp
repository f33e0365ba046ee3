/*
 * Collects, for each enabled canvas that sorts on its own, the graphics below it with the clip,
 * alpha and raycast state they inherit. CollectUnits starts a Visit per canvas, Visit walks the
 * children depth first and passes its state down, and the finished units are sorted. A nested
 * canvas that sorts on its own is skipped by its parent's walk and gets its state from its
 * ancestors through Inherited.
 */
#include "engine/ui/internal/CanvasWalk.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask2D.h"

#include <algorithm>

namespace zeph::engine::ui_detail {

namespace {

struct State {
    bool clipped = false;
    UiRect clip;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

template <class T>
bool HasEnabled(const GameObject* go) {
    bool found = false;
    go->ForEachComponent<T>([&](T& c) { found = found || c.IsActiveAndEnabled(); });
    return found;
}

void ApplyGroups(const GameObject* go, State& s) {
    go->ForEachComponent<CanvasGroup>([&](CanvasGroup& g) {
        if (g.IsActiveAndEnabled() && g.ignoreParentGroups) {
            s.alpha = 1.0f;
            s.blocksRaycasts = true;
        }
    });
    go->ForEachComponent<CanvasGroup>([&](CanvasGroup& g) {
        if (!g.IsActiveAndEnabled()) return;
        s.alpha *= std::clamp(g.alpha, 0.0f, 1.0f);
        s.blocksRaycasts = s.blocksRaycasts && g.blocksRaycasts;
    });
}

void ApplyMasks(const GameObject* go, State& s) {
    if (!HasEnabled<RectMask2D>(go) && !HasEnabled<Mask>(go)) return;
    const auto* rt = go->GetComponent<RectTransform>();
    if (rt == nullptr) return;
    const UiRect bounds = rt->WorldBounds();
    // Until `clipped` is set, `clip` holds no real rect, so the first mask replaces it and later
    // ones can only narrow it.
    s.clip = s.clipped ? UiRect::Intersect(s.clip, bounds) : bounds;
    s.clipped = true;
}

bool HidesOwnGraphic(const GameObject* go) {
    bool hides = false;
    go->ForEachComponent<Mask>(
        [&](Mask& m) { hides = hides || (m.IsActiveAndEnabled() && !m.showMaskGraphic); });
    return hides;
}

bool StartsOwnUnit(const GameObject* go) {
    bool starts = false;
    go->ForEachComponent<Canvas>(
        [&](Canvas& c) { starts = starts || (c.IsActiveAndEnabled() && c.SortsOnItsOwn()); });
    return starts;
}

// `s` is passed by value: what an object changes reaches its own subtree but not its siblings.
void Visit(const Transform* t, State s, CanvasUnit& unit, bool isUnitRoot) {
    const GameObject* go = t->gameObject();
    if (!go->ActiveInHierarchy()) return;
    // The unit's own root is exempt, since it passes this same test and would otherwise end its
    // walk at once.
    if (!isUnitRoot && StartsOwnUnit(go)) return;  // drawn as a unit of its own
    ApplyGroups(go, s);
    ApplyMasks(go, s);
    // The graphic of a hidden mask still gets an entry, with `drawn` false, so users of the list
    // can tell it from an absent one.
    const bool hidden = HidesOwnGraphic(go);
    go->ForEachComponent<Graphic>([&](Graphic& g) {
        if (g.IsActiveAndEnabled())
            unit.graphics.push_back({&g, s.clipped, s.clip, s.alpha, s.blocksRaycasts, !hidden});
    });
    for (int i = 0; i < t->ChildCount(); ++i) Visit(t->GetChild(i), s, unit, false);
}

// What the objects above `t` pass down to its children, applied from the root down.
void ApplyAbove(const Transform* t, State& s) {
    // Recursing before applying handles the root first; a group that ignores its parents must
    // reset only what lies above it.
    if (t == nullptr) return;
    ApplyAbove(t->Parent(), s);
    ApplyGroups(t->gameObject(), s);
    ApplyMasks(t->gameObject(), s);
}

// What the objects above a nested unit's root pass down to it.
State Inherited(const Transform* root) {
    State s;
    ApplyAbove(root->Parent(), s);
    return s;
}

}  // namespace

void CollectUnits(std::vector<CanvasUnit>& units) {
    // The first `used` entries are overwritten in place, and clearing their graphics keeps the
    // vectors' capacity; leftovers from an earlier call are cut off by the resize.
    std::size_t used = 0;
    for (Canvas* c : Canvas::All()) {
        if (!c->IsActiveAndEnabled() || !c->SortsOnItsOwn()) continue;
        if (used == units.size()) units.emplace_back();
        CanvasUnit& u = units[used++];
        u.canvas = c;
        u.sortingOrder = c->sortingOrder;
        u.sequence = c->EnableSequence();
        u.graphics.clear();
        // Inherited stops at the parent because Visit applies the canvas object's own groups and
        // masks; including them here would multiply its alpha in twice.
        const State start = c->isRootCanvas() ? State{} : Inherited(c->transform());
        Visit(c->transform(), start, u, true);
    }
    units.resize(used);
    // Enable sequences are unique, so the order is total and an unstable sort (which needs no buffer)
    // gives what a stable one would.
    std::sort(units.begin(), units.end(), [](const CanvasUnit& a, const CanvasUnit& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence;
    });
}

}  // namespace zeph::engine::ui_detail
