#pragma once
// Shared by the UI tests: a fixture that starts from an empty world, a 1000 x 2000 screen and no
// input; a frame stepper in the player loop's order with the event system after input; pointer helpers
// in UI coordinates (origin bottom left, y up); builders for canvases and graphics; and a component
// that records the pointer events it gets.

#include "RenderProbe.h"
#include "engine/core/Component.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeph::engine::testing {

inline constexpr float kScreenW = 1000.0f;
inline constexpr float kScreenH = 2000.0f;

using testsupport::StepFrame;
using testsupport::StepFrames;

// Input runs y down from the top; the UI runs y up from the bottom.
inline ScreenPoint ToInput(Vec2 p) {
    return {p.x, kScreenH - p.y};
}

inline void Press(Vec2 at, int pointer = 0) {
    Input::InjectPress(pointer, ToInput(at));
    StepFrame();
}
inline void MoveTo(Vec2 to, int pointer = 0) {
    Input::InjectMove(pointer, ToInput(to));
    StepFrame();
}
inline void Release(int pointer = 0) {
    Input::InjectRelease(pointer);
    StepFrame();
}
inline void Click(Vec2 at, int pointer = 0) {
    Press(at, pointer);
    Release(pointer);
}

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }

    static void ResetAll() {
        Frame::ResetWorld();
        Time::Reset();
        Input::Reset();
        UI::Reset();
        UI::SetScreenSize(static_cast<int>(kScreenW), static_cast<int>(kScreenH));
    }

    // A root canvas with scale 1 (canvas units are screen pixels).
    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* go = GameObject::Create(name);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    // A UI object under `parent`, anchored at its bottom-left corner, covering `rect` of it.
    static RectTransform* MakeRect(const std::string& name, Transform* parent, float x, float y, float w,
                                   float h) {
        GameObject* go = GameObject::Create(name, parent);
        auto* rt = EnsureRectTransform(go);
        rt->SetPivot({0, 0});
        rt->Set({0, 0}, {0, 0}, {x, y}, {w, h});
        return rt;
    }

    static Image* MakeImage(const std::string& name, Transform* parent, float x, float y, float w, float h) {
        RectTransform* rt = MakeRect(name, parent, x, y, w, h);
        return rt->gameObject()->AddComponent<Image>();
    }
};

// Writes "<name>.<Event>" for each pointer event it gets.
class PointerRecorder : public ComponentT<PointerRecorder>,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
  public:
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }

  private:
    void Note(const char* what) {
        if (log) log->push_back(gameObject()->Name() + "." + what);
    }
};

// Records drags; optionally the drop it gets.
class DragRecorder : public ComponentT<DragRecorder>,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
  public:
    std::vector<std::string>* log = nullptr;
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(PointerEventData&) override { Note("Drop"); }

  private:
    void Note(const char* what) {
        if (log) log->push_back(gameObject()->Name() + "." + what);
    }
};

}  // namespace zeph::engine::testing
