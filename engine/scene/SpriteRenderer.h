#pragma once
// Draws a sprite at its object: simple (the sprite at its own size around its pivot), sliced (9-slice
// stretched over `size`, borders kept at the sprite's own scale) or tiled (the sprite repeated over
// `size` at its own size, shifted by `textureOffset` in repeats: scroll it for a moving background).
// Colour tints, flips mirror about the pivot, grey blends towards greyscale.

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Renderer.h"

#include <optional>

namespace zeph::engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public ComponentT<SpriteRenderer, Renderer> {
  public:
    std::optional<Sprite> sprite;  // nothing is drawn without one
    Colour colour = Colour::White();
    bool flipX = false;
    bool flipY = false;
    float grey = 0.0f;  // 0 own colours .. 1 fully grey
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1.0f, 1.0f};  // world units, for sliced and tiled
    Vec2 textureOffset;     // tiled: in repeats

    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite s) : sprite(std::move(s)) {}

    void Collect(DrawList& list, const RenderView& view) override;
    // The local rectangle the current mode covers (around the pivot), world units before the Transform.
    [[nodiscard]] Rect LocalBounds() const;

  private:
    Mesh mesh_;
};

}  // namespace zeph::engine
