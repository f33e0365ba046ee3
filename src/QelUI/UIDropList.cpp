/*
 * Opens and closes a list by tweening the height of its content area. Awake records the full size
 * and collapses the area; a click then tweens to the other height, and isShow_ changes only when
 * that tween completes.
 */
#include "QelUI/UIDropList.h"

#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace zeph {

void UIDropList::Awake() {
    if (engine::RectTransform* area = contentArea.Get()) {
        // Measured before the collapse on the next line, or the open height would come out as
        // minSize.
        _dropListSize = area->rect().size();
        area->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, minSize);
    }
    if (engine::Button* b = m_Button.Get()) {
        engine::Handle<engine::Component> self(this);
        b->onClick.AddListener([self, this] {
            if (self) OnClick();
        });
    }
    isShow_ = false;
}

void UIDropList::OnClick() {
    if (isMoving) return;
    // Listeners get the state before the change: false on the click that opens the list.
    onChangeDisplay.Invoke(isShow_);
    engine::RectTransform* area = contentArea.Get();
    if (!area) return;
    isMoving = true;
    const bool opening = !isShow_;
    const float to = opening ? _dropListSize.y : minSize;
    engine::Handle<engine::Component> self(this);
    engine::Tween::To(
        [area] { return area->rect().height; },
        [area](float h) { area->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h); }, to,
        0.4f)
        .SetId(gameObject())
        .SetLink(area->Watch())
        .OnComplete([self, this, opening] {
            if (!self) return;
            isShow_ = opening;
            isMoving = false;
        });
}

void UIDropList::OnDestroy() {
    // The height tween carries the object as its id, which is how it is found here.
    engine::Tweens::Kill(gameObject());
}

}  // namespace zeph
