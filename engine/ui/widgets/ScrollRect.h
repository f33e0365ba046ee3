#pragma once
// A scroll view: dragging moves the content inside the viewport (this object's rect unless set) along
// the enabled axes. After a drag the content keeps its velocity, slowed by decelerationRate (the part
// of the speed left after one second); past the edges it springs back (Elastic, taking about
// `elasticity` seconds), stops hard (Clamped) or goes anywhere (Unrestricted). The normalised position
// is 0..1 per axis (0 left / bottom, 1 right / top). onValueChanged hears every move, with the
// normalised position. Motion runs in LateUpdate on unscaled time.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UiEvent.h"

namespace zeph::engine {

class RectTransform;

class ScrollRect : public ComponentT<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // empty: this object's rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UiEvent<Vec2> onValueChanged;

    [[nodiscard]] Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    [[nodiscard]] bool IsDragging() const { return dragging_; }

    [[nodiscard]] Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    [[nodiscard]] float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    [[nodiscard]] float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

    // The content's bounds and the viewport's, in the viewport's local space.
    [[nodiscard]] UiRect ContentBounds();
    [[nodiscard]] UiRect ViewBounds();

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

  private:
    [[nodiscard]] RectTransform* ViewRect() const;
    void UpdateBounds();
    [[nodiscard]] Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 position);
    void SetNormalized(float value, int axis);
    [[nodiscard]] float Normalized(int axis);

    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 pointerStartLocal_{};
    Vec2 contentStartPosition_{};
    UiRect viewBounds_, contentBounds_;
    UiRect prevViewBounds_, prevContentBounds_;
    Vec2 prevPosition_{};
    bool hasPrev_ = false;
};

}  // namespace zeph::engine
