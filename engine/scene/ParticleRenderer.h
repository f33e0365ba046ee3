#pragma once
// Draws the live particles of the ParticleSystem on the same object: one quad per particle, `sprite`
// stretched over the particle's size (world units) and turned by its rotation, tinted by its colour.
// Without a sprite the quads are plain colour.

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Renderer.h"

#include <optional>

namespace zeph::engine {

class ParticleRenderer : public ComponentT<ParticleRenderer, Renderer> {
  public:
    std::optional<Sprite> sprite;

    ParticleRenderer() = default;
    explicit ParticleRenderer(Sprite s) : sprite(std::move(s)) {}

    void Collect(DrawList& list, const RenderView& view) override;

  private:
    Mesh mesh_;
};

}  // namespace zeph::engine
