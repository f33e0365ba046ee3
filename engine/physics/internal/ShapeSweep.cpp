#include "engine/physics/internal/ShapeSweep.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace zeph::engine::physics_internal {

namespace {

// Float error in world coordinates of tens of metres is a few 1e-6; a circle that ends a cast touching a
// shape (the aiming guide starts its next cast there) must not read as overlapping it.
constexpr float kTouchTolerance = 1.0e-4f;

b2Vec2 Perp(b2Vec2 v) {
    return {v.y, -v.x};
}  // outward normal side of a counter-clockwise edge

// First crossing of the disc (c, r) by the ray o + t*u, 0 <= t <= maxT, o outside the disc.
std::optional<float> RayDisc(b2Vec2 o, b2Vec2 u, float maxT, b2Vec2 c, float r) {
    const b2Vec2 m = o - c;
    const float b = b2Dot(m, u);
    const float k = b2Dot(m, m) - r * r;
    if (b > 0.0f) return std::nullopt;
    const float disc = b * b - k;
    if (disc < 0.0f) return std::nullopt;
    const float t = std::max(0.0f, -b - std::sqrt(disc));
    if (t > maxT) return std::nullopt;
    return t;
}

}  // namespace

bool HullOf(const b2Fixture& fixture, Hull& out) {
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    const b2Shape* shape = fixture.GetShape();
    switch (shape->GetType()) {
        case b2Shape::e_circle: {
            const auto* circle = static_cast<const b2CircleShape*>(shape);
            out.count = 1;
            out.vertices[0] = b2Mul(xf, circle->m_p);
            out.radius = circle->m_radius;
            out.centre = out.vertices[0];
            return true;
        }
        case b2Shape::e_edge: {
            const auto* edge = static_cast<const b2EdgeShape*>(shape);
            out.count = 2;
            out.vertices[0] = b2Mul(xf, edge->m_vertex1);
            out.vertices[1] = b2Mul(xf, edge->m_vertex2);
            out.radius = 0.0f;
            out.centre = 0.5f * (out.vertices[0] + out.vertices[1]);
            return true;
        }
        case b2Shape::e_polygon: {
            // The polygon skin (b2_polygonRadius) is a solver margin, not part of the collider's size.
            const auto* polygon = static_cast<const b2PolygonShape*>(shape);
            out.count = polygon->m_count;
            for (int i = 0; i < polygon->m_count; ++i) out.vertices[i] = b2Mul(xf, polygon->m_vertices[i]);
            out.radius = 0.0f;
            out.centre = b2Mul(xf, polygon->m_centroid);
            return true;
        }
        default:
            return false;
    }
}

Proximity Measure(const Hull& hull, b2Vec2 centre, float radius) {
    Proximity result;
    if (hull.count == 1) {
        // Circles are most of what a board holds.
        const b2Vec2 away = centre - hull.vertices[0];
        const float length = away.Length();
        result.separation = length - hull.radius - radius;
        if (length > b2_epsilon) result.normal = (1.0f / length) * away;
        result.point = hull.vertices[0] + hull.radius * result.normal;
        if (length <= b2_epsilon) result.point = centre;
        return result;
    }
    // A segment or a convex polygon (the walls and borders): the nearest point of its edges, in closed
    // form rather than through b2Distance, which the guide's casts paid for on every wall they passed.
    bool inside = hull.count >= 3;
    float nearestSquared = b2_maxFloat;
    b2Vec2 nearest = hull.vertices[0];
    const int edges = hull.count == 2 ? 1 : hull.count;
    for (int i = 0; i < edges; ++i) {
        const b2Vec2 a = hull.vertices[i];
        const b2Vec2 edge = hull.vertices[(i + 1) % hull.count] - a;
        const b2Vec2 toCentre = centre - a;
        if (b2Dot(Perp(edge), toCentre) > 0.0f) inside = false;
        const float lengthSquared = b2Dot(edge, edge);
        const float along =
            lengthSquared > 0.0f ? std::clamp(b2Dot(toCentre, edge) / lengthSquared, 0.0f, 1.0f) : 0.0f;
        const b2Vec2 q = a + along * edge;
        const float d = b2DistanceSquared(centre, q);
        if (d < nearestSquared) {
            nearestSquared = d;
            nearest = q;
        }
    }
    const float distance = inside ? 0.0f : std::sqrt(nearestSquared);
    result.separation = distance - hull.radius - radius;
    if (distance > b2_epsilon) {
        result.normal = (1.0f / distance) * (centre - nearest);
        result.point = nearest + hull.radius * result.normal;
        return result;
    }
    // The centre lies inside the core: no nearest direction, so take the one from the hull's centre.
    const b2Vec2 away = centre - hull.centre;
    const float length = away.Length();
    if (length > b2_epsilon) result.normal = (1.0f / length) * away;
    result.point = centre;
    return result;
}

std::optional<Sweep> CastCircle(const Hull& hull, b2Vec2 origin, float radius, b2Vec2 direction,
                                float maxDistance) {
    const Proximity start = Measure(hull, origin, radius);
    if (start.separation < -kTouchTolerance || start.normal.LengthSquared() == 0.0f) {
        Sweep hit;
        hit.normal = start.normal.LengthSquared() > 0.0f ? start.normal : -direction;
        hit.point = start.point;
        return hit;
    }
    if (start.separation <= kTouchTolerance) {
        if (b2Dot(direction, start.normal) >= 0.0f) return std::nullopt;  // touching and leaving
        return Sweep{0.0f, start.normal, start.point};
    }

    // The circle's centre meets the hull grown by R at the earliest of the grown faces and corner discs;
    // the grown shape is convex and the centre starts outside it, so that minimum is the entry.
    const float grown = hull.radius + radius;
    std::optional<Sweep> best;
    auto consider = [&](float t, b2Vec2 normal) {
        if (best && best->distance <= t) return;
        best = Sweep{t, normal, origin + t * direction - radius * normal};
    };
    if (hull.count >= 2) {
        for (int i = 0; i < hull.count; ++i) {
            const b2Vec2 a = hull.vertices[i];
            const b2Vec2 edge = hull.vertices[(i + 1) % hull.count] - a;
            const float length = edge.Length();
            if (length <= b2_epsilon) continue;
            const b2Vec2 n = (1.0f / length) * Perp(edge);
            const float approach = b2Dot(n, direction);
            if (approach >= 0.0f) continue;
            const float height = b2Dot(n, origin - a) - grown;
            if (height < 0.0f) continue;
            const float t = height / -approach;
            if (t > maxDistance) continue;
            const float along = b2Dot(origin + t * direction - a, edge) / (length * length);
            if (along < 0.0f || along > 1.0f) continue;
            consider(t, n);
        }
    }
    for (int i = 0; i < hull.count; ++i) {
        const std::optional<float> t = RayDisc(origin, direction, maxDistance, hull.vertices[i], grown);
        if (!t) continue;
        b2Vec2 n = origin + *t * direction - hull.vertices[i];
        n.Normalize();
        consider(*t, n);
    }
    return best;
}

}  // namespace zeph::engine::physics_internal
