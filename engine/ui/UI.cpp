#include "engine/ui/UI.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/internal/CanvasWalk.h"
#include "engine/ui/internal/DrawContext.h"
#include "engine/ui/internal/Geometry.h"
#include "engine/ui/internal/LayoutMarks.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutDriver.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/InputField.h"

#include <algorithm>

namespace zeph::engine {

namespace {

struct Driver {
    Component* owner = nullptr;
    const LayoutDriver* driver = nullptr;
    LayoutInputs laidOut;  // what it read after the last layout of its canvas
    LayoutInputs now;
    Canvas* root = nullptr;  // this refresh's
};

struct UiState {
    Vec2 screen{1080.0f, 2400.0f};
    std::string language = "EN";
    std::vector<ui_detail::CanvasUnit> units;  // scratch for drawing
    std::vector<Canvas*> canvases;             // scratch for refreshing
    std::vector<Canvas*> dirty;                // scratch: the root canvases to lay out
    std::vector<Driver> drivers;               // the active and enabled layout drivers
    bool refreshing = false;
    Mesh mesh;  // scratch for each graphic's geometry
};

UiState& S() {
    static UiState state;
    return state;
}

template <class T>
T* Enabled(const GameObject* go) {
    for (int i = 0; i < go->ComponentCount(); ++i) {
        T* c = go->GetComponentAt(i)->As<T>();
        if (c != nullptr && c->IsActiveAndEnabled()) return c;
    }
    return nullptr;
}

// The root canvas that lays out the object's tree; null when no enabled canvas is above it.
Canvas* RootCanvasOf(const Component* c) {
    for (const Transform* t = c->transform(); t != nullptr; t = t->Parent()) {
        if (Canvas* canvas = Enabled<Canvas>(t->gameObject())) return canvas->rootCanvas();
    }
    return nullptr;
}

void AddOnce(std::vector<Canvas*>& list, Canvas* c) {
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

// Children's fitters before their parents', so that a fitted group sees its children's new sizes.
void FitBottomUp(const Transform* t) {
    const GameObject* go = t->gameObject();
    if (!go->ActiveInHierarchy()) return;
    for (int i = 0; i < t->ChildCount(); ++i) FitBottomUp(t->GetChild(i));
    if (auto* fitter = Enabled<ContentSizeFitter>(go)) fitter->SetLayout();
}

// Groups from the top, so that each places its children inside its final rect.
void PlaceTopDown(const Transform* t) {
    const GameObject* go = t->gameObject();
    if (!go->ActiveInHierarchy()) return;
    if (auto* group = Enabled<LayoutGroup>(go)) group->SetLayout();
    for (int i = 0; i < t->ChildCount(); ++i) PlaceTopDown(t->GetChild(i));
}

}  // namespace

void UI::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        log::Warn("UI: screen size {}x{} is not positive; kept {}x{}", width, height, S().screen.x,
                  S().screen.y);
        return;
    }
    S().screen = {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 UI::ScreenSize() {
    return S().screen;
}

void UI::SetLanguage(std::string code) {
    S().language = std::move(code);
}

const std::string& UI::Language() {
    return S().language;
}

void LayoutInputs::AddLayoutSizes(const RectTransform* rt) {
    Add(layout_utility::IgnoresLayout(rt));
    for (int axis = 0; axis < 2; ++axis) {
        Add(layout_utility::GetMinSize(rt, axis));
        Add(layout_utility::GetPreferredSize(rt, axis));
        Add(layout_utility::GetFlexibleSize(rt, axis));
    }
}

void ui_detail::RectChanged(const RectTransform& rt) {
    if (S().refreshing) return;
    const GameObject* go = rt.gameObject();
    const Transform* parent = rt.transform()->Parent();
    const bool laidOut = Enabled<LayoutGroup>(go) != nullptr || Enabled<ContentSizeFitter>(go) != nullptr ||
                         (parent != nullptr && Enabled<LayoutGroup>(parent->gameObject()) != nullptr);
    if (!laidOut) return;
    if (Canvas* root = RootCanvasOf(&rt)) root->MarkLayout();
}

void LayoutDriver::JoinRefresh(Component* self) {
    S().drivers.push_back({self, this});
}

void LayoutDriver::LeaveRefresh() {
    std::erase_if(S().drivers, [this](const Driver& d) { return d.driver == this; });
}

void UI::Refresh() {
    UiState& s = S();
    if (s.refreshing) return;
    s.refreshing = true;
    // A copy (into kept storage): fitting may enable or disable canvases through user callbacks.
    std::vector<Canvas*>& canvases = s.canvases;
    canvases.assign(Canvas::All().begin(), Canvas::All().end());
    s.dirty.clear();
    for (Canvas* c : canvases) {
        if (!c->IsActiveAndEnabled()) continue;
        const bool marked = c->TakeLayoutMark();
        if (c->FitIfChanged() || (marked && c->isRootCanvas())) AddOnce(s.dirty, c);
    }
    for (Driver& d : s.drivers) {
        d.root = RootCanvasOf(d.owner);
        if (d.root == nullptr) continue;
        d.driver->CollectLayoutInputs(d.now);
        if (!(d.now == d.laidOut)) AddOnce(s.dirty, d.root);
    }
    // A layout can change what it read (a text given a new width wraps to a new height): such a canvas is
    // laid out again, a few times at most, until its drivers read what they read before.
    for (int pass = 0; pass < 3 && !s.dirty.empty(); ++pass) {
        for (Canvas* c : s.dirty) {
            FitBottomUp(c->transform());
            PlaceTopDown(c->transform());
        }
        bool again = false;
        for (Driver& d : s.drivers) {
            if (d.root == nullptr || std::find(s.dirty.begin(), s.dirty.end(), d.root) == s.dirty.end())
                continue;
            d.driver->CollectLayoutInputs(d.laidOut);
            if (!(d.laidOut == d.now)) {
                again = true;
                d.now = d.laidOut;
            }
        }
        if (!again) break;
    }
    s.refreshing = false;
}

void UI::BuildDrawList(DrawList& list) {
    Refresh();
    auto& units = S().units;
    ui_detail::CollectUnits(units);
    ui_detail::DrawContext context;
    context.list = &list;
    context.scratch = &S().mesh;
    for (const ui_detail::CanvasUnit& unit : units) {
        for (const ui_detail::GraphicEntry& e : unit.graphics) {
            if (!e.drawn) continue;
            context.toScreen = ui_detail::ToScreen(*e.graphic->transform());
            context.state.sortingLayer = kOverlaySortingLayer;
            context.state.order = unit.sortingOrder;
            context.state.grey = e.graphic->DrawGrey();
            context.state.clip.reset();
            if (e.clipped) context.state.clip = ui_detail::ToRect(e.clip);
            context.groupAlpha = e.alpha;
            e.graphic->Populate(context);
        }
    }
}

void UI::TypeText(std::string_view utf8) {
    if (InputField* field = InputField::Focused()) field->HandleTextInput(std::string(utf8));
}

void UI::PressTextKey(KeyCode key) {
    InputField* field = InputField::Focused();
    if (field == nullptr) return;
    if (key == KeyCode::Backspace) field->HandleBackspace();
    if (key == KeyCode::Return) field->Submit();
}

void UI::Reset() {
    S().screen = {1080.0f, 2400.0f};
    S().language = "EN";
    InputField::ClearFocus();
    EventSystem::Reset();
}

}  // namespace zeph::engine
