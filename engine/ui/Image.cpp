/*
 * Turns an image's settings into one shape for the draw list and sizes its rect from its sprite.
 * Populate gathers the rect, the final colour and the fill settings, then passes them to AddShape
 * with the context's placement.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/DrawContext.h"
#include "engine/ui/internal/Geometry.h"

#include <algorithm>
#include <cmath>

namespace zeph::engine {

void Image::SetFillAmount(float amount) {
    // Clamped when set, so Populate can pass the stored value on as it is; NaN and infinity become
    // 0.
    fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

void Image::SetNativeSize() {
    if (!ui_bridge::SpriteValid(sprite.get())) return;
    auto* rt = rectTransform();
    if (rt == nullptr) return;
    const ui_bridge::Box r = ui_bridge::SpriteRect(sprite.get());
    // Sizing through the current anchors reaches the sprite's size even on a stretched rect.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.w);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.h);
}

void Image::Populate(const ui_detail::DrawContext& context) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || context.list == nullptr) return;
    ui_bridge::Shape shape;
    switch (type) {
        case Type::Simple:
            shape.kind = ui_bridge::ShapeKind::Simple;
            break;
        case Type::Sliced:
            shape.kind = ui_bridge::ShapeKind::Sliced;
            break;
        case Type::Filled:
            shape.kind = ui_bridge::ShapeKind::Filled;
            break;
    }
    shape.sprite = sprite.get();
    shape.rect = ui_detail::ToBox(rt->rect());
    shape.colour = ui_detail::ToRgba(DrawColor(context.groupAlpha));
    shape.fillMethod = static_cast<int>(fillMethod);
    shape.fillOrigin = fillOrigin;
    shape.fillAmount = fillAmount_;
    shape.fillClockwise = fillClockwise;
    shape.fillCentre = fillCenter;
    // A multiplier of 4 gives 0.25; zero, negative and NaN values give 1, so nothing is divided by
    // zero.
    shape.unitsPerPixel = pixelsPerUnitMultiplier > 0.0f ? 1.0f / pixelsPerUnitMultiplier : 1.0f;
    // Simple and Sliced images are still added at amount 0.
    if (type == Type::Filled && fillAmount_ <= 0.0f) return;
    ui_bridge::AddShape(*context.list, shape, context.placement);
}

float Image::preferredWidth() const {
    return ui_bridge::SpriteValid(sprite.get()) ? ui_bridge::SpriteRect(sprite.get()).w : 0.0f;
}

float Image::preferredHeight() const {
    return ui_bridge::SpriteValid(sprite.get()) ? ui_bridge::SpriteRect(sprite.get()).h : 0.0f;
}

}  // namespace zeph::engine
