#pragma once
// Turns the frame's pointers into UI events. Once a frame, after Input::BeginFrame, Update refreshes
// the canvases, sends update-selected to the selected object's handlers and then, for each pointer, finds the
// top-most raycast target under it (canvases by sortingOrder, then later-drawn graphics first; hits outside
// masks or under a canvas group that does not block raycasts pass through) and sends, as the familiar event
// system does:
//   press:   exit/enter along the hovered chain, down (to the nearest down handler, else the press goes
//            to the nearest click handler), initialize-potential-drag to the nearest drag handler;
//   move:    exit/enter; begin-drag once the pointer is dragThreshold pixels from where it was pressed
//            (the pressed object then gets up and will not be clicked unless it is the dragged one),
//            then drag;
//   release: up to the pressed object, click when the pointer is released over the object that took
//            the press, drop on the object under the pointer after a drag, end-drag, exit.
// A canceled touch (or one that vanished) gets up and end-drag but no click or drop. Mouse hover
// without a button held is not tracked: pointers exist while pressed, as touches do.

#include "engine/core/GameObject.h"
#include "engine/ui/events/PointerEventData.h"

#include <vector>

namespace zeph::engine {

class EventSystem {
  public:
    static void Update();

    // In pixels; 10 until set. Negative values are taken as 0.
    static void SetDragThreshold(int pixels);
    [[nodiscard]] static int DragThreshold();

    // Every raycast target under the screen point (pixels, origin bottom left, y up), top-most first.
    static void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results);
    // The top-most raycast target's object under the point; null when none.
    [[nodiscard]] static GameObject* RaycastTop(Vec2 screenPoint);

    [[nodiscard]] static GameObject* currentSelectedGameObject();
    // Sends deselect to the old selection and select to the new one.
    static void SetSelectedGameObject(GameObject* go);

    // The state of a pressed pointer; null when that pointer is not down.
    [[nodiscard]] static const PointerEventData* PointerData(int pointerId);
    // Whether the pointer (any pointer for -1) is over a UI raycast target.
    [[nodiscard]] static bool IsPointerOverGameObject(int pointerId = -1);

    // Forgets pointers and the selection without sending events.
    static void Reset();
};

}  // namespace zeph::engine
