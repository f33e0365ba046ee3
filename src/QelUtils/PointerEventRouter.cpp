/*
 * Each Update refreshes the shared event data, then raises hover changes, then handles button 0 as
 * press, hold or release, so a handler sees position and hovered object already current. The press
 * picks the receivers for up, click and drag, and they stay fixed until Release ends the gesture
 * and clears them.
 */
#include "QelUtils/PointerEventRouter.h"

#include <cmath>

namespace zeph {

using namespace pointer_events;

void PointerEventRouter::Update() {
    using engine::Input;
    const engine::ScreenPoint pos = Input::MousePosition();
    engine::GameObject* under = pick ? pick(pos) : nullptr;
    if (under && !under->IsAlive()) under = nullptr;
    // Needs the previous frame's position, so it comes before the overwrite.
    data_.delta = {pos.x - data_.position.x, pos.y - data_.position.y};
    data_.position = pos;
    data_.pointerEnter = under;

    if (hovered_.Get() != under) {
        if (engine::GameObject* old = hovered_.Get()) {
            // Goes to the nearest handling ancestor, so moving between two children of one
            // handling parent gives that parent an exit and then an enter. pointerEnter already
            // names the new object here.
            ExecuteHierarchy<IPointerExitHandler>(old,
                                                  [this](IPointerExitHandler& h) { h.OnPointerExit(data_); });
        }
        hovered_ = under;
        if (under)
            ExecuteHierarchy<IPointerEnterHandler>(
                under, [this](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
    }

    if (Input::GetMouseButtonDown(0)) {
        pressed_ = true;
        data_.used = false;
        data_.dragging = false;
        data_.pressPosition = pos;
        data_.delta = {};
        engine::GameObject* downTarget = ExecuteHierarchy<IPointerDownHandler>(
            under, [this](IPointerDownHandler& h) { h.OnPointerDown(data_); });
        clickTarget_ = FindHandler<IPointerClickHandler>(under);
        // With no down handler the click target counts as pressed, so it can still receive the up.
        data_.pointerPress = downTarget ? downTarget : clickTarget_.Get();
        data_.pointerDrag = FindHandler<IDragHandler>(under);
    } else if (pressed_ && Input::GetMouseButton(0)) {
        const float dx = pos.x - data_.pressPosition.x;
        const float dy = pos.y - data_.pressPosition.y;
        engine::GameObject* drag = data_.pointerDrag.Get();
        // With a threshold of 10, a press at (100, 100) and a pointer at (106, 108) give sqrt(36 +
        // 64) = 10, which starts the drag.
        if (!data_.dragging && drag && std::sqrt(dx * dx + dy * dy) >= dragThreshold) {
            data_.dragging = true;
            Execute<IBeginDragHandler>(drag, [this](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        }
        if (data_.dragging && (data_.delta.x != 0.0f || data_.delta.y != 0.0f)) {
            Execute<IDragHandler>(data_.pointerDrag.Get(), [this](IDragHandler& h) { h.OnDrag(data_); });
        }
    }
    // Not an else branch: a press and release within one frame still complete here.
    if (pressed_ && Input::GetMouseButtonUp(0)) Release(under);
}

void PointerEventRouter::Release(engine::GameObject* under) {
    // Up goes to the pressed object, wherever the pointer is now.
    Execute<IPointerUpHandler>(data_.pointerPress.Get(),
                               [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    if (data_.dragging) {
        ExecuteHierarchy<IDropHandler>(under, [this](IDropHandler& h) { h.OnDrop(data_); });
        Execute<IEndDragHandler>(data_.pointerDrag.Get(), [this](IEndDragHandler& h) { h.OnEndDrag(data_); });
    } else if (engine::GameObject* click = clickTarget_.Get();
               click && FindHandler<IPointerClickHandler>(under) == click) {
        // A click is a press and a release on the same handler; a drag in between cancels it.
        Execute<IPointerClickHandler>(click, [this](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    // Cleared after the notifications, whose handlers may read these fields.
    pressed_ = false;
    data_.dragging = false;
    data_.pointerPress.Reset();
    data_.pointerDrag.Reset();
    clickTarget_.Reset();
}

void PointerEventRouter::OnDisable() {
    // A press cut off by disabling must not complete later as a click.
    pressed_ = false;
    data_.dragging = false;
    // Forgetting the hovered object makes the next Update raise enter afresh.
    hovered_.Reset();
}

}  // namespace zeph
