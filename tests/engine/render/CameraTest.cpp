/*
 * Compares Camera's conversions between world, screen and viewport points with numbers worked out
 * by hand, and takes each point back again to catch a pair of methods that disagree. Further tests
 * cover the visible rectangle, the ray through a pixel and the refusal of sizes that are not
 * positive.
 */
#include "engine/render/Camera.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace zeph::engine {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// World y points up and screen y counts from the bottom. With size 5 the 2400 pixels show 10
// units, 240 pixels each, so the 1080 pixels are 4.5 units wide and (-2.25, -5) lands on (0, 0).
// Screen z is the distance from the camera: 0 - (-10) = 10.
struct CameraCase {
    CameraDef def;
    Vec3 world;
    Vec3 screen;  // expected
};

// Portrait phone, a moved camera, an explicit aspect that differs from the pixels, a square target.
const CameraCase kCases[] = {
    {{5.0f, {0, 0, -10}, 1080, 2400}, {0, 0, 0}, {540, 1200, 10}},
    {{5.0f, {0, 0, -10}, 1080, 2400}, {-2.25f, -5.0f, 0}, {0, 0, 10}},
    {{5.0f, {0, 0, -10}, 1080, 2400}, {2.25f, 5.0f, 3}, {1080, 2400, 13}},
    {{8.0f, {3, -2, -10}, 1080, 2400}, {3, -2, 0}, {540, 1200, 10}},
    {{8.0f, {3, -2, -10}, 1080, 2400}, {3 + 3.6f, -2 - 8.0f, 0}, {1080, 0, 10}},
    {{2.0f, {0, 0, -1}, 200, 100, 1.0f}, {2, 0, 0}, {200, 50, 1}},
    {{1.0f, {0.5f, 0.5f, 0}, 64, 64}, {0, 0, 0}, {16, 16, 0}},
};

TEST(Camera, WorldScreenViewportRoundTrip) {
    for (const CameraCase& c : kCases) {
        const Camera camera(c.def);
        const Vec3 screen = camera.WorldToScreenPoint(c.world);
        ExpectNear(screen, c.screen);
        ExpectNear(camera.ScreenToWorldPoint(screen), c.world);
        const Vec3 viewport = camera.WorldToViewportPoint(c.world);
        // Viewport points run from 0 to 1 across the picture, and z stays the distance.
        ExpectNear(viewport, {c.screen.x / c.def.pixelWidth, c.screen.y / c.def.pixelHeight, c.screen.z});
        ExpectNear(camera.ViewportToWorldPoint(viewport), c.world);
        ExpectNear(camera.ScreenToViewportPoint(screen), viewport);
        ExpectNear(camera.ViewportToScreenPoint(viewport), screen);
        // The matrix the draw code uses agrees with the point conversion.
        const Vec2 m = camera.WorldToScreenMatrix().Apply({c.world.x, c.world.y});
        EXPECT_NEAR(m.x, screen.x, 1e-3f);
        EXPECT_NEAR(m.y, screen.y, 1e-3f);
    }
}

TEST(Camera, BoundsFollowSizeAndAspect) {
    Camera camera(
        {.orthographicSize = 5.0f, .position = {1, 2, -10}, .pixelWidth = 1080, .pixelHeight = 2400});
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.45f);
    const Rect bounds = camera.WorldBounds();
    // Half the width is 5 * 0.45 = 2.25 units around x = 1; the lower edge is 2 - 5 = -3.
    EXPECT_FLOAT_EQ(bounds.x, 1 - 2.25f);
    EXPECT_FLOAT_EQ(bounds.y, -3.0f);
    EXPECT_FLOAT_EQ(bounds.w, 4.5f);
    EXPECT_FLOAT_EQ(bounds.h, 10.0f);
    // An aspect set by hand replaces 1080 / 2400, so the width becomes 10 * 1.
    camera.SetAspect(1.0f);
    EXPECT_FLOAT_EQ(camera.WorldBounds().w, 10.0f);
}

TEST(Camera, ScreenRayStartsOnNearPlaneAndLooksForward) {
    const Camera camera(
        {.orthographicSize = 5.0f, .position = {0, 0, -10}, .pixelWidth = 1000, .pixelHeight = 1000});
    const Ray ray = camera.ScreenPointToRay({750, 250});
    // At 100 pixels per unit, pixel 750 is 250 right of the centre, or 2.5 units. The origin lies
    // 0.3 in front of the camera at z = -10.
    ExpectNear(ray.origin, {2.5f, -2.5f, -9.7f});
    ExpectNear(ray.direction, {0, 0, 1});
    ExpectNear(ray.GetPoint(9.7f), {2.5f, -2.5f, 0});
}

TEST(Camera, NonPositiveSizesAreRefusedWithALine) {
    log::Capture capture;
    Camera camera({.orthographicSize = 5.0f, .pixelWidth = 100, .pixelHeight = 100});
    camera.SetOrthographicSize(0.0f);
    camera.SetPixelSize(0, 100);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.0f);
    EXPECT_EQ(camera.PixelWidth(), 100);
    // Both refused calls must leave the earlier sizes in use for conversions.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {50, 50, 10});
}

}  // namespace
}  // namespace zeph::engine
