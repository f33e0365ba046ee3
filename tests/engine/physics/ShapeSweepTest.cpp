// A circle's closest approach to a segment or a convex polygon, in closed form, against Box2D's own
// distance routine on the same shapes: walls, a turned box, a triangle, a hexagon and a segment, from
// points all around them, inside, on their edges and on their corners.

#include "engine/physics/internal/ShapeSweep.h"

#include <box2d/b2_distance.h>
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace zeph::engine::physics_internal {
namespace {

// The separation, normal and surface point as b2Distance gives them.
Proximity ByBox2D(const Hull& hull, b2Vec2 centre, float radius) {
    b2DistanceInput input;
    // Both proxies get radius zero and useRadii is off, so b2Distance measures from the bare
    // centre to the hull's core. The two radii are taken off afterwards.
    input.proxyA.Set(hull.vertices, hull.count, 0.0f);
    input.proxyB.Set(&centre, 1, 0.0f);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache;
    // b2Distance reads the cache before it writes it. A count of zero makes it start afresh
    // instead of using uninitialised indices.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    Proximity result;
    // A core distance of 1 with radii 0.3 and 0.265 gives 0.435; a negative value means overlap.
    // Inside the core the distance is 0, so the result stays at minus the two radii however deep
    // the centre lies.
    result.separation = output.distance - hull.radius - radius;
    if (output.distance > b2_epsilon) {
        result.normal = (1.0f / output.distance) * (centre - output.pointA);
        result.point = output.pointA + hull.radius * result.normal;
        return result;
    }
    // In or on the core there is no direction from the nearest point, so the normal runs from the
    // hull's centre to the circle's. If those coincide too, the normal keeps the value Proximity
    // starts with.
    b2Vec2 away = centre - hull.centre;
    if (away.Length() > b2_epsilon) result.normal = (1.0f / away.Length()) * away;
    result.point = centre;
    return result;
}

Hull Shape(std::initializer_list<b2Vec2> vertices, float radius = 0.0f) {
    Hull hull;
    b2Vec2 sum{0.0f, 0.0f};
    for (b2Vec2 v : vertices) {
        hull.vertices[hull.count++] = v;
        sum += v;
    }
    hull.radius = radius;
    // The plain average of the vertices, not the area's centroid. The fallback normal in ByBox2D
    // is measured from it.
    hull.centre = (1.0f / static_cast<float>(hull.count)) * sum;
    return hull;
}

b2Vec2 Turned(b2Vec2 v, float angle) {
    // The angle is in radians. The turn is about the origin and comes before the shift, so the box
    // ends up tilted and centred on {1.5, -2}.
    const b2Rot r(angle);
    return b2Mul(r, v) + b2Vec2{1.5f, -2.0f};
}

TEST(ShapeSweep, TheNearestPointOfASegmentOrAPolygonIsBox2DsOwn) {
    struct Case {
        const char* name;
        Hull hull;
    };
    const float h = 0.7f;
    const Case cases[] = {
        {"wall", Shape({{-7.0f, -20.0f}, {-5.5f, -20.0f}, {-5.5f, 20.0f}, {-7.0f, 20.0f}})},
        {"turned box",
         Shape({Turned({-2, -h}, 0.6f), Turned({2, -h}, 0.6f), Turned({2, h}, 0.6f), Turned({-2, h}, 0.6f)})},
        {"triangle", Shape({{0, 0}, {3, 1}, {-1, 4}})},
        {"hexagon", Shape({{2, 0}, {1, 1.7f}, {-1, 1.7f}, {-2, 0}, {-1, -1.7f}, {1, -1.7f}})},
        {"rounded hexagon", Shape({{2, 0}, {1, 1.7f}, {-1, 1.7f}, {-2, 0}, {-1, -1.7f}, {1, -1.7f}}, 0.3f)},
        {"segment", Shape({{-3, 1}, {4, -2}})},
    };
    const float radius = 0.265f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<b2Vec2> points;
        // The grid reaches past the shapes on all sides; the tallest, the wall, ends at y = -20
        // and 20.
        for (float x = -9.0f; x <= 9.0f; x += 0.37f)
            for (float y = -22.0f; y <= 22.0f; y += 0.53f) points.push_back({x, y});
        for (int i = 0; i < c.hull.count; ++i) {
            // The modulo joins the last vertex to the first. For the segment, with two vertices,
            // it visits the same edge from both ends, which just repeats the midpoint.
            const b2Vec2 a = c.hull.vertices[i], b = c.hull.vertices[(i + 1) % c.hull.count];
            points.push_back(a);
            points.push_back(0.5f * (a + b));
        }
        points.push_back(c.hull.centre);
        for (const b2Vec2 p : points) {
            const Proximity mine = Measure(c.hull, p, radius);
            const Proximity box2d = ByBox2D(c.hull, p, radius);
            ASSERT_NEAR(mine.separation, box2d.separation, 1e-4f) << p.x << "," << p.y;
            // On the core's boundary the direction is float noise either way.
            const float fromCore = box2d.separation + radius + c.hull.radius;
            // Adding the radii back recovers b2Distance's raw distance. That is 0 inside the core
            // as well as on its boundary, so those points are compared by separation alone and the
            // checks below apply to points outside.
            if (fromCore > -1e-4f && fromCore < 1e-3f) continue;
            ASSERT_NEAR(mine.normal.x, box2d.normal.x, 1e-3f) << p.x << "," << p.y;
            ASSERT_NEAR(mine.normal.y, box2d.normal.y, 1e-3f) << p.x << "," << p.y;
            ASSERT_NEAR(mine.point.x, box2d.point.x, 1e-3f) << p.x << "," << p.y;
            ASSERT_NEAR(mine.point.y, box2d.point.y, 1e-3f) << p.x << "," << p.y;
        }
    }
}

}  // namespace
}  // namespace zeph::engine::physics_internal
