/*
 * Casts and overlaps circles against a PhysicsWorld that is never stepped, and compares the
 * results with distances and normals worked out by hand. Two tables drive the parameterized tests:
 * one for casts that start clear of the shape, one for casts that start overlapping it. The
 * remaining tests build small scenes for ordering, long casts, filters, refused arguments and
 * overlap queries. Colliders go in through the fixture's AddStatic, whose handle is what a hit is
 * matched against. Since no step runs, adding, disabling or parking a collider has to show in the
 * very next query.
 */
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zeph::engine {
namespace {

// Absolute, not relative. Near 298.5, the largest distance checked, neighbouring floats are about
// 0.00003 apart, so there it leaves room for only about three rounding steps.
constexpr float kTol = 1.0e-4f;

// A world with no gravity and nothing in it but what a test adds.
class CircleCastTest : public ::testing::Test {
  protected:
    // The tests place shapes by exact coordinates, so nothing may pull on them.
    CircleCastTest() : world_(PhysicsWorldDef{.gravity = {0.0f, 0.0f}}) {}

    // Gives each collider a body of its own, so position and angle belong to that one shape and
    // disabling or parking it leaves the others alone. The body handle is not returned; a test
    // that needs it asks GetBody.
    ColliderHandle AddStatic(const ColliderDef& def, b2Vec2 position = {0.0f, 0.0f}, float angle = 0.0f) {
        const BodyHandle body =
            world_.CreateBody({.type = BodyType::Static, .position = position, .angle = angle});
        return world_.AddCollider(body, def);
    }

    // Built anew for each test, so colliders, layer names and the trigger setting do not carry
    // over from one to the next.
    PhysicsWorld world_;
};

// One row is one target shape and one cast against it. The expected distance is how far the
// circle's centre travels before contact, not how far away the surface is.
struct CastCase {
    const char* name;
    ColliderDef collider;
    b2Vec2 bodyPosition;
    float bodyAngle;
    b2Vec2 origin;
    float radius;
    b2Vec2 direction;  // unit
    float distance;
    // The sign is the only marker for a miss, so a row that expects contact at the start would use
    // 0, which counts as a hit.
    float expectedDistance;  // < 0: no hit
    b2Vec2 expectedNormal;
};

// Half the diagonal of a 2 by 2 box, used for the turned box below; it has to be defined before
// the table that reads it.
const float kSqrt2 = std::numbers::sqrt2_v<float>;

// Each distance follows from the gap to the surface less the cast radius. CircleHeadOn: centre at
// 5, radii 1 and 0.5, so contact at 5 - 1.5 = 3.5. Box takes full sizes, not halves:
// BoxFaceFromAbove has its top at -3 + 0.5 = -2.5, so a 0.25 circle falling from y = 0 stops after
// 2.25. CircleBeside misses because its centre is 3 off the path while the radii add up to only
// 1.5.
const CastCase kCastCases[] = {
    {"CircleHeadOn", ColliderDef::Circle(1.0f), {5, 0}, 0, {0, 0}, 0.5f, {1, 0}, 10, 3.5f, {-1, 0}},
    // Centre line 1 off the circle's centre: (x - 5)^2 + 1 = 1.5^2.
    {"CircleGlancing",
     ColliderDef::Circle(1.0f),
     {5, 1},
     0,
     {0, 0},
     0.5f,
     {1, 0},
     10,
     5.0f - std::sqrt(1.25f),
     {(-std::sqrt(1.25f)) / 1.5f, -1.0f / 1.5f}},
    {"CircleDiagonal",
     ColliderDef::Circle(1.0f),
     {3, 4},
     0,
     {0, 0},
     1.0f,
     {0.6f, 0.8f},
     10,
     3.0f,
     {-0.6f, -0.8f}},
    {"CircleOffsetOnBody",
     ColliderDef::Circle(1.0f, {2, 0}),
     {3, 0},
     0,
     {0, 0},
     0.5f,
     {1, 0},
     10,
     3.5f,
     {-1, 0}},
    {"CircleBeyondDistance", ColliderDef::Circle(1.0f), {50, 0}, 0, {0, 0}, 0.5f, {1, 0}, 10, -1, {0, 0}},
    {"CircleBeside", ColliderDef::Circle(1.0f), {5, 3}, 0, {0, 0}, 0.5f, {1, 0}, 10, -1, {0, 0}},
    {"BoxFace", ColliderDef::Box({2, 2}), {5, 0}, 0, {0, 0}, 0.5f, {1, 0}, 10, 3.5f, {-1, 0}},
    {"BoxFaceFromAbove", ColliderDef::Box({4, 1}), {0, -3}, 0, {0.5f, 0}, 0.25f, {0, -1}, 10, 2.25f, {0, 1}},
    // The centre line passes 0.2 below the corner (4, 0.2): x = 4 - sqrt(0.5^2 - 0.2^2).
    {"BoxCorner",
     ColliderDef::Box({2, 2}),
     {5, 1.2f},
     0,
     {0, 0},
     0.5f,
     {1, 0},
     10,
     4.0f - std::sqrt(0.21f),
     {-std::sqrt(0.21f) / 0.5f, -0.2f / 0.5f}},
    // Turned 45 degrees, the corner points at the caster from 5 - sqrt(2).
    {"BoxTurned",
     ColliderDef::Box({2, 2}),
     {5, 0},
     std::numbers::pi_v<float> / 4,
     {0, 0},
     0.5f,
     {1, 0},
     10,
     4.5f - kSqrt2,
     {-1, 0}},
    {"BoxBodyOffset", ColliderDef::Box({2, 2}, {1, 0}), {4, 0}, 0, {0, 0}, 0.5f, {1, 0}, 10, 3.5f, {-1, 0}},
    {"EdgeFront", ColliderDef::Edge({3, -2}, {3, 2}), {0, 0}, 0, {0, 0}, 0.5f, {1, 0}, 10, 2.5f, {-1, 0}},
    {"EdgeBack", ColliderDef::Edge({3, -2}, {3, 2}), {0, 0}, 0, {6, 0}, 0.5f, {-1, 0}, 10, 2.5f, {1, 0}},
    // The end point (3, 0.3) is 0.3 off the centre line: x = 3 - sqrt(0.5^2 - 0.3^2) = 2.6.
    {"EdgeEnd",
     ColliderDef::Edge({3, 0.3f}, {3, 4}),
     {0, 0},
     0,
     {0, 0},
     0.5f,
     {1, 0},
     10,
     2.6f,
     {-0.8f, -0.6f}},
    {"ChainNearestSegment",
     ColliderDef::Chain({{6, 2}, {3, 2}, {3, -2}}),
     {0, 0},
     0,
     {0, 0},
     0.5f,
     {1, 0},
     10,
     2.5f,
     {-1, 0}},
    {"ZeroRadiusIsARay", ColliderDef::Circle(1.0f), {5, 0}, 0, {0, 0}, 0.0f, {1, 0}, 10, 4.0f, {-1, 0}},
};

// Joins the empty world with a table row; a new shape needs only a new row, not a new test body.
class CircleCastAgainstShape : public CircleCastTest, public ::testing::WithParamInterface<CastCase> {};

// Checks every field of the hit, then repeats the cast with CircleCastAll so that the single and
// the collecting query cannot drift apart.
TEST_P(CircleCastAgainstShape, MatchesTheClosedForm) {
    const CastCase& c = GetParam();
    const ColliderHandle target = AddStatic(c.collider, c.bodyPosition, c.bodyAngle);
    // Without this, a collider that was never made would let the rows that expect a miss pass for
    // the wrong reason.
    ASSERT_TRUE(world_.IsValid(target));
    // The direction's length must not matter.
    const std::optional<RaycastHit> hit =
        world_.CircleCast(c.origin, c.radius, 3.0f * c.direction, c.distance);
    // Nothing below may run for a miss, since it all reads the hit.
    if (c.expectedDistance < 0.0f) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, target);
    // The hit names the body as well as the collider, and the two must belong together.
    EXPECT_EQ(hit->body, world_.GetBody(target));
    EXPECT_NEAR(hit->distance, c.expectedDistance, kTol);
    // Fraction is the travelled share of the requested distance, 3.5 / 10 = 0.35 for CircleHeadOn.
    // It would be wrong here if the cast measured in multiples of the tripled direction.
    EXPECT_NEAR(hit->fraction, c.expectedDistance / c.distance, kTol);
    EXPECT_NEAR(hit->normal.x, c.expectedNormal.x, kTol);
    EXPECT_NEAR(hit->normal.y, c.expectedNormal.y, kTol);
    // The centroid is the moving circle's centre at contact. For CircleHeadOn that is (3.5, 0),
    // and stepping 0.5 against the normal (-1, 0) gives the touching point (4, 0) on the target's
    // surface.
    const b2Vec2 centroid = c.origin + c.expectedDistance * c.direction;
    EXPECT_NEAR(hit->centroid.x, centroid.x, kTol);
    EXPECT_NEAR(hit->centroid.y, centroid.y, kTol);
    // The touching point lies one radius from the centre, against the normal.
    const b2Vec2 point = centroid - c.radius * c.expectedNormal;
    // With radius 0 the point and the centroid coincide, which is what the ray row relies on.
    EXPECT_NEAR(hit->point.x, point.x, kTol);
    EXPECT_NEAR(hit->point.y, point.y, kTol);
    // CircleCastAll sees the same single hit.
    const std::vector<RaycastHit> all = world_.CircleCastAll(c.origin, c.radius, c.direction, c.distance);
    // Must be an assertion that stops the test, because the next line indexes the first element.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_NEAR(all[0].distance, c.expectedDistance, kTol);
}

// The row's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, CircleCastAgainstShape, ::testing::ValuesIn(kCastCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A shape that the 0.5 circle already overlaps at its start. There is no expected distance because
// it is 0 for every row.
struct OverlapCase {
    const char* name;
    ColliderDef collider;
    b2Vec2 bodyPosition;
    b2Vec2 origin;
    b2Vec2 expectedNormal;  // from the centres; zero where they coincide: then against the direction
};

const OverlapCase kStartOverlaps[] = {
    {"CircleOffCentre", ColliderDef::Circle(1.0f), {0.5f, 0}, {0, 0}, {-1, 0}},
    {"CircleSameCentre", ColliderDef::Circle(1.0f), {0, 0}, {0, 0}, {0, 0}},
    {"BoxPartly", ColliderDef::Box({2, 2}), {0, 1.2f}, {0, 0}, {0, -1}},
    {"BoxSameCentre", ColliderDef::Box({2, 2}), {0, 0}, {0, 0}, {0, 0}},
    {"EdgeAcross", ColliderDef::Edge({0.2f, -3}, {0.2f, 3}), {0, 0}, {0, 0}, {-1, 0}},
};

class CircleCastStartingInside : public CircleCastTest, public ::testing::WithParamInterface<OverlapCase> {};

// An overlap at the start counts as a hit whichever way the cast goes, unlike the exact touch
// tested further down.
TEST_P(CircleCastStartingInside, HitsAtDistanceZero) {
    const OverlapCase& c = GetParam();
    const ColliderHandle target = AddStatic(c.collider, c.bodyPosition);
    // Two opposite directions show which normals come from the geometry and which from the cast:
    // the former stay the same, the latter flip.
    for (const b2Vec2 direction : {b2Vec2{1, 0}, b2Vec2{-1, 0}}) {
        const std::optional<RaycastHit> hit = world_.CircleCast(c.origin, 0.5f, direction, 10.0f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider, target);
        // Compared exactly: a starting overlap reports a plain zero, not a small computed
        // distance.
        EXPECT_EQ(hit->distance, 0.0f);
        EXPECT_EQ(hit->fraction, 0.0f);
        EXPECT_NEAR(hit->centroid.x, c.origin.x, kTol);
        EXPECT_NEAR(hit->centroid.y, c.origin.y, kTol);
        // With equal centres there is no direction between them, so the normal opposes the cast:
        // direction (1, 0) gives (-1, 0), and (-1, 0) gives (1, 0).
        const b2Vec2 normal = c.expectedNormal.LengthSquared() == 0.0f ? -direction : c.expectedNormal;
        EXPECT_NEAR(hit->normal.x, normal.x, kTol) << "direction x " << direction.x;
        EXPECT_NEAR(hit->normal.y, normal.y, kTol) << "direction x " << direction.x;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CircleCastStartingInside, ::testing::ValuesIn(kStartOverlaps),
                         [](const auto& info) { return std::string(info.param.name); });

// The aiming guide starts each cast where the last one touched: leaving that shape is no hit, pushing
// into it is a hit at 0.
TEST_F(CircleCastTest, StartingExactlyTouchingHitsOnlyWhenMovingInwards) {
    // Radii 0.5 and 0.5 with the circle at x = 1 put the first contact at centroid (0, 0), a
    // distance of 3 from the start.
    const ColliderHandle circle = AddStatic(ColliderDef::Circle(0.5f), {1, 0});
    const std::optional<RaycastHit> first = world_.CircleCast({-3, 0}, 0.5f, {1, 0}, 10.0f);
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(world_.CircleCast(first->centroid, 0.5f, {-1, 0}, 10.0f).has_value());
    // Sliding along the surface at a right angle to the normal counts as leaving, so this must
    // miss too.
    EXPECT_FALSE(world_.CircleCast(first->centroid, 0.5f, {0, 1}, 10.0f).has_value());
    const std::optional<RaycastHit> inwards = world_.CircleCast(first->centroid, 0.5f, {1, 0}, 10.0f);
    ASSERT_TRUE(inwards.has_value());
    EXPECT_EQ(inwards->collider, circle);
    // Near zero rather than exactly zero, because the start is itself a computed contact and may
    // be off by rounding.
    EXPECT_NEAR(inwards->distance, 0.0f, kTol);
}

// The order must come from distance alone, and a chain that is crossed twice may appear only once.
TEST_F(CircleCastTest, AllHitsComeNearestFirstWithOneHitPerCollider) {
    // Made far to near so that creation order is not the answer.
    const ColliderHandle far = AddStatic(ColliderDef::Circle(1.0f), {12, 0});
    // The path crosses this chain at x = 8 and again at x = 9; only the first crossing, at 8 - 0.5
    // = 7.5, may be reported.
    const ColliderHandle chain = AddStatic(ColliderDef::Chain({{8, -2}, {8, 2}, {9, 2}, {9, -2}}));
    // The box spans y from -0.1 to 0.9, so the centre line meets its left face at x = 3.5 and the
    // hit is at 3.
    const ColliderHandle near = AddStatic(ColliderDef::Box({1, 1}), {4, 0.4f});
    const ColliderHandle overlapping = AddStatic(ColliderDef::Circle(1.0f), {0, 0.5f});
    AddStatic(ColliderDef::Circle(1.0f), {6, 5});  // off the path

    const std::vector<RaycastHit> hits = world_.CircleCastAll({0, 0}, 0.5f, {1, 0}, 20.0f);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider, overlapping);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[1].collider, near);
    EXPECT_NEAR(hits[1].distance, 3.0f, kTol);
    EXPECT_EQ(hits[2].collider, chain);
    EXPECT_NEAR(hits[2].distance, 7.5f, kTol);  // the chain's first segment, not its far one
    EXPECT_EQ(hits[3].collider, far);
    EXPECT_NEAR(hits[3].distance, 10.5f, kTol);

    // Starts beyond the overlapping circle, whose centre is about 2.06 away while the radii add up
    // to 1.5. The box is then 3.5 - 0.5 - 2 = 1 ahead.
    const std::optional<RaycastHit> nearest = world_.CircleCast({2, 0}, 0.5f, {1, 0}, 20.0f);
    ASSERT_TRUE(nearest.has_value());
    EXPECT_EQ(nearest->collider, near);
    EXPECT_NEAR(nearest->distance, 1.0f, kTol);
}

