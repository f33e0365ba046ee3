#pragma once
// BhvCircleLayout: keeps its children on a circle about it, every frame — evenly spread or at a fixed
// angular step, lying flat (about the world up axis) or standing upright (about the forward axis).

#include "engine/core/Component.h"

namespace zeph {

class BhvCircleLayout : public engine::ComponentT<BhvCircleLayout> {
  public:
    enum class ModeEnum { AverageFill = 0, FixedStep = 1 };
    enum class CircleAxis { Horizontal = 0, Vertical = 1 };
    static constexpr float ONE_CIRCLE = 360.0f;

    ModeEnum mode = ModeEnum::AverageFill;
    CircleAxis circleAxis = CircleAxis::Horizontal;
    // Turn each child's forward axis outward from the centre.
    bool lookAtToPivot = false;
    float offset = 0.0f;   // degrees
    float spacing = 0.0f;  // degrees, FixedStep mode
    float radius = 0.0f;

    void Update() override { Execute(); }
    void Execute();
};

}  // namespace zeph
