/*
 * Keeps one value inside a range and mirrors it in the anchors of the fill and the handle. Presses
 * and drags go through UpdateDrag, which turns the pointer position into a 0..1 share of the
 * track; that and the setters end in Set, where the value is clamped, rounded, stored, shown and
 * announced.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/core/Rounding.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace zeph::engine {

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    // Set returns early when the value stays put, yet its share of the range has moved: 5 in 0..10
    // sits at 0.5, but after raising the maximum to 20 it sits at 0.25. Hence the separate refresh
    // in the range setters.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0.0f;
    // Also works with min above max: 2.5 in a range from 10 to 0 gives -7.5 / -10 = 0.75.
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
    if (!std::isfinite(v)) return;
    SetValue(min_ + (max_ - min_) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::Set(float v, bool sendCallback) {
    if (!std::isfinite(v)) return;  // a NaN would stick and compare unequal forever
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    float next = std::clamp(v, lo, hi);
    // Ties go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    if (whole_) next = static_cast<float>(RoundHalfEven(next));
    if (next == value_) return;
    // Stored and shown before the callback, so a listener reading the slider sees the new value.
    value_ = next;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value_);
}

int Slider::AxisIndex() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = AxisIndex();
    const float n = normalizedValue();
    auto setAxis = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect.Get()) {
        // Starts from the current anchors so that the other axis keeps its own. At 0.25 the fill
        // spans 0..0.25, or 0.75..1 when reversed, with the handle at 0.75.
        Vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
        if (Reversed()) {
            setAxis(lo, 1.0f - n);
            setAxis(hi, 1.0f);
        } else {
            setAxis(lo, 0.0f);
            setAxis(hi, n);
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
        const float at = Reversed() ? 1.0f - n : n;
        setAxis(lo, at);
        setAxis(hi, at);
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The handle's parent when there is a handle, else the fill's: the span the value runs along.
    RectTransform* track = nullptr;
    // The handle comes first; the fill is tried if that gave no track, and the slider's own rect
    // is the last resort.
    for (RectTransform* part : {handleRect.Get(), fillRect.Get()}) {
        if (part == nullptr || track != nullptr) continue;
        if (Transform* p = part->transform()->Parent())
            track = p->gameObject()->GetComponent<RectTransform>();
    }
    if (track == nullptr) track = GetComponent<RectTransform>();
    if (track == nullptr) return;
    const UiRect r = track->rect();
    const int axis = AxisIndex();
    const float length = axis == 0 ? r.width : r.height;
    if (length <= 0.0f) return;
    Vec2 local;
    if (!track->ScreenPointToLocal(eventData.position, local)) return;
    // Measured from the rect's low edge: with r.x = -100, width 200 and local.x = 50 this is 150,
    // a share of 0.75, or 0.25 when reversed. A pointer past either end holds the value at that
    // end.
    const float along = axis == 0 ? local.x - r.x : local.y - r.y;
    const float t = std::clamp(along / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace zeph::engine
