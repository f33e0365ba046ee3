/*
 * Resolves layer names to the ids that renderers store, and flattens an object's world matrix to
 * 2D so the view can map it to screen pixels.
 */
#include "engine/scene/Renderer.h"

#include "engine/scene/SortingLayers.h"

namespace zeph::engine {

void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayer = SortingLayers::Id(name);
}

std::string Renderer::SortingLayerName() const {
    return SortingLayers::Name(sortingLayer);
}

Affine2 Renderer::LocalToScreen(const RenderView& view) const {
    return view.worldToScreen * ToAffine2(transform()->LocalToWorldMatrix());
}

Affine2 ToAffine2(const Mat4& m) {
    // Elements 12 and 13 hold the translation; everything involving z is dropped.
    return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]};
}

}  // namespace zeph::engine