// Compares the visiting query with the collecting one over a full-length cast, then checks early
// stopping and what is left in the caller's storage.
TEST_F(CircleCastTest, AWalkInOrderMatchesTheWholeCastAndStopsWhereItIsTold) {
    // A row of circles along a long cast, made far to near, and a chain whose two near sides lie in
    // different sweep pieces: each must come once, at its first contact, nearest first.
    for (int i = 30; i >= 1; --i) AddStatic(ColliderDef::Circle(0.3f), {3.0f * static_cast<float>(i), 0.2f});
    // The near side at x = 1.2 is touched at 0.95, before the first circle at about 2.49. The far
    // side at x = 200 must not produce a second visit.
    AddStatic(ColliderDef::Chain({{1.2f, -3}, {1.2f, 3}, {200, 3}, {200, -3}}));
    const std::vector<RaycastHit> all =
        world_.CircleCastAll({0, 0}, 0.25f, {1, 0}, PhysicsWorld::kMaxQueryDistance);

    // State handed to the visitor through a void pointer, since a plain callback cannot capture
    // anything.
    struct Counter {
        std::vector<RaycastHit> seen;
        std::size_t stopAfter;
    };
    // Returning false ends the walk. With stopAfter 3 the third call sees 3 < 3 and stops, so the
    // hit that ends the walk has still been recorded.
    auto walk = [](void* c, const RaycastHit& h) {
        auto& self = *static_cast<Counter*>(c);
        self.seen.push_back(h);
        return self.seen.size() < self.stopAfter;
    };
    // Reused by all the walks below, so each of them must clear what the one before left behind.
    std::vector<RaycastHit> storage;
    // The limit of 1000 is far above the 31 hits, so this walk runs to its end.
    Counter every{{}, 1000};
    world_.CircleCastInOrder({0, 0}, 0.25f, {1, 0}, PhysicsWorld::kMaxQueryDistance, kAllLayers, storage,
                             walk, &every);
    ASSERT_EQ(every.seen.size(), all.size());
    // Thirty circles and one chain. Each circle is 0.2 off the path with radii adding up to 0.55,
    // so none is missed.
    ASSERT_EQ(all.size(), 31u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(every.seen[i].collider, all[i].collider) << i;
        EXPECT_NEAR(every.seen[i].distance, all[i].distance, kTol) << i;
    }
    EXPECT_EQ(storage.size(), all.size());

    // Stopped at the third hit: the storage holds the three walked, and keeps its room for the next walk.
    const std::size_t room = storage.capacity();
    Counter three{{}, 3};
    world_.CircleCastInOrder({0, 0}, 0.25f, {1, 0}, PhysicsWorld::kMaxQueryDistance, kAllLayers, storage,
                             walk, &three);
    ASSERT_EQ(three.seen.size(), 3u);
    EXPECT_EQ(storage.size(), 3u);
    // An unchanged capacity shows that a repeated walk reuses the buffer instead of allocating
    // again.
    EXPECT_EQ(storage.capacity(), room);
    EXPECT_EQ(three.seen[2].collider, all[2].collider);

    // Nothing along the cast, or a bad direction: no visit, empty storage.
    Counter none{{}, 1000};
    // Starts above the chain's top at y = 3 and moves away from everything.
    world_.CircleCastInOrder({0, 50}, 0.25f, {0, 1}, 10.0f, kAllLayers, storage, walk, &none);
    world_.CircleCastInOrder({0, 0}, 0.25f, {0, 0}, 10.0f, kAllLayers, storage, walk, &none);
    EXPECT_TRUE(none.seen.empty());
    EXPECT_TRUE(storage.empty());
}

