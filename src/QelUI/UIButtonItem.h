/*
 * Points the PresetTween hooks at trsTarget, so the animated transform and the tween tag are the
 * same object, or null while none is set.
 */
#pragma once
// A button feedback animation that plays on another target.

#include "QelUI/PresetTween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zeph {

class UIButtonItem : public engine::ComponentT<UIButtonItem, PresetTween> {
  public:
    engine::Handle<engine::Transform> trsTarget;

  protected:
    [[nodiscard]] engine::Transform* Target() const override { return trsTarget.Get(); }
    [[nodiscard]] const void* TweenTag() const override { return trsTarget.Get(); }
    [[nodiscard]] float PunchScaleAmount() const override {
        // PunchScale gets 0.3; the other types get 0.1.
        return type == PresetTweenType::PunchScale ? 0.3f : 0.1f;
    }
};

}  // namespace zeph
