/*
 * Turns pointer and selection events into one visible state. The handlers flip three flags,
 * currentSelectionState ranks them together with interactability, and ApplyTransition eases the
 * tint or scale towards what that state asks for. Update runs it every frame, so a handler that
 * just sets a flag shows from the next Update on, while enabling and disabling snap straight to
 * the target. Subclasses overriding these hooks must call the Selectable version too, since the
 * flags and the easing live here.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

namespace zeph::engine {

namespace {

// Moves `value` towards `target` by the share of the way that dt is of the duration.
float Approach(float value, float target, float dt, float duration, float span) {
    // The speed is constant: `span` is covered in `duration` seconds, and min/max stop at the
    // target. With span 1, duration 0.1 and dt 0.02 the step is 0.2, so 0 reaches 1 in five calls.
    // A zero duration jumps at once instead of dividing by it.
    if (duration <= 0.0f || span <= 0.0f) return target;
    const float step = span * dt / duration;
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

// The copy starts in the normal state: pointer and selection state belong to the original. A target
// graphic on the original's own object is looked up again on the copy's, or the copy would tint the
// original.
Selectable::Selectable(const Selectable& other)
    : ComponentT(other),
      transition(other.transition),
      colors(other.colors),
      scales(other.scales),
      targetGraphic(other.targetGraphic),
      interactable_(other.interactable_) {
    if (other.targetGraphic && other.targetGraphic->gameObject() == other.gameObject()) targetGraphic.Reset();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectAt(transform()).interactable;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: Disabled hides everything else, a held press outranks selection
    // even after the pointer has left, and a selected widget does not show the highlight.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    EnsureRectTransform(gameObject());
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyTransition(true);
}

void Selectable::OnDisable() {
    // Cleared so that the widget does not come back pressed, selected or highlighted when it is
    // enabled again.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    ApplyTransition(true);
}

void Selectable::Update() {
    ApplyTransition(false);
}

void Selectable::ApplyTransition(bool instant) {
    const SelectionState state = currentSelectionState();
    // The huge dt makes Approach overshoot, so its clamp lands on the target in one call.
    const float dt = instant ? 1.0e9f : Time::UnscaledDeltaTime();
    if (transition == Transition::ColorTint) {
        UiColor target = colors.normalColor;
        switch (state) {
            case SelectionState::Highlighted:
                target = colors.highlightedColor;
                break;
            case SelectionState::Pressed:
                target = colors.pressedColor;
                break;
            case SelectionState::Selected:
                target = colors.selectedColor;
                break;
            case SelectionState::Disabled:
                target = colors.disabledColor;
                break;
            default:
                break;
        }
        const float m = colors.colorMultiplier;
        // Capped at 1 after the multiplier, alpha included: a multiplier of 1.5 takes 0.78 to 1
        // and a disabled alpha of 0.5 to 0.75.
        target = {std::min(1.0f, target.r * m), std::min(1.0f, target.g * m), std::min(1.0f, target.b * m),
                  std::min(1.0f, target.a * m)};
        tint_ = {Approach(tint_.r, target.r, dt, colors.fadeDuration, 1.0f),
                 Approach(tint_.g, target.g, dt, colors.fadeDuration, 1.0f),
                 Approach(tint_.b, target.b, dt, colors.fadeDuration, 1.0f),
                 Approach(tint_.a, target.a, dt, colors.fadeDuration, 1.0f)};
        if (Graphic* g = targetGraphic.Get()) g->SetTint(tint_);
    } else if (transition == Transition::Scale) {
        float target = scales.normalScale;
        switch (state) {
            case SelectionState::Highlighted:
                target = scales.highlightedScale;
                break;
            case SelectionState::Pressed:
                target = scales.pressedScale;
                break;
            case SelectionState::Selected:
                target = scales.selectedScale;
                break;
            case SelectionState::Disabled:
                target = scales.disabledScale;
                break;
            default:
                break;
        }
        // The normal-to-pressed distance sets the speed for every state: 1 to 0.9 gives 0.1 per
        // duration. The floor keeps equal scales from giving a zero span, which would make
        // Approach jump.
        const float span = std::max(0.01f, std::abs(scales.normalScale - scales.pressedScale));
        const float next = Approach(scale_, target, dt, scales.duration, span);
        Transform* t = targetGraphic ? targetGraphic->transform() : transform();
        // Read once, before the first scaling done here; reading it again later would compound the
        // factor.
        if (!baseScaleKnown_) {
            baseScale_ = t->LocalScale();
            baseScaleKnown_ = true;
        }
        if (next != scale_ || instant) t->SetLocalScale(baseScale_ * next);
        scale_ = next;
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) EventSystem::SetSelectedGameObject(gameObject());
    // Set even when not interactable, as Disabled outranks it in the state anyway.
    pointerDown_ = true;
    ApplyTransition(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
}

}  // namespace zeph::engine
