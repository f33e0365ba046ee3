#pragma once
// ShootBallGuide: the looping aiming hint of the first level. A hand picture grows, then moves from its
// start pose to its end point and back, while the hint text breathes (down to alpha 0.4) and its outline
// fades in and out. Every tween carries the guide's transform as its id, so StopEffect ends them all and
// puts the hand back; a second TweenEffect restarts cleanly.

#include "QelUI/UIPopAnimate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/Text.h"

#include <array>

namespace zeph {

class ShootBallGuide : public engine::ComponentT<ShootBallGuide> {
  public:
    static constexpr float kFadeSeconds = 1.2f;

    engine::Handle<UIPopAnimate> pop;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Outline> textLine;
    engine::Handle<engine::Transform> pic;
    // Element 0 the start pose (world position and local scale), element 1 the end point (local position).
    std::array<engine::Handle<engine::Transform>, 2> picPos;

    void TweenEffect();
    void StopEffect();

  protected:
    // How far the text fades on each breath.
    [[nodiscard]] virtual float TextLowAlpha() const { return 0.4f; }
};

}  // namespace zeph
