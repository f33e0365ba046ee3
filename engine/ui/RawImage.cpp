/*
 * Draws the part of a texture chosen by uvRect as one raw shape over the rect, and can size the
 * rect to that part's pixels.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/DrawContext.h"
#include "engine/ui/internal/Geometry.h"

#include <cmath>

namespace zeph::engine {

void RawImage::SetNativeSize() {
    if (!texture) return;
    auto* rt = rectTransform();
    if (rt == nullptr) return;
    const ui_bridge::Box size = ui_bridge::TextureSize(texture.get());
    // Half of a 255 wide texture is 127.5, which rounds to 128.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, std::round(size.w * uvRect.width));
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, std::round(size.h * uvRect.height));
}

void RawImage::Populate(const ui_detail::DrawContext& context) const {
    const RectTransform* rt = rectTransform();
    // Only a missing rect or list ends the call; the shape is added even when no texture is set.
    if (rt == nullptr || context.list == nullptr) return;
    ui_bridge::Shape shape;
    shape.kind = ui_bridge::ShapeKind::Raw;
    shape.texture = texture.get();
    shape.rect = ui_detail::ToBox(rt->rect());
    shape.uv = ui_detail::ToBox(uvRect);
    shape.colour = ui_detail::ToRgba(DrawColor(context.groupAlpha));
    ui_bridge::AddShape(*context.list, shape, context.placement);
}

}  // namespace zeph::engine
