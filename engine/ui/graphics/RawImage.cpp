/*
 * Draws a texture region as one quad and can size the rect to that region. Populate refills the
 * context's scratch mesh on each call, and a null texture still reaches the draw list, as a
 * spriteless Image's does.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/core/Rounding.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/DrawContext.h"
#include "engine/ui/internal/Geometry.h"

#include <cmath>

namespace zeph::engine {

void RawImage::SetNativeSize() {
    if (!texture) return;
    auto* rt = rectTransform();
    if (rt == nullptr) return;
    const auto w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    // A texture 256 pixels wide with a uvRect width of 0.5 gives a rect 128 wide.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                  static_cast<float>(RoundHalfEven(w * uvRect.width)));
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                  static_cast<float>(RoundHalfEven(h * uvRect.height)));
}

void RawImage::Populate(const ui_detail::DrawContext& context) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || context.list == nullptr || context.scratch == nullptr) return;
    Mesh& mesh = *context.scratch;
    mesh.Clear();
    // The UV rect runs up the image; texture coordinates run down it.
    const Rect uv{uvRect.x, 1.0f - uvRect.y - uvRect.height, uvRect.width, uvRect.height};
    // For the bottom quarter, uvRect y 0 and height 0.25, the flipped region starts at 0.75.
    mesh.AddRect(ui_detail::ToRect(rt->rect()), uv, DrawColor(context.groupAlpha));
    context.list->Add(texture.get(), mesh, context.state, context.toScreen);
}

}  // namespace zeph::engine
