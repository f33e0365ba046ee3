#pragma once
// The base of the widgets a pointer works (Button, Toggle, Slider, InputField, Dropdown): the
// interactable flag (combined with the canvas groups above), the selection state (normal, highlighted
// while a pointer is over it, pressed, selected, disabled) and its transition: a colour tint on the
// target graphic, or a scale of the target's Transform (relative to the scale it had when the widget
// woke), eased over the block's duration in unscaled time.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/events/EventHandlers.h"

namespace zeph::engine {

class Graphic;

class Selectable : public ComponentT<Selectable>,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    enum class Transition { None, ColorTint, Scale };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    struct ColorBlock {
        UiColor normalColor{1.0f, 1.0f, 1.0f, 1.0f};
        UiColor highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        UiColor pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        UiColor selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
        UiColor disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
    };
    struct ScaleBlock {
        float normalScale = 1.0f;
        float highlightedScale = 1.0f;
        float pressedScale = 0.9f;
        float selectedScale = 1.0f;
        float disabledScale = 1.0f;
        float duration = 0.1f;
    };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    ScaleBlock scales;
    Handle<Graphic> targetGraphic;  // found on the same object at Awake when not set

    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // The widget's own flag and every canvas group above it.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] SelectionState currentSelectionState() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

  protected:
    Selectable() = default;
    Selectable(const Selectable& other);

  private:
    void ApplyTransition(bool instant);

    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    Vec3 baseScale_{1, 1, 1};
    bool baseScaleKnown_ = false;
    UiColor tint_ = UiColor::White();
    float scale_ = 1.0f;
};

}  // namespace zeph::engine
