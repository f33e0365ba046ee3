#pragma once
// A texture region drawn over the rect, for pictures that are not sprites (downloaded images, render
// targets). uvRect picks the region in 0..1 texture units with y running up the image.

#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

#include <memory>

namespace zeph::engine {

class Texture;

class RawImage : public ComponentT<RawImage, Graphic> {
  public:
    std::shared_ptr<const Texture> texture;
    UiRect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    // Sizes the rect to the texture's pixel size times the UV rect's share of it.
    void SetNativeSize();

    void Populate(const ui_detail::DrawContext& context) const override;
};

}  // namespace zeph::engine
