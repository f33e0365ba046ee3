#pragma once
// A path for path tweens: waypoints joined by straight lines or a Catmull-Rom curve through them,
// sampled at constant speed by progress t in 0..1. Curves are measured by cutting each segment into
// `resolution` pieces; more pieces give a steadier speed.

#include <vector>

#include "engine/tween/TweenValues.h"

namespace zeph::engine {

enum class PathType { Linear, CatmullRom };

class TweenPath {
  public:
    TweenPath() = default;
    // The first waypoint is where the path starts (path shortcuts put the current position there).
    TweenPath(std::vector<TweenVec3> waypoints, PathType type = PathType::Linear, int resolution = 10);

    [[nodiscard]] TweenVec3 Sample(float t) const;
    [[nodiscard]] float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    [[nodiscard]] const std::vector<TweenVec3>& Waypoints() const { return points_; }

  private:
    [[nodiscard]] TweenVec3 OnSegment(std::size_t segment, float u) const;

    std::vector<TweenVec3> points_;
    PathType type_ = PathType::Linear;
    int pieces_ = 1;              // per segment
    std::vector<float> lengths_;  // path length at each piece end, from 0
};

}  // namespace zeph::engine
