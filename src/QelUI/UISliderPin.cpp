/*
 * Each frame, places this object half a fill length from the fill's position, toward the end that
 * moves for the slider's direction.
 */
#include "QelUI/UISliderPin.h"

#include "engine/ui/RectTransform.h"

namespace zeph {

void UISliderPin::Update() {
    engine::Slider* s = slider.Get();
    if (!s || !s->fillRect) return;
    engine::RectTransform* fill = s->fillRect.Get();
    const engine::Vec3 fillPos = fill->transform()->Position();
    const engine::UiRect r = fill->rect();
    engine::Vec3 p = transform()->Position();
    switch (s->direction) {
        case engine::Slider::Direction::LeftToRight:
            // Position is the pivot point, so half the width reaches the edge when the pivot is
            // centred and the fill is unscaled. The pin keeps its own y here, and its own x in the
            // vertical cases.
            p.x = fillPos.x + r.width * 0.5f;
            break;
        case engine::Slider::Direction::RightToLeft:
            p.x = fillPos.x - r.width * 0.5f;
            break;
        case engine::Slider::Direction::BottomToTop:
            p.y = fillPos.y + r.height * 0.5f;
            break;
        case engine::Slider::Direction::TopToBottom:
            p.y = fillPos.y - r.height * 0.5f;
            break;
    }
    engine::SetLastingPosition(transform(), p);
}

}  // namespace zeph
