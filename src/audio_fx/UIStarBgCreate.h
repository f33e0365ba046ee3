#pragma once
// The starry backdrop for a UI canvas, in screen pixels.

#include "audio_fx/StarBgCreateBase.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zeph {

class UIStarBgCreate : public engine::ComponentT<UIStarBgCreate, StarBgCreateBase> {
  public:
    // With the screen w × h and half = h / 2 (whole pixels): x in [-w/2, w/2); y in [-half, half) on
    // layer 0 and in [half / 5, half) on the others.
    [[nodiscard]] engine::Vec3 GetPos(int layer) const override;
};

}  // namespace zeph
