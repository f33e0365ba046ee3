#pragma once
// UIParticleItem: a UI particle played once at a position on a canvas, ending after a fixed lifetime
// (the box window plays its circle particle this way). It plays the system that the UI particle renderer
// of its own object, or the first one below it, draws.

#include "audio_fx/ParticleItemBase.h"

namespace zeph {

class UIParticleItem : public engine::ComponentT<UIParticleItem, ParticleItemBase> {
  protected:
    [[nodiscard]] engine::ParticleSystem* FindSystem() const override;
};

}  // namespace zeph
