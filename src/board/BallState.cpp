#include "board/BallState.h"

#include <cmath>

namespace zeph {

namespace {

constexpr float kDegToRad = 0.017453292f;

}  // namespace

engine::Vec2 BallState::ArrowsDirection() const {
    const float angle = kArrowsAngles[static_cast<std::size_t>(arrowsDirIndex & 3)] * kDegToRad;
    // The arrow's up axis turned about the screen axis.
    return {-std::sin(angle), std::cos(angle)};
}

}  // namespace zeph
