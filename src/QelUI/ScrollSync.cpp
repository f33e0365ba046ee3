/*
 * Copies the height of the own view's content and its vertical position to the target view, in
 * LateUpdate so that scrolling done in Update is already included. The height goes first, because
 * the same normalized position means a different offset once the height changes.
 */
#include "QelUI/ScrollSync.h"

#include "engine/ui/RectTransform.h"

namespace zeph {

void ScrollSync::LateUpdate() {
    engine::ScrollRect* target = targetScroll.Get();
    engine::ScrollRect* own = ownScroll.Get();
    if (!target || !own || !target->content || !own->content) return;
    const engine::Vec2 size = target->content->rect().size();
    const engine::Vec2 wanted{size.x, own->content->rect().height};
    if (!(size == wanted)) {
        target->content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, wanted.y);
    }
    if (target->verticalNormalizedPosition() != own->verticalNormalizedPosition()) {
        target->SetVerticalNormalizedPosition(own->verticalNormalizedPosition());
    }
}

}  // namespace zeph
