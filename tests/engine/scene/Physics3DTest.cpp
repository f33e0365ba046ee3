// The 3D ray query: spheres and (rotated) boxes, misses, rays starting inside, the nearest of several, and
// the collider form through the main camera's screen ray.

#include "engine/core/Log.h"
#include "engine/scene/Collider3D.h"
#include "engine/scene/Physics3D.h"
#include "tests/engine/scene/SceneTestSupport.h"

#include <cmath>
#include <vector>

namespace zeph::engine {
namespace {

// Tolerance for distances, points and the normal's length; the normal's direction gets a looser
// one below.
constexpr float kEps = 1e-4f;

// One row of the ray table. When hit is false, the fields after it are not looked at.
struct RayCase {
    const char* what;
    Ray ray;
    std::vector<SphereShape> spheres;
    std::vector<BoxShape> boxes;
    float maxDistance;
    bool hit;
    Shape3DKind kind;
    // Position within the list that kind names, so spheres and boxes are counted separately.
    int index;
    float distance;
    // Zero means that the direction is not checked.
    Vec3 normal;
};

// Half the diagonal of a square with half extents of 1, which is how far the turned box's corners
// reach along x and y.
const float kRoot2 = std::sqrt(2.0f);
const Quat kTurn45z = Quat::AngleAxis(45.0f, {0, 0, 1});
const Quat kTurn90y = Quat::AngleAxis(90.0f, {0, 1, 0});

// Runs each row through the query and checks the whole hit: shape, distance, point and normal. A
// ray that starts inside a shape hits at distance 0, with a normal opposite to the ray instead of
// one taken from the surface.
TEST(Physics3D, RayAgainstSpheresAndBoxes) {
    // Off centre, x = 0.6 on a unit sphere leaves a depth of sqrt(1 - 0.36) = 0.8, so the ray
    // enters at z = -0.8 after 9.2. The limit of 8.5 falls short of a sphere met at 9. On the
    // turned box, y = 0.3 meets the face at x = -(1.414 - 0.3), and y = 1.5 passes above the
    // corner at 1.414. Among several, the spheres are met at 14 and 11 and the boxes at 12 and
    // 8.5, so box 1 wins.
    const RayCase cases[] = {
        {"sphere ahead",
         {{0, 0, -10}, {0, 0, 1}},
         {{{0, 0, 0}, 1}},
         {},
         kInfiniteDistance,
         true,
         Shape3DKind::Sphere,
         0,
         9.0f,
         {0, 0, -1}},
        {"sphere off centre",
         {{0.6f, 0, -10}, {0, 0, 1}},
         {{{0, 0, 0}, 1}},
         {},
         kInfiniteDistance,
         true,
         Shape3DKind::Sphere,
         0,
         10.0f - 0.8f,
         {0.6f, 0, -0.8f}},
        {"sphere missed",
         {{1.01f, 0, -10}, {0, 0, 1}},
         {{{0, 0, 0}, 1}},
         {},
         kInfiniteDistance,
         false,
         {},
         0,
         0,
         {}},
        {"sphere behind",
         {{0, 0, 5}, {0, 0, 1}},
         {{{0, 0, 0}, 1}},
         {},
         kInfiniteDistance,
         false,
         {},
         0,
         0,
         {}},
        {"inside a sphere",
         {{0.2f, 0, 0}, {0, 0, 1}},
         {{{0, 0, 0}, 1}},
         {},
         kInfiniteDistance,
         true,
         Shape3DKind::Sphere,
         0,
         0.0f,
         {0, 0, -1}},
        {"beyond max distance", {{0, 0, -10}, {0, 0, 1}}, {{{0, 0, 0}, 1}}, {}, 8.5f, false, {}, 0, 0, {}},
        {"unnormalised direction",
         {{0, 0, -10}, {0, 0, 5}},
         {{{0, 0, 0}, 1}},
         {},
         kInfiniteDistance,
         true,
         Shape3DKind::Sphere,
         0,
         9.0f,
         {0, 0, -1}},
        {"box face",
         {{0, 0, -10}, {0, 0, 1}},
         {},
         {{{0, 0, 0}, {1, 2, 0.5f}, {}}},
         kInfiniteDistance,
         true,
         Shape3DKind::Box,
         0,
         9.5f,
         {0, 0, -1}},
        {"box from the side",
         {{-10, 1.5f, 0}, {1, 0, 0}},
         {},
         {{{0, 0, 0}, {1, 2, 0.5f}, {}}},
         kInfiniteDistance,
         true,
         Shape3DKind::Box,
         0,
         9.0f,
         {-1, 0, 0}},
        {"box missed past its corner",
         {{1.1f, 0, -10}, {0, 0, 1}},
         {},
         {{{0, 0, 0}, {1, 1, 1}, {}}},
         kInfiniteDistance,
         false,
         {},
         0,
         0,
         {}},
        // Turned 45 degrees about z, the box's corner points along -y: a ray up the y axis meets the corner
        // at half a diagonal, and a ray at x = 1.1 (outside the unturned box) still hits a sloping face.
        {"rotated box corner",
         {{0, -10, 0}, {0, 1, 0}},
         {},
         {{{0, 0, 0}, {1, 1, 1}, kTurn45z}},
         kInfiniteDistance,
         true,
         Shape3DKind::Box,
         0,
         10.0f - kRoot2,
         {}},
        {"rotated box face",
         {{-10, 0.3f, 0}, {1, 0, 0}},
         {},
         {{{0, 0, 0}, {1, 1, 1}, kTurn45z}},
         kInfiniteDistance,
         true,
         Shape3DKind::Box,
         0,
         10.0f - (kRoot2 - 0.3f),
         {-1 / kRoot2, 1 / kRoot2, 0}},
        {"rotated box missed",
         {{-10, 1.5f, 0}, {1, 0, 0}},
         {},
         {{{0, 0, 0}, {1, 1, 1}, kTurn45z}},
         kInfiniteDistance,
         false,
         {},
         0,
         0,
         {}},
        // Half extents (2, 0.5, 0.5) turned 90 degrees about y lie along z: 2 deep facing the ray.
        {"box turned about y",
         {{0, 0, -10}, {0, 0, 1}},
         {},
         {{{0, 0, 0}, {2, 0.5f, 0.5f}, kTurn90y}},
         kInfiniteDistance,
         true,
         Shape3DKind::Box,
         0,
         8.0f,
         {0, 0, -1}},
        {"inside a box",
         {{0.5f, 0.5f, 0.5f}, {1, 0, 0}},
         {},
         {{{0, 0, 0}, {1, 1, 1}, kTurn45z}},
         kInfiniteDistance,
         true,
         Shape3DKind::Box,
         0,
         0.0f,
         {-1, 0, 0}},
        {"nearest of several",
         {{0, 0, -10}, {0, 0, 1}},
         {{{0, 0, 5}, 1}, {{0, 0, 2}, 1}},
         {{{0, 0, 3}, {1, 1, 1}, {}}, {{0, 0, -1}, {1, 1, 0.5f}, {}}},
         kInfiniteDistance,
         true,
         Shape3DKind::Box,
         1,
         8.5f,
         {0, 0, -1}},
        {"negative sizes are skipped",
         {{0, 0, -10}, {0, 0, 1}},
         {{{0, 0, 0}, -1}},
         {{{0, 0, 0}, {1, -1, 1}, {}}},
         kInfiniteDistance,
         false,
         {},
         0,
         0,
         {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit = RaycastSpheresAndBoxes(c.ray, c.spheres, c.boxes, c.maxDistance);
        // Fatal, because the lines below read through the hit.
        ASSERT_EQ(hit.has_value(), c.hit);
        if (!hit) continue;
        EXPECT_EQ(hit->kind, c.kind);
        EXPECT_EQ(hit->index, c.index);
        EXPECT_NEAR(hit->distance, c.distance, kEps);
        // Distances are in world units whatever the direction's length. For direction (0, 0, 5)
        // and distance 9 the point is z = -10 + 9 = -1; unnormalised it would be 35.
        const Vec3 dir = c.ray.direction.Normalized();
        const Vec3 expectedPoint = c.ray.origin + dir * c.distance;
        EXPECT_NEAR((hit->point - expectedPoint).Magnitude(), 0.0f, kEps);
        EXPECT_NEAR(hit->normal.Magnitude(), 1.0f, kEps);
        EXPECT_LE(Vec3::Dot(hit->normal, dir), 0.0f);  // faces back at the ray
        // Skipped for the ray that meets the box exactly at its corner, where two faces join and
        // either normal would do.
        if (c.normal.SqrMagnitude() > 0.0f) {
            EXPECT_NEAR((hit->normal - c.normal.Normalized()).Magnitude(), 0.0f, 1e-3f);
        }
    }
}

TEST(Physics3D, ZeroDirectionLogsAndHitsNothing) {
    log::Capture capture;
    // Large and centred on the ray's origin, so a ray with a real direction would hit it at
    // distance 0; only the zero direction explains the miss.
    const SphereShape sphere{{0, 0, 0}, 100};
    EXPECT_FALSE(RaycastSpheresAndBoxes({{0, 0, 0}, {0, 0, 0}}, {&sphere, 1}, {}).has_value());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

using Colliders3D = test::SceneFixture;

// Colliders take their object's placement, turn and scale; the screen ray goes through the main camera.
TEST_F(Colliders3D, ScreenRayFindsTheNearestEnabledCollider) {
    // Created first and placed behind, so the order of creation cannot pass for nearness.
    GameObject* far = GameObject::Create("Far");
    far->transform()->SetPosition({0.5f, 1.0f, 4.0f});
    far->AddComponent<BoxCollider3D>();
    GameObject* near = GameObject::Create("Near");
    near->transform()->SetPosition({0.5f, 1.0f, 0.0f});
    near->transform()->SetLocalScale({2, 2, 2});
    near->AddComponent<SphereCollider3D>();  // radius 0.5 scaled to 1

    // (0.5, 1) in the world is pixel (150, 300) from the bottom-left of the 200 x 400 frame.
    auto hit = Physics3D::RaycastFromScreen({150, 300});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject(), near);
    // The sphere's centre is at z = 0 and its scaled radius is 1, so the front is at -1.
    EXPECT_NEAR(hit->point.z, -1.0f, kEps);

    // An inactive object's collider drops out of the query, which uncovers the box behind it.
    near->SetActive(false);
    hit = Physics3D::RaycastFromScreen({150, 300});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject(), far);
    // The box reaches half a unit in front of its centre: 4 - 0.5 = 3.5.
    EXPECT_NEAR(hit->point.z, 3.5f, kEps);

    // Turns off the component alone; its object stays active.
    far->GetComponent<BoxCollider3D>()->SetEnabled(false);
    EXPECT_FALSE(Physics3D::RaycastFromScreen({150, 300}).has_value());
    // Back on, so that the next miss can only come from where the ray goes. At 100 pixels per
    // unit, pixel 20 is world x = (20 - 100) / 100 = -0.8, left of the box, which starts at 0.
    far->GetComponent<BoxCollider3D>()->SetEnabled(true);
    EXPECT_FALSE(Physics3D::RaycastFromScreen({20, 300}).has_value());  // beside both

    // The collider must be gone at once, with no frame run in between; the sphere is still
    // inactive, so nothing is left to hit.
    DestroyImmediate(far);
    EXPECT_FALSE(Physics3D::RaycastFromScreen({150, 300}).has_value());
}

}  // namespace
}  // namespace zeph::engine
