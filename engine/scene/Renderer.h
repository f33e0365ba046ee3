#pragma once
// The base of every component that draws in the world (sprites, lines, trails, texts, particles). Each
// frame the render pass asks every enabled renderer on an active object to add its geometry to the
// frame's DrawList, mapped to screen pixels through the view below; the draw list sorts by sorting layer,
// then order in the layer, then the order renderers were met (scene roots in order, depth first).

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zeph::engine {

class FontLibrary;
class TextEngine;

// What a renderer needs to draw a frame.
struct RenderView {
    const Camera* camera = nullptr;
    Affine2 worldToScreen;             // world xy to screen pixels
    TextEngine* text = nullptr;        // null before RenderSystem::Init
    FontLibrary* fonts = nullptr;      // null before RenderSystem::Init
    std::uint64_t textGeneration = 0;  // changes when the text engine is remade (its glyph pages with it)
};

class Renderer : public ComponentT<Renderer> {
  public:
    int sortingLayer = 0;  // an id from SortingLayers
    int sortingOrder = 0;  // within the layer; higher draws later (on top)

    // By name; an unknown name logs one line and leaves Default.
    void SetSortingLayerName(std::string_view name);
    [[nodiscard]] std::string SortingLayerName() const;

    // Adds this renderer's geometry for the frame.
    virtual void Collect(DrawList& list, const RenderView& view) = 0;

  protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;

    [[nodiscard]] DrawState State(float grey = 0.0f) const { return {sortingLayer, sortingOrder, grey, {}}; }
    // The object's local space to screen pixels (its world matrix seen from the camera, in xy).
    [[nodiscard]] Affine2 LocalToScreen(const RenderView& view) const;
};

// The xy part of an affine 3D matrix.
[[nodiscard]] Affine2 ToAffine2(const Mat4& m);

}  // namespace zeph::engine
