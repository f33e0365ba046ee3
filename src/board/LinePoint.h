#pragma once
// LinePoint: one dot of the aiming guide. It pulses between a big and a small scale; neighbouring dots
// pulse in opposite phase (odd dots start big, even ones small), and its sprite shows the launcher ball's
// colour.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace zeph {

class BhvSpriteIndex;

class LinePoint : public engine::ComponentT<LinePoint> {
  public:
    engine::Vec3 bigScale{0.8f, 0.8f, 0.8f};
    engine::Vec3 smallScale{0.5f, 0.5f, 0.5f};
    float pulseTime = 0.5f;
    engine::Sequence pulse;
    int pulseState = 0;  // 0 still, 1 starts small, 2 starts big
    engine::Handle<BhvSpriteIndex> SpriteIndex;

    void Awake() override;
    void Start() override;

    // Pulses as dot `index` of the guide; a dot already pulsing in that phase goes on undisturbed.
    void ScaleTo(int index);
    // Stops the pulse where it is.
    void StopScaleTo();
    void SetSpriteIndex(int index);
};

}  // namespace zeph
