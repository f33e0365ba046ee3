#pragma once
// Draws the live particles of the ParticleSystem on the same object as part of its canvas: in hierarchy
// order among the other graphics, clipped by the masks above, tinted by `color` and faded by canvas
// groups. Particles sit where the system places them in UI world space (screen pixels, so they follow
// the canvas's scale through the object's transform); their size is in canvas units, scaled by the
// canvas's scale factor. Each is `sprite` stretched over its size (plain colour without one). It takes
// no pointer hits unless raycastTarget is set again.

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace zeph::engine {

class UIParticleRenderer : public ComponentT<UIParticleRenderer, Graphic> {
  public:
    std::shared_ptr<const Sprite> sprite;

    UIParticleRenderer() { raycastTarget = false; }

    void Populate(const ui_detail::DrawContext& context) const override;

  private:
    mutable bool warnedNoSystem_ = false;
};

}  // namespace zeph::engine
