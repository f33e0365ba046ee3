#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider (from the first
// move: no drag threshold), or from code. wholeNumbers rounds the value (half to even). The fill rect's
// anchors and the handle's follow the value along the direction. onValueChanged hears every change.

#include "engine/core/Handle.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UiEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace zeph::engine {

class RectTransform;

class Slider : public ComponentT<Slider, Selectable>,
               public IDragHandler,
               public IInitializePotentialDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    UiEvent<float> onValueChanged;

    [[nodiscard]] float minValue() const { return min_; }
    [[nodiscard]] float maxValue() const { return max_; }
    [[nodiscard]] bool wholeNumbers() const { return whole_; }
    // Changing the range or rounding re-clamps the value (and tells the listeners if it moved).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool on);

    [[nodiscard]] float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0..1 over the range (0 when the range is empty).
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

  private:
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    [[nodiscard]] int AxisIndex() const;
    [[nodiscard]] bool Reversed() const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
    float value_ = 0.0f;
};

}  // namespace zeph::engine