// A long cast is swept piece by piece: a shape met early whose hit lies far must lose to a nearer one
// that only a later piece finds.
TEST_F(CircleCastTest, LongCastFindsTheNearestHitWhereverItLies) {
    const ColliderHandle slantedEdge =
        AddStatic(ColliderDef::Edge({1, 1}, {40, -0.8f}));  // touched near 11.8
    // Contact at 10 - 0.25 - 0.5 = 9.25, ahead of the edge's 11.8 although the edge begins at x =
    // 1 and so is met first.
    const ColliderHandle small = AddStatic(ColliderDef::Circle(0.25f), {10, 0});
    const ColliderHandle farCircle = AddStatic(ColliderDef::Circle(1.0f), {300, 5});
    const std::optional<RaycastHit> hit = world_.CircleCast({0, 0}, 0.5f, {1, 0}, 1000.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, small);
    EXPECT_NEAR(hit->distance, 9.25f, kTol);
    // With the small circle out of the way the edge must win, which proves that it was a real
    // candidate before.
    world_.SetEnabled(small, false);
    EXPECT_EQ(world_.CircleCast({0, 0}, 0.5f, {1, 0}, 1000.0f)->collider, slantedEdge);
    // Along y = 5 only the far circle is in reach: 300 - 1 - 0.5 = 298.5.
    const std::optional<RaycastHit> farHit = world_.CircleCast({0, 5}, 0.5f, {1, 0}, INFINITY);
    ASSERT_TRUE(farHit.has_value());
    EXPECT_EQ(farHit->collider, farCircle);
    EXPECT_NEAR(farHit->distance, 298.5f, kTol);
    EXPECT_FALSE(world_.CircleCast({0, -5}, 0.5f, {1, 0}, INFINITY).has_value());
}

