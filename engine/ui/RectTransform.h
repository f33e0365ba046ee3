#pragma once
// The placement of a UI object as a rectangle inside its parent's rectangle: anchors (fractions of the
// parent's rect that the corners follow), a pivot (the point the object rotates and scales about, 0..1
// over its own rect), the anchored position (the pivot's offset from the anchor reference point) and
// the size delta (the size beyond the anchors' span).
//
// How it relates to the Transform: the RectTransform owns the rect data and is the truth for x and y.
// Every change writes the object's Transform local position (the pivot's place in the parent's local
// space; z is left alone) and then its children's, since their anchors follow this rect. Rotation and
// scale stay on the Transform, so world corners and hit tests go through the Transform's matrix. A
// root canvas sets its own rect to the screen. A rect transform places itself (and its children) when it
// is added, itself when it is enabled, and its children again when they change (one moved in or out), so
// an object moved to another parent takes its place under the new one at once.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

#include <cstdint>

namespace zeph::engine {

class RectTransform : public ComponentT<RectTransform> {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    void Awake() override;
    void OnEnable() override;
    void OnTransformChildrenChanged() override;

    [[nodiscard]] Vec2 anchorMin() const { return anchorMin_; }
    [[nodiscard]] Vec2 anchorMax() const { return anchorMax_; }
    [[nodiscard]] Vec2 pivot() const { return pivot_; }
    [[nodiscard]] Vec2 anchoredPosition() const { return anchoredPosition_; }
    [[nodiscard]] Vec2 sizeDelta() const { return sizeDelta_; }
    // The lower-left and upper-right corners' offsets from their anchors.
    [[nodiscard]] Vec2 offsetMin() const;
    [[nodiscard]] Vec2 offsetMax() const;

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    // Changing the pivot moves the rect about it, as in the familiar editor's raw mode.
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Sets the size along one axis with the anchors as they are (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors on one parent edge, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Fills the parent: anchors 0..1, offsets 0.
    void StretchToParent();
    // Sets the four rect values at once (placing the children once).
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta);
    // Puts the object's local (or world) position at `p`: x and y through the anchored position, so that
    // the canvas keeps them, z on the Transform. A root canvas places itself; its Transform takes `p`.
    void SetLocalPosition(Vec3 p);
    void SetPosition(Vec3 p);

    // In local space, relative to the pivot.
    [[nodiscard]] UiRect rect() const;
    // The size of the parent's rect (the screen's for a root canvas, zero with no rect parent).
    [[nodiscard]] Vec2 ParentSize() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space (screen pixels for overlay canvases).
    void GetLocalCorners(Vec3 out[4]) const;
    void GetWorldCorners(Vec3 out[4]) const;
    // The axis-aligned bounds of the world corners.
    [[nodiscard]] UiRect WorldBounds() const;
    // The screen point (pixels, origin bottom left, y up) in this rect's local space; false when the
    // transform is degenerate (a zero scale) and the point has no place in it.
    bool ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const;
    // Whether the screen point falls inside the rect, rotated and scaled as the Transform places it.
    [[nodiscard]] bool ContainsScreenPoint(Vec2 screenPoint) const;

    // Writes the Transform's local position from the rect data, then the children's. A rect that a layout
    // places or measures (under a layout group, or with a driver of its own) has its canvas laid out
    // again at the next refresh.
    void Apply();

    // Used by a root canvas: the rect's size comes from the screen, not from a parent.
    void SetRootSize(Vec2 size);
    void ClearRoot() { isRoot_ = false; }
    [[nodiscard]] bool IsRoot() const { return isRoot_; }

  private:
    // Bumps the count of rect transforms made and destroyed, which keeps the parent caches honest.
    struct Census {
        Census();
        Census(const Census&);
        Census& operator=(const Census&) { return *this; }
        ~Census();
    };

    // The parent's RectTransform (null when the parent has none), cached: rect() asks for it up the
    // whole chain on every call. Taken again when the parent changes or any rect transform comes or goes.
    [[nodiscard]] const RectTransform* ParentRect() const;
    void ApplyTree();
    void ApplySelf();
    // A change of the anchored position alone: the children sit where they were in this rect, so only
    // this one moves (a scrolled grid of many cells re-applies one rect, not every cell).
    void ApplyMove();
    // Where the anchors and pivot put a zero anchored position, in the parent's local space.
    [[nodiscard]] Vec2 AnchorReference() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100.0f, 100.0f};
    bool isRoot_ = false;
    Vec2 rootSize_{};
    Census census_;
    mutable const Transform* parentSeen_ = nullptr;
    mutable const RectTransform* parentRect_ = nullptr;
    mutable std::uint64_t parentCensus_ = 0;
};

// The RectTransform of a UI object, added when it has none.
RectTransform* EnsureRectTransform(GameObject* go);

// Local and world positions that last on any object: a UI object is moved through its RectTransform
// (a position set on its Transform alone is undone when the canvas re-applies the rect), any other
// object on its Transform. Null is ignored.
void SetLastingLocalPosition(Transform* t, Vec3 p);
void SetLastingPosition(Transform* t, Vec3 p);

}  // namespace zeph::engine
