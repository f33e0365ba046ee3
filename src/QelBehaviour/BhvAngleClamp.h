#pragma once
// BhvAngleClamp: late in each frame, holds chosen local Euler angles inside ranges given in
// (-180, 180] degrees; axes without an entry keep their [0, 360) values.

#include "engine/core/Component.h"

#include <vector>

namespace zeph {

class BhvAngleClamp : public engine::ComponentT<BhvAngleClamp> {
  public:
    enum class ClampAxis { Y = 0, X = 1, Z = 2 };
    struct ClampData {
        ClampAxis axis = ClampAxis::Y;
        float clampStart = 0.0f;
        float clampEnd = 0.0f;
    };

    std::vector<ClampData> clampData;

    void LateUpdate() override;
    // [0, 360) to (-180, 180].
    [[nodiscard]] static float WrapAngle(float value) { return value > 180.0f ? value - 360.0f : value; }
};

}  // namespace zeph
