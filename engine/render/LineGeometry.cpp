#include "engine/render/LineGeometry.h"

#include <algorithm>
#include <cmath>

namespace zeph::engine {

Colour Gradient::Evaluate(float t) const {
    if (keys.empty()) return Colour::White();
    if (t <= keys.front().time) return keys.front().colour;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float k = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return Colour::Lerp(keys[i - 1].colour, keys[i].colour, k);
        }
    }
    return keys.back().colour;
}

namespace line_geometry {

void Build(Mesh& mesh, std::span<const Vec2> points, const LineStyle& style) {
    if (points.size() < 2) return;
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) total += (points[i] - points[i - 1]).Magnitude();
    if (total <= 1e-6f) return;

    const int base = static_cast<int>(mesh.vertices.size());
    float along = 0.0f;
    int emitted = 0;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) along += (points[i] - points[i - 1]).Magnitude();
        // Repeated points have no direction of their own; they add nothing.
        if (i > 0 && (points[i] - points[i - 1]).Magnitude() <= 1e-6f) continue;
        // Directions of the segments in and out of this point, skipping zero-length ones.
        Vec2 in{}, out{};
        for (std::size_t j = i; j > 0; --j) {
            const Vec2 d = points[j] - points[j - 1];
            if (d.Magnitude() > 1e-6f) {
                in = d.Normalized();
                break;
            }
        }
        for (std::size_t j = i + 1; j < n; ++j) {
            const Vec2 d = points[j] - points[i];
            if (d.Magnitude() > 1e-6f) {
                out = d.Normalized();
                break;
            }
        }
        if (in == Vec2{}) in = out;
        if (out == Vec2{}) out = in;
        const Vec2 normalIn{-in.y, in.x}, normalOut{-out.y, out.x};
        Vec2 miter = (normalIn + normalOut).Normalized();
        if (miter == Vec2{}) miter = normalIn;  // a full reversal
        const float t = along / total;
        const float half = 0.5f * (style.startWidth + (style.endWidth - style.startWidth) * t);
        const float cosHalf = Vec2::Dot(miter, normalIn);
        const float length =
            std::min(half / std::max(cosHalf, 1e-3f), half * std::max(style.miterLimit, 1.0f));
        const Colour c = style.colour.Evaluate(t);
        const Vec2 p = points[i];
        mesh.vertices.push_back({p + miter * length, {t, 0.0f}, c});
        mesh.vertices.push_back({p - miter * length, {t, 1.0f}, c});
        if (emitted > 0) {
            const int a = base + 2 * (emitted - 1), b = base + 2 * emitted;
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
        ++emitted;
    }
}

}  // namespace line_geometry

Trail::Trail(const TrailDef& def) : def_(def) {
    // AddPoint runs once a frame; at 60 frames a second a point lives time x 60 frames, plus the head.
    constexpr float kFramesPerSecond = 60.0f;
    constexpr std::size_t kMostReserved = 4096;
    const float frames = std::ceil(std::max(def.time, 0.0f) * kFramesPerSecond);
    const std::size_t count = std::min(kMostReserved, static_cast<std::size_t>(frames) + 2);
    points_.reserve(count);
    scratch_.reserve(count);
}

Trail::Trail(const Trail& other) : Trail(other.def_) {
    points_.insert(points_.end(), other.points_.begin(), other.points_.end());
}

Trail& Trail::operator=(const Trail& other) {
    if (this != &other) *this = Trail(other);
    return *this;
}

void Trail::AddPoint(Vec2 position, float now) {
    // The last point is the head. It follows the object until it is far enough from the point before it;
    // then it stays where it is and a new head starts, so slow movement still lays points.
    if (points_.size() >= 2 &&
        (position - points_[points_.size() - 2].position).Magnitude() < def_.minVertexDistance) {
        points_.back() = {position, now};
        return;
    }
    points_.push_back({position, now});
}

void Trail::Update(float now) {
    const auto alive = std::find_if(points_.begin(), points_.end(),
                                    [&](const Point& p) { return now - p.born <= def_.time; });
    points_.erase(points_.begin(), alive);
}

void Trail::Build(Mesh& mesh) {
    scratch_.clear();
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) scratch_.push_back(it->position);
    line_geometry::Build(mesh, scratch_, def_.style);
}

}  // namespace zeph::engine
