/*
 * Builds an image's mesh from its sprite, rect and fill settings, and reports the sprite's size to
 * layout. Populate clears the scratch mesh the context lends it, picks the geometry by type and
 * adds the result to the draw list with the context's state and transform. An image without a
 * valid sprite takes an earlier branch that adds its quad with no texture.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/render/ImageGeometry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/DrawContext.h"
#include "engine/ui/internal/Geometry.h"

#include <algorithm>
#include <cmath>

namespace zeph::engine {

void Image::SetFillAmount(float amount) {
    // std::clamp would let NaN through, so a non-finite amount, infinity included, becomes 0 and a
    // filled image then draws nothing.
    fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

void Image::SetNativeSize() {
    if (!sprite || !sprite->Valid()) return;
    auto* rt = rectTransform();
    if (rt == nullptr) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->rect.w);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->rect.h);
}

void Image::Populate(const ui_detail::DrawContext& context) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || context.list == nullptr || context.scratch == nullptr) return;
    // Only the filled type heeds the amount; a simple or sliced image at 0 still draws whole.
    if (type == Type::Filled && fillAmount_ <= 0.0f) return;
    Mesh& mesh = *context.scratch;
    mesh.Clear();
    const Rect dest = ui_detail::ToRect(rt->rect());
    const Colour colour = DrawColor(context.groupAlpha);
    if (!sprite || !sprite->Valid()) {
        // A plain quad fills along the straight methods too (a bar needs no art); the radial methods
        // need a sprite's geometry and draw the whole quad.
        Rect shown = dest;
        if (type == Type::Filled && fillMethod == FillMethod::Horizontal) {
            shown.w = dest.w * fillAmount_;
            // Moves the quad so its far edge stays put: x 10 and width 200 at amount 0.25 show 50
            // units from x 160.
            if (fillOrigin == 1) shown.x = dest.XMax() - shown.w;
        } else if (type == Type::Filled && fillMethod == FillMethod::Vertical) {
            shown.h = dest.h * fillAmount_;
            if (fillOrigin == 1) shown.y = dest.YMax() - shown.h;
        }
        mesh.AddRect(shown, {0, 0, 1, 1}, colour);
        context.list->Add(nullptr, mesh, context.state, context.toScreen);
        return;
    }
    switch (type) {
        case Type::Sliced:
            if (sprite->border.Any()) {
                // A multiplier of 2 gives 0.5; zero or a negative one falls back to 1, which also
                // avoids dividing by zero.
                const float unitsPerPixel =
                    pixelsPerUnitMultiplier > 0.0f ? 1.0f / pixelsPerUnitMultiplier : 1.0f;
                image_geometry::Sliced(mesh, *sprite, dest, colour, unitsPerPixel, fillCenter);
            } else {
                mesh.AddRect(dest, sprite->UvRect(), colour);
            }
            break;
        case Type::Filled: {
            // The two enums list the same methods in the same order.
            FillDef fill;
            // Cast by value, so a method added or moved in one enum must be matched in the other.
            fill.method = static_cast<engine::FillMethod>(fillMethod);
            fill.origin = fillOrigin;
            fill.amount = fillAmount_;
            fill.clockwise = fillClockwise;
            image_geometry::Filled(mesh, *sprite, dest, colour, fill);
            break;
        }
        case Type::Simple:
            mesh.AddRect(dest, sprite->UvRect(), colour);
            break;
    }
    context.list->Add(sprite->texture.get(), mesh, context.state, context.toScreen);
}

float Image::preferredWidth() const {
    return sprite && sprite->Valid() ? sprite->rect.w : 0.0f;
}

float Image::preferredHeight() const {
    return sprite && sprite->Valid() ? sprite->rect.h : 0.0f;
}

}  // namespace zeph::engine
