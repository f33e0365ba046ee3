#pragma once
// Places children on a circle.

#include "engine/core/Component.h"

namespace zeph {

class UICircleLayout : public engine::ComponentT<UICircleLayout> {
  public:
    enum class ModeEnum { AverageFill = 0, FixedStep = 1 };
    static constexpr float ONE_CIRCLE = 360;

    bool lookAtToPivot = false;
    float offset = 0;
    float spacing = 0;
    float radius = 0;
    ModeEnum mode = ModeEnum::AverageFill;

    void ManualUpdateLayout() { Execute(); }
    void Execute();
    // Children were added, removed or reordered.
    void OnTransformChildrenChanged() override { Execute(); }
};

}  // namespace zeph
