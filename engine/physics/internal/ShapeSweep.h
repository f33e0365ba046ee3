#pragma once
// Private to engine/physics: exact circle-versus-shape tests for the world's circle casts and overlap
// queries. Box2D 2.4 only casts shapes pairwise, and its b2ShapeCast stops short by the polygon skin, so
// the casts solve the swept circle in closed form against the shape's core (a point, a segment or a
// convex polygon) grown by the radii; the start separation is the nearest point of that core, in closed
// form too.

#include <box2d/b2_math.h>
#include <box2d/b2_settings.h>

#include <optional>

class b2Fixture;

namespace zeph::engine::physics_internal {

// A fixture's shape in world space: the points within `radius` of the convex hull of `vertices`
// (1 vertex: a disc, 2: a capsule, 3 or more: a rounded polygon, counter-clockwise).
struct Hull {
    b2Vec2 vertices[b2_maxPolygonVertices];
    int count = 0;
    float radius = 0.0f;
    b2Vec2 centre{0.0f, 0.0f};
};

// False for shapes the world never makes (chains are split into edges).
bool HullOf(const b2Fixture& fixture, Hull& out);

// Closest approach of a circle to a hull. `separation` < 0 means they overlap; `normal` points from the
// hull to the circle (from the centres when the circle's centre is inside the core, or zero when even
// that is undefined); `point` is the nearest point of the hull's surface.
struct Proximity {
    float separation = 0.0f;
    b2Vec2 normal{0.0f, 0.0f};
    b2Vec2 point{0.0f, 0.0f};
};
Proximity Measure(const Hull& hull, b2Vec2 centre, float radius);

struct Sweep {
    float distance = 0.0f;
    b2Vec2 normal{0.0f, 0.0f};
    b2Vec2 point{0.0f, 0.0f};
};
// The first touch of a circle moving from `origin` along the unit `direction` for at most `maxDistance`.
// One that starts overlapping hits at 0; one that starts touching hits at 0 only when moving inwards.
std::optional<Sweep> CastCircle(const Hull& hull, b2Vec2 origin, float radius, b2Vec2 direction,
                                float maxDistance);

}  // namespace zeph::engine::physics_internal
