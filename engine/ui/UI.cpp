#include "engine/ui/UI.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/internal/CanvasWalk.h"
#include "engine/ui/internal/DrawContext.h"
#include "engine/ui/internal/Geometry.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/InputField.h"

namespace zeph::engine {

namespace {

struct UiState {
    Vec2 screen{1080.0f, 2400.0f};
    std::string language = "EN";
    std::vector<ui_detail::CanvasUnit> units;  // scratch for drawing
    Mesh mesh;                                 // scratch for each graphic's geometry
};

UiState& S() {
    static UiState state;
    return state;
}

template <class T>
T* Enabled(const GameObject* go) {
    for (T* c : go->GetComponents<T>()) {
        if (c->IsActiveAndEnabled()) return c;
    }
    return nullptr;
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

void UI::Refresh() {
    // A copy: fitting may enable or disable canvases through user callbacks in the future.
    const std::vector<Canvas*> canvases = Canvas::All();
    for (Canvas* c : canvases) {
        if (c->IsActiveAndEnabled() && c->isRootCanvas()) c->FitToScreen();
    }
    for (Canvas* c : canvases) {
        if (!c->IsActiveAndEnabled() || !c->isRootCanvas()) continue;
        FitBottomUp(c->transform());
        PlaceTopDown(c->transform());
    }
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
