#pragma once
// Polylines with a width and a colour gradient along their length (the aiming guide), and a trail: a
// line through points that age out. Both build into a Mesh in the caller's local space.

#include "engine/render/Mesh.h"

#include <span>
#include <vector>

namespace zeph::engine {

// Colours along 0..1, linear between keys; one key is a constant colour, none is white.
struct Gradient {
    struct Key {
        float time;
        Colour colour;
    };
    std::vector<Key> keys;  // by time

    [[nodiscard]] static Gradient TwoColour(Colour start, Colour end) {
        return {{{0.0f, start}, {1.0f, end}}};
    }
    [[nodiscard]] Colour Evaluate(float t) const;
};

struct LineStyle {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Gradient colour;
    // Corners are mitred up to this many half-widths, then cut square, so a sharp turn has no spike.
    float miterLimit = 4.0f;
};

namespace line_geometry {

// Two vertices per point, the line centred on the points; u runs 0..1 along the length, v 0..1 across.
// Fewer than two distinct points draw nothing.
void Build(Mesh& mesh, std::span<const Vec2> points, const LineStyle& style);

}  // namespace line_geometry

struct TrailDef {
    float time = 0.5f;               // seconds a point lives
    float minVertexDistance = 0.1f;  // a new point closer than this to the last one only moves the head
    LineStyle style;                 // start = the head (newest point), end = the tail
};

class Trail {
  public:
    // The point lists are sized up front for the points the trail's time holds at one a frame, so a
    // flight at the fixed step never grows them.
    explicit Trail(const TrailDef& def = {});
    // A copy (a cloned object's trail) gets the same reserve; a plain vector copy would not keep it.
    Trail(const Trail& other);
    Trail& operator=(const Trail& other);
    Trail(Trail&&) noexcept = default;
    Trail& operator=(Trail&&) noexcept = default;
    ~Trail() = default;

    // The head moved to `position` at time `now` (seconds, any steady clock the caller uses).
    void AddPoint(Vec2 position, float now);
    // Drops the points older than the trail's time.
    void Update(float now);
    void Clear() { points_.clear(); }
    [[nodiscard]] std::size_t PointCount() const { return points_.size(); }
    // The points the lists hold without growing.
    [[nodiscard]] std::size_t Capacity() const { return points_.capacity(); }
    [[nodiscard]] const TrailDef& Def() const { return def_; }
    // Head first.
    void Build(Mesh& mesh);

  private:
    struct Point {
        Vec2 position;
        float born;
    };
    TrailDef def_;
    std::vector<Point> points_;  // oldest first
    std::vector<Vec2> scratch_;
};

}  // namespace zeph::engine
