/*
 * Keeps the list of enabled canvases and fits root canvases to the screen. OnEnable registers a
 * canvas and fits it; later, FitIfChanged compares its state with what a fit would give and calls
 * FitToScreen only on a difference. Nested canvases find their scale, and their sorting order
 * unless they override it, by walking up to an ancestor.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/layout/CanvasScaler.h"

#include <algorithm>

namespace zeph::engine {

namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

std::uint64_t& NextSequence() {
    static std::uint64_t next = 0;
    return next;
}

Canvas* ParentCanvas(const Canvas& c) {
    const Transform* parent = c.transform()->Parent();
    return parent ? parent->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

float FitScale(const Canvas& c, Vec2 screen) {
    const auto* scaler = c.GetComponent<CanvasScaler>();
    return scaler != nullptr && scaler->IsActiveAndEnabled() ? scaler->ComputeScaleFactor(screen) : 1.0f;
}

}  // namespace

void Canvas::Awake() {
    EnsureRectTransform(gameObject());
}

void Canvas::OnEnable() {
    // Enabling again gives a new, higher number and a place at the end of the list.
    sequence_ = ++NextSequence();
    Registry().push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
    if (auto* rt = GetComponent<RectTransform>()) rt->ClearRoot();
}

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

bool Canvas::isRootCanvas() const {
    const Canvas* parent = ParentCanvas(*this);
    return parent == nullptr || !parent->IsActiveAndEnabled();
}

Canvas* Canvas::rootCanvas() const {
    // The walk cannot run past the top, since a canvas with no canvas above it is a root.
    Canvas* c = const_cast<Canvas*>(this);
    while (!c->isRootCanvas()) c = ParentCanvas(*c);
    return c;
}

float Canvas::scaleFactor() const {
    return rootCanvas()->scale_;
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* c = this;
    while (!c->SortsOnItsOwn()) c = ParentCanvas(*c);
    return c->sortingOrder;
}

bool Canvas::FitIfChanged() {
    auto* rt = GetComponent<RectTransform>();
    if (rt == nullptr || !isRootCanvas()) return false;
    const Vec2 screen = UI::ScreenSize();
    const float scale = FitScale(*this, screen);
    const Transform* t = transform();
    // The comparisons are exact, so these expressions must match those in FitToScreen, or the
    // canvas would be fitted again on every call.
    const bool fitted = rt->IsRoot() && scale == scale_ && rt->ParentSize() == screen / scale &&
                        rt->pivot() == Vec2{0.5f, 0.5f} && t->LocalScale() == Vec3{scale, scale, 1.0f} &&
                        t->Position() == Vec3{screen.x * 0.5f, screen.y * 0.5f, 0.0f} &&
                        t->Rotation() == Quat::Identity();
    if (fitted) return false;
    FitToScreen();
    return true;
}

void Canvas::FitToScreen() {
    auto* rt = GetComponent<RectTransform>();
    if (rt == nullptr) return;
    if (!isRootCanvas()) {
        rt->ClearRoot();
        return;
    }
    const Vec2 screen = UI::ScreenSize();
    scale_ = FitScale(*this, screen);
    // Only stores the size, so SetPivot must follow to place the children. A 1920 by 1080 screen
    // at scale 2 gives a 960 by 540 rect, centred at (960, 540) with its bottom left corner at (0,
    // 0).
    rt->SetRootSize(screen / scale_);
    Transform* t = transform();
    t->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    t->SetRotation(Quat::Identity());
    t->SetLocalScale({scale_, scale_, 1.0f});
    rt->SetPivot({0.5f, 0.5f});  // also places the children
}

}  // namespace zeph::engine
