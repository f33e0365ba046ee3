#pragma once
// Short feedback animations for buttons (punch, wobble, fades, jelly). PresetTween animates its own
// object (UIButtonTween on its button's click, UIButtonItem another target). A tween that is playing
// makes further calls do nothing until it completes.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/widgets/Button.h"

namespace zeph {

enum class PresetTweenType { PunchScale = 0, PunchRotate = 1, FadeInOut = 2, FadeWave = 3, JellyBounce = 4 };

class PresetTween : public engine::ComponentT<PresetTween> {
  public:
    float duration = 0.3f;
    float power = 1.0f;
    bool busy = false;
    PresetTweenType type = PresetTweenType::PunchScale;
    engine::Vec3 restScale{1, 1, 1};

    void Start() override;
    void OnDisable() override;
    void RunTween();

  protected:
    // The transform animated and the id its tweens carry.
    [[nodiscard]] virtual engine::Transform* Target() const { return transform(); }
    [[nodiscard]] virtual const void* TweenTag() const { return gameObject(); }
    [[nodiscard]] virtual float PunchScaleAmount() const { return 0.1f; }
    [[nodiscard]] const void* DisableTag() const { return gameObject(); }
};

}  // namespace zeph
