#pragma once
// ShootRefringenceBallGuide: the aiming hint of the second level (a shot off the wall); it moves as the
// first level's does, with its text fading out fully on each breath.

#include "screens/ShootBallGuide.h"

namespace zeph {

class ShootRefringenceBallGuide : public engine::ComponentT<ShootRefringenceBallGuide, ShootBallGuide> {
  protected:
    [[nodiscard]] float TextLowAlpha() const override { return 0.0f; }
};

}  // namespace zeph
