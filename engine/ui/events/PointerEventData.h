#pragma once
// What the event system tells handlers about a pointer: where it is (screen pixels, origin bottom
// left, y up), how it moved, where it was pressed, and the objects involved. Object fields are handles,
// so a handler that destroys one leaves the others safe to read.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <vector>

namespace zeph::engine {

struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
};

struct RaycastResult {
    Handle<GameObject> gameObject;
    Vec2 screenPosition;
    int sortingOrder = 0;
    int depth = 0;  // draw index within its canvas; higher is nearer the top
    [[nodiscard]] bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData : BaseEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;  // since the last frame
    Vec2 pressPosition;
    RaycastResult pointerCurrentRaycast;  // what is under the pointer now
    RaycastResult pointerPressRaycast;    // what was under it when pressed
    Handle<GameObject> pointerEnter;      // the object the pointer is over
    Handle<GameObject> pointerPress;      // the object that took the press (down or click handler)
    Handle<GameObject> rawPointerPress;   // the object hit when pressed, handler or not
    Handle<GameObject> pointerDrag;       // the object that takes the drag
    std::vector<Handle<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    // Drag handlers may turn this off in OnInitializePotentialDrag to drag from the first move (sliders).
    bool useDragThreshold = true;
    int clickCount = 0;

    [[nodiscard]] bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace zeph::engine
