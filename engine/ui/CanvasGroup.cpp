/*
 * Walks from a Transform to the top, combining the enabled groups it meets: alpha 0.5 under alpha
 * 0.5 gives 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace zeph::engine {

CanvasGroup::Effect CanvasGroup::EffectAt(const Transform* t) {
    Effect e;
    for (; t != nullptr; t = t->Parent()) {
        bool stop = false;
        t->gameObject()->ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) {
            if (!g.IsActiveAndEnabled()) return;
            e.alpha *= std::clamp(g.alpha, 0.0f, 1.0f);
            e.interactable = e.interactable && g.interactable;
            e.blocksRaycasts = e.blocksRaycasts && g.blocksRaycasts;
            // Checked after the whole object is visited, so other groups beside this one still
            // count.
            stop = stop || g.ignoreParentGroups;
        });
        if (stop) break;
    }
    return e;
}

}  // namespace zeph::engine
