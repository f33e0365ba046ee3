#pragma once
// BhvCircle2D: keeps its children on a ring in their x-z plane, at whole-degree steps (360 / n in
// integer division), optionally facing outward.

#include "engine/core/Component.h"

namespace zeph {

class BhvCircle2D : public engine::ComponentT<BhvCircle2D> {
  public:
    float radius = 5.0f;
    float offsetAngle = 0.0f;  // degrees
    bool lookAtToPivot = false;

    void Update() override;
};
}  // namespace zeph
