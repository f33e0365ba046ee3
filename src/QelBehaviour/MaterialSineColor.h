#pragma once
// MaterialSineColor: swings the tint of its object's sprite renderer between the colour it had at the
// start and targetColor, by the wave. (The engine's renderers carry their tint themselves; there is no
// separate material to share.)

#include "QelBehaviour/SineBase.h"
#include "engine/core/Handle.h"
#include "engine/scene/SpriteRenderer.h"

namespace zeph {

class MaterialSineColor : public engine::ComponentT<MaterialSineColor, SineBase> {
  public:
    engine::Colour targetColor{1, 0, 0, 1};
    engine::Colour currentColor{1, 1, 1, 1};
    engine::Handle<engine::SpriteRenderer> meshRenderer;

    MaterialSineColor() = default;
    MaterialSineColor(const MaterialSineColor&) = default;

    // Its own start step in place of Init: the phase starts at 0.
    void Start() override;

  protected:
    void AfterInit() override;
    void UpdateFromPhase(float value) override;
};

}  // namespace zeph