// The filters are taken one at a time, each removing or adding the nearest candidate so that the
// answer has to change.
TEST_F(CircleCastTest, MaskTriggersAndDisabledCollidersFilterHits) {
    world_.SetLayerName(3, "Ball");
    ColliderDef onDefault = ColliderDef::Circle(1.0f);
    ColliderDef onBall = ColliderDef::Circle(1.0f);
    onBall.layer = 3;
    ColliderDef trigger = ColliderDef::Circle(1.0f);
    trigger.isTrigger = true;
    const ColliderHandle nearDefault = AddStatic(onDefault, {3, 0});
    const ColliderHandle farBall = AddStatic(onBall, {6, 0});
    // Nearest of the three, yet it must not be reported until queries are told to hit triggers.
    const ColliderHandle nearestTrigger = AddStatic(trigger, {2, 0});

    // Turns a miss into an empty handle, so that hits and misses can be compared in the same way.
    auto firstHit = [&](std::uint32_t mask) {
        const std::optional<RaycastHit> hit = world_.CircleCast({0, 0}, 0.5f, {1, 0}, 20.0f, mask);
        return hit ? hit->collider : ColliderHandle{};
    };
    EXPECT_EQ(firstHit(kAllLayers), nearDefault);
    EXPECT_EQ(firstHit(world_.Layers().GetMask({"Ball"})), farBall);
    EXPECT_EQ(firstHit(0u), ColliderHandle{});
    // Everything but layer 3: the default circle remains, and the trigger is still skipped.
    EXPECT_EQ(world_.CircleCastAll({0, 0}, 0.5f, {1, 0}, 20.0f, ~(1u << 3)).size(), 1u);

    world_.SetQueriesHitTriggers(true);
    EXPECT_EQ(firstHit(kAllLayers), nearestTrigger);
    world_.SetQueriesHitTriggers(false);

    world_.SetEnabled(nearDefault, false);
    EXPECT_EQ(firstHit(kAllLayers), farBall);
    // Parking works on the body, so its collider leaves the queries without being disabled itself.
    world_.SetSimulated(world_.GetBody(farBall), false);
    EXPECT_EQ(firstHit(kAllLayers), ColliderHandle{});
}

