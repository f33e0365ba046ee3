/*
 * Turns each frame's touches into handler calls on UI objects, keeping one PointerEventData per
 * finger between frames. Update casts each touch against the canvases, then passes its data
 * through press, hover and drag, or through release, after which the entry is dropped. A single
 * selected object is kept apart from the pointers and hears of each frame before they are
 * processed. The end of the file hooks Update, UI::Refresh and the reset into the player loop.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/core/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UI.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/internal/CanvasWalk.h"

#include <algorithm>
#include <map>

namespace zeph::engine {

namespace ee = execute_events;

namespace {

// Pointers are keyed by finger id and live from press to release. Objects are held by Handle and
// looked up again at each use, since handlers run in between. The scratch vectors keep their
// storage from frame to frame.
struct EventState {
    std::map<int, PointerEventData> pointers;
    Handle<GameObject> selected;
    int dragThreshold = 10;
    std::vector<ui_detail::CanvasUnit> units;  // scratch
    std::vector<RaycastResult> hits;           // scratch
    std::vector<int> seen;                     // scratch: the pointer ids of this frame
};

EventState& S() {
    static EventState state;
    return state;
}

// Climbs from a and stops at the first ancestor that b also sits under, so the result is the
// nearest shared one; null when either is null or they share none.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr) return nullptr;
    for (Transform* t = a->transform(); t != nullptr; t = t->Parent()) {
        if (b->transform()->IsChildOf(t)) return t->gameObject();
    }
    return nullptr;
}

// Sends exits up from the old target and enters up from the new one, both stopping below their
// common ancestor. Moving from A/B/C to A/D exits C and B and enters D; A hears nothing, as the
// pointer is still over it.
void HandleExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    if (newEnter == nullptr || !data.pointerEnter) {
        // Iterates over a copy, because the handlers receive data and could change its hovered
        // list during the loop.
        const auto hovered = data.hovered;
        for (const auto& h : hovered) {
            ee::Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        }
        data.hovered.clear();
        if (newEnter == nullptr) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;
    GameObject* common = FindCommonRoot(data.pointerEnter.Get(), newEnter);
    if (GameObject* old = data.pointerEnter.Get()) {
        for (Transform* t = old->transform(); t != nullptr; t = t->Parent()) {
            if (common != nullptr && common->transform() == t) break;
            GameObject* go = t->gameObject();
            ee::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
            std::erase_if(data.hovered, [go](const Handle<GameObject>& h) { return h.Get() == go; });
        }
    }
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t != nullptr && t->gameObject() != common; t = t->Parent()) {
        GameObject* go = t->gameObject();
        ee::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        data.hovered.emplace_back(go);
    }
}

// Only clears the selection. ProcessPressed calls it ahead of the pointer-down handlers, so one of
// those can select its own object and have that choice last.
void DeselectIfSelectionChanged(GameObject* currentOver) {
    GameObject* selectHandler = ee::GetEventHandler<ISelectHandler>(currentOver);
    if (selectHandler != S().selected.Get()) EventSystem::SetSelectedGameObject(nullptr);
}

// Starts a press from the raycast already stored in data, so Cast must run first. It fixes the
// press position that the drag threshold is measured from, and the objects that later get the up,
// click and drag calls.
void ProcessPressed(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over);
    if (data.pointerEnter.Get() != over || over == nullptr) HandleExitAndEnter(data, over);
    GameObject* pressed = ee::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // With no pointer-down handler in the hierarchy, the click handler counts as the pressed
    // object, so that the release can match it and send the click.
    if (pressed == nullptr) pressed = ee::GetEventHandler<IPointerClickHandler>(over);
    data.clickCount = 1;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // The drag target is looked up on its own and may be an ancestor of the pressed object, as
    // with a button inside a scroll view.
    data.pointerDrag = ee::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = data.pointerDrag.Get()) {
        ee::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
}

// Ends a press in a fixed order: up, then click or drop, then end of drag, then exits. A canceled
// release skips click and drop, but still sends the others, so that handlers can undo their
// pressed, dragged or hovered state.
void ProcessReleased(PointerEventData& data, bool canceled) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    ee::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ee::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the release to find the same handler that took the press, and no drag by
    // another object in between, since ProcessDrag clears eligibleForClick then. When a click is
    // sent, no drop is.
    if (!canceled && data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick) {
        ee::Execute<IPointerClickHandler>(clickHandler,
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (!canceled && data.pointerDrag && data.dragging) {
        ee::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    // dragging and pointerDrag are cleared only after this call, so OnEndDrag still sees the drag
    // it is ending.
    if (data.pointerDrag && data.dragging) {
        ee::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerDrag.Reset();
    HandleExitAndEnter(data, nullptr);
}

void ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        const Vec2 d = data.pressPosition - data.position;
        const float threshold = static_cast<float>(S().dragThreshold);
        // Compares squares, which spares a square root. With the threshold at 10, a move of (6, 8)
        // gives 36 + 64 = 100 and starts the drag; (6, 7) gives 85 and does not.
        if (!data.useDragThreshold || d.x * d.x + d.y * d.y >= threshold * threshold) {
            ee::Execute<IBeginDragHandler>(data.pointerDrag.Get(),
                                           [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // The drag belongs to another object than the press: the pressed one gets its up now and loses
    // its click, so scrolling by a button does not also click it.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        ee::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ee::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// RaycastAll lists hits front to back, so the first is the topmost. With no hit an empty result
// replaces the old one, and the last target does not linger.
void Cast(PointerEventData& data) {
    S().hits.clear();
    EventSystem::RaycastAll(data.position, S().hits);
    data.pointerCurrentRaycast = S().hits.empty() ? RaycastResult{} : S().hits.front();
}

}  // namespace

void EventSystem::Update() {
    EventState& s = S();
    // Text injected or scripted for this frame goes to the focused field, as typed text does.
    if (const std::string& typed = Input::TypedText(); !typed.empty()) UI::TypeText(typed);
    // The selection hears of every frame before the pointers' events of that frame.
    if (GameObject* selected = s.selected.Get()) {
        BaseEventData data;
        ee::Execute<IUpdateSelectedHandler>(selected,
                                            [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
    const float screenHeight = UI::ScreenSize().y;
    std::vector<int>& seen = s.seen;
    seen.clear();
    const int count = Input::TouchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        // Touch positions are measured from the top and UI points from the bottom: on a screen
        // 2400 high, a touch y of 100 becomes 2300.
        const Vec2 pos{touch.position.x, screenHeight - touch.position.y};
        // Noted before any continue below, or the closing loop would take the pointer for a
        // vanished one.
        seen.push_back(touch.fingerId);
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        auto it = s.pointers.find(touch.fingerId);
        if (it == s.pointers.end()) {
            // A pointer seen first after its press (the system started mid-touch) is treated as pressed now.
            it = s.pointers.emplace(touch.fingerId, PointerEventData{}).first;
            it->second.pointerId = touch.fingerId;
            it->second.position = pos;
            // First seen as it ends: there is no press to finish, so it is dropped without events.
            if (released) {
                s.pointers.erase(it);
                continue;
            }
            Cast(it->second);
            ProcessPressed(it->second);
        } else if (pressed) {
            // A stale press for this id was never released: end it quietly before the new one.
            ProcessReleased(it->second, true);
            it->second = PointerEventData{};
            it->second.pointerId = touch.fingerId;
            it->second.position = pos;
            Cast(it->second);
            ProcessPressed(it->second);
        }
        PointerEventData& data = it->second;
        // Must come before position is overwritten. For a pointer pressed just now the position is
        // already pos, so the delta is zero.
        data.delta = pos - data.position;
        data.position = pos;
        Cast(data);
        // A release takes the new position and target but skips ProcessDrag, so the last movement
        // brings no OnDrag. data refers into the map entry and must not be used after the erase.
        if (released) {
            ProcessReleased(data, touch.phase == TouchPhase::Canceled);
            s.pointers.erase(touch.fingerId);
            continue;
        }
        HandleExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
        ProcessDrag(data);
    }
    // Pointers that vanished without a release (input reset, say) end as canceled.
    for (auto it = s.pointers.begin(); it != s.pointers.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            ProcessReleased(it->second, true);
            it = s.pointers.erase(it);
        } else {
            ++it;
        }
    }
}

void EventSystem::SetDragThreshold(int pixels) {
    // Negative values become 0, at which the distance test passes for any move.
    S().dragThreshold = std::max(0, pixels);
}

int EventSystem::DragThreshold() {
    return S().dragThreshold;
}

// Appends to results without clearing them. Canvases and their graphics are walked backwards from
// drawing order, so what is drawn last is hit first; Cast and RaycastTop rely on that.
void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results) {
    UI::Refresh();  // changes made since the frame's refresh (between frames, say) count for the hit
    auto& units = S().units;
    ui_detail::CollectUnits(units);
    for (auto u = units.rbegin(); u != units.rend(); ++u) {
        for (int i = static_cast<int>(u->graphics.size()) - 1; i >= 0; --i) {
            const ui_detail::GraphicEntry& e = u->graphics[static_cast<std::size_t>(i)];
            if (!e.blocksRaycasts || !e.graphic->raycastTarget) continue;
            // A graphic clipped away entirely (an empty clip) cannot be hit even on the clip's edge.
            if (e.clipped && (e.clip.width <= 0.0f || e.clip.height <= 0.0f || !e.clip.Contains(screenPoint)))
                continue;
            if (!e.graphic->Raycast(screenPoint)) continue;
            results.push_back({e.graphic->gameObject(), screenPoint, u->sortingOrder, i});
        }
    }
}

GameObject* EventSystem::RaycastTop(Vec2 screenPoint) {
    std::vector<RaycastResult> hits;
    RaycastAll(screenPoint, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

GameObject* EventSystem::currentSelectedGameObject() {
    return S().selected.Get();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    EventState& s = S();
    if (s.selected.Get() == go) return;
    BaseEventData data;
    GameObject* old = s.selected.Get();
    // Stored before the handlers run, so OnDeselect already sees the new selection and can replace
    // it through a nested call.
    s.selected = go;
    ee::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // A deselect handler may have selected something else; the latest choice stands.
    if (s.selected.Get() == go) ee::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
}

// The result points into the map: it holds until that pointer is released or the state is reset,
// so it should not be kept across frames.
const PointerEventData* EventSystem::PointerData(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it == S().pointers.end() ? nullptr : &it->second;
}

// A negative id asks about all pointers. The answer comes from each one's last stored raycast,
// with no new cast.
bool EventSystem::IsPointerOverGameObject(int pointerId) {
    for (const auto& [id, data] : S().pointers) {
        if ((pointerId < 0 || id == pointerId) && data.pointerCurrentRaycast.isValid()) return true;
    }
    return false;
}

// Drops the pointers and the selection silently: no up, exit, end-drag or deselect handler is
// called.
void EventSystem::Reset() {
    EventState& s = S();
    s.pointers.clear();
    s.selected.Reset();
    s.dragThreshold = 10;
}

namespace {

// Pointer events reach the UI before any component hook; Shutdown clears the UI-wide state.
[[maybe_unused]] const bool kInLoop =
    PlayerLoop::Install(LoopPhase::Events, &EventSystem::Update, &UI::Reset);
// The canvases are laid out once the frame's changes are made, for drawing and the next frame's raycasts.
[[maybe_unused]] const bool kRefreshInLoop = PlayerLoop::Install(LoopPhase::UiRefresh, &UI::Refresh);

}  // namespace

}  // namespace zeph::engine
