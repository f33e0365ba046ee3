/*
 * Places points along a waypoint path by distance travelled. The constructor walks the segments
 * piece by piece and stores running straight-line lengths; Sample finds the wanted distance in
 * that table, turns it back into a segment and a local parameter, and has OnSegment evaluate the
 * point.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace zeph::engine {

TweenPath::TweenPath(std::vector<TweenVec3> waypoints, PathType type, int resolution)
    : points_(std::move(waypoints)), type_(type) {
    if (points_.empty()) log::Warn("TweenPath: a path needs at least one waypoint");
    if (resolution < 1) {
        log::Warn("TweenPath: resolution {} taken as 1", resolution);
        resolution = 1;
    }
    // A straight segment covers equal distance for equal u, so one piece measures it exactly.
    pieces_ = type_ == PathType::Linear ? 1 : resolution;
    // The length table stays empty here, so Sample has to return before reading it.
    if (points_.size() < 2) return;
    const std::size_t segments = points_.size() - 1;
    lengths_.reserve(segments * static_cast<std::size_t>(pieces_) + 1);
    lengths_.push_back(0.0f);
    TweenVec3 last = points_.front();
    for (std::size_t s = 0; s < segments; ++s) {
        for (int k = 1; k <= pieces_; ++k) {
            const TweenVec3 p = OnSegment(s, static_cast<float>(k) / static_cast<float>(pieces_));
            lengths_.push_back(lengths_.back() + (p - last).Length());
            last = p;
        }
    }
}

// Needs segment + 1 to be a valid index. Both path types give p1 at u = 0 and p2 at u = 1, so
// neighbouring segments meet at their shared waypoint.
TweenVec3 TweenPath::OnSegment(std::size_t segment, float u) const {
    const TweenVec3& p1 = points_[segment];
    const TweenVec3& p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * u;
    // Beyond the ends the curve continues the first and last segments, so it leaves and arrives
    // along them.
    const TweenVec3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2.0f - p2;
    const TweenVec3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2 * 2.0f - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

TweenVec3 TweenPath::Sample(float t) const {
    if (points_.empty()) return {};
    if (points_.size() == 1) return points_.front();
    t = std::clamp(std::isnan(t) ? 1.0f : t, 0.0f, 1.0f);
    const float total = lengths_.back();
    if (total <= 0.0f) return points_.front();
    const float want = t * total;
    // The first piece end at or past the wanted length.
    auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), want);
    if (it == lengths_.end()) return points_.back();
    const auto piece = static_cast<std::size_t>(it - lengths_.begin() - 1);
    const float pieceLength = *it - *(it - 1);
    // Only t = 0 on a zero-length first piece (repeated waypoints) reaches the fallback, which
    // avoids 0 / 0.
    const float within = pieceLength > 0.0f ? (want - *(it - 1)) / pieceLength : 0.0f;
    // With 10 pieces per segment, halfway through piece 13 is segment 1 at u = (3 + 0.5) / 10 =
    // 0.35.
    const std::size_t segment = piece / static_cast<std::size_t>(pieces_);
    const float u = (static_cast<float>(piece % static_cast<std::size_t>(pieces_)) + within) /
                    static_cast<float>(pieces_);
    return OnSegment(segment, u);
}

}  // namespace zeph::engine