// Zero direction, negative radius, zero distance, NaN distance and NaN origin must each miss with
// exactly one warning. The circle at x = 3 is there so that a cast that did run would hit.
TEST_F(CircleCastTest, BadArgumentsAreLoggedAndMiss) {
    AddStatic(ColliderDef::Circle(1.0f), {3, 0});
    log::Capture capture;
    EXPECT_FALSE(world_.CircleCast({0, 0}, 0.5f, {0, 0}, 10.0f).has_value());
    EXPECT_FALSE(world_.CircleCast({0, 0}, -1.0f, {1, 0}, 10.0f).has_value());
    EXPECT_FALSE(world_.CircleCast({0, 0}, 0.5f, {1, 0}, 0.0f).has_value());
    EXPECT_FALSE(world_.CircleCast({0, 0}, 0.5f, {1, 0}, std::nanf("")).has_value());
    EXPECT_TRUE(world_.CircleCastAll({NAN, 0}, 0.5f, {1, 0}, 10.0f).empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 5u);
    // An unbounded cast is capped, not refused.
    const std::optional<RaycastHit> hit = world_.CircleCast({0, 0}, 0.5f, {1, 0}, INFINITY);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 1.5f, kTol);
}

// Depth decides the order. The query's centre lies inside the box, the chain cuts 0.5 deep, and
// the shallow circle overlaps by only 2 - 1.9 = 0.1.
TEST_F(CircleCastTest, OverlapCircleFindsOverlapsDeepestFirstButNotTouches) {
    const ColliderHandle shallow = AddStatic(ColliderDef::Circle(1.0f), {1.9f, 0});
    const ColliderHandle deep = AddStatic(ColliderDef::Box({1, 1}), {0.2f, 0});
    const ColliderHandle chain = AddStatic(ColliderDef::Chain({{-3, 0.5f}, {3, 0.5f}, {3, 0.6f}}));
    AddStatic(ColliderDef::Circle(1.0f), {0, -2.0f});  // touches at (0, -1) only
    ColliderDef other = ColliderDef::Circle(5.0f);
    other.layer = 7;
    // Covers the whole query circle, so it would appear in the results if the mask were ignored.
    AddStatic(other, {0, 0});

    const std::vector<ColliderHandle> all = world_.OverlapCircleAll({0, 0}, 1.0f, ~(1u << 7));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], deep);
    EXPECT_EQ(all[1], chain);
    EXPECT_EQ(all[2], shallow);
    EXPECT_EQ(world_.OverlapCircle({0, 0}, 1.0f, ~(1u << 7)), deep);
    EXPECT_FALSE(world_.OverlapCircle({10, 10}, 1.0f).has_value());
}

}  // namespace
}  // namespace zeph::engine
