#pragma once
// SpriteAutoFIt: stretches a background made for a 9:16 screen so it covers a screen of another shape:
// taller screens stretch it up, wider ones sideways. Objects named "...gameContainer..." are left alone.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zeph {

class SpriteAutoFIt : public engine::ComponentT<SpriteAutoFIt> {
  public:
    static constexpr float kDesignAspect = 0.5625f;  // 9:16

    void Awake() override;
    // The scale that covers a screen of `width` x `height` pixels.
    [[nodiscard]] static engine::Vec3 CoverScale(float width, float height);
};

}  // namespace zeph
