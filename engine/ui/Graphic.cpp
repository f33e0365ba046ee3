/*
 * Finds a graphic's canvas, combines its colour, tint and group alpha for drawing, and tests
 * pointer hits against its rect.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace zeph::engine {

void Graphic::Awake() {
    EnsureRectTransform(gameObject());
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    for (const Transform* t = transform(); t != nullptr; t = t->Parent()) {
        const GameObject* go = t->gameObject();
        for (int i = 0; i < go->ComponentCount(); ++i) {
            // Looks at each component in turn, so a disabled canvas does not hide an enabled one
            // further up.
            Canvas* c = go->GetComponentAt(i)->As<Canvas>();
            if (c != nullptr && c->IsActiveAndEnabled()) return c;
        }
    }
    return nullptr;
}

UiColor Graphic::DrawColor(float groupAlpha) const {
    UiColor c = color * tint_;
    c.a *= groupAlpha;
    return c;
}

float Graphic::DrawGrey() const {
    // Tested before clamping because std::clamp would let NaN through; infinity also gives 0, not
    // 1.
    return std::isfinite(grey) ? std::clamp(grey, 0.0f, 1.0f) : 0.0f;
}

bool Graphic::Raycast(Vec2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    return rt != nullptr && rt->ContainsScreenPoint(screenPoint);
}

}  // namespace zeph::engine
