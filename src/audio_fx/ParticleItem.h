#pragma once
// ParticleItem: a scene particle played once at a position, ending after a fixed lifetime. It plays the
// particle system of its own object, or the first one below it.

#include "audio_fx/ParticleItemBase.h"

namespace zeph {

class ParticleItem : public engine::ComponentT<ParticleItem, ParticleItemBase> {
  protected:
    [[nodiscard]] engine::ParticleSystem* FindSystem() const override;
};

}  // namespace zeph
