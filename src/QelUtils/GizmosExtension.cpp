/*
 * Breaks debug shapes into straight lines and records them through Gizmos. The public methods set
 * the colour with a ColorScope, directly or through another overload, and the helpers draw in
 * whatever colour is current. Round shapes get two side vectors perpendicular to their axis from
 * HalfwayToOpposite and a cross product; boxes are built from eight corners numbered by bits.
 */
#include "QelUtils/GizmosExtension.h"

#include "QelUtils/Gizmos.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zeph {

// ---- [Gizmos]

namespace {

// Draws in `color` and puts the previous colour back, whatever the shape does.
class ColorScope {
  public:
    // The member is initialised before the body runs, so the old colour is saved before the new
    // one replaces it.
    explicit ColorScope(Color color) : saved_(Gizmos::GetColor()) { Gizmos::SetColor(color); }
    ~ColorScope() { Gizmos::SetColor(saved_); }
    // A copy would put the saved colour back a second time, when its own life ends.
    ColorScope(const ColorScope&) = delete;
    ColorScope& operator=(const ColorScope&) = delete;

  private:
    Color saved_;
};

Color WhiteIfZero(Color c) {
    // Only a colour with all four channels at 0 counts as not given; black with an alpha of 1
    // stays black.
    return c == Color{} ? Gizmos::kWhite : c;
}

constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

// Half-way from v to -v on the sphere: a vector of v's length perpendicular to it. Two opposite vectors
// span no plane, so the turn goes about the world axis least aligned with v.
Vector3 HalfwayToOpposite(Vector3 v) {
    const float length = v.Magnitude();
    // So short a vector has no usable direction to divide out, so the result is the zero vector.
    if (length <= 1e-5f) return {};
    const Vector3 n = v / length;
    // For v = (2, 0, 0) the x axis would give a zero cross product, so z is taken and the result
    // is (0, -2, 0).
    const Vector3 axis = std::fabs(n.x) < 0.9f ? Vector3{1, 0, 0} : Vector3{0, 0, 1};
    return Vector3::Cross(n, axis).Normalized() * length;
}

// The point at `degrees` on the quarter turn from a to b (two perpendicular vectors of one length).
Vector3 Turn(Vector3 a, Vector3 b, float degrees) {
    // Circle also goes past the quarter turn: 180 degrees gives -a, and 360 is back at a.
    return a * std::cos(degrees * kDeg) + b * std::sin(degrees * kDeg);
}

void Box(const std::array<Vector3, 8>& c) {
    // Corners by bits: x is bit 0, y bit 1, z bit 2.
    static constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                          {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    // The corners of a pair differ in one bit, so each edge follows one axis: {2, 3} runs along x,
    // {1, 3} along y and {3, 7} along z.
    for (const auto& e : kEdges)
        Gizmos::DrawLine(c[static_cast<std::size_t>(e[0])], c[static_cast<std::size_t>(e[1])]);
}

// Corners are laid out in local space and mapped one at a time, so any rotation or scale in
// toWorld shapes the drawn box.
template <class ToWorld>
void LocalCube(ToWorld toWorld, Vector3 size, Vector3 center) {
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Corner 5 has bits 0 and 2 set: with size 2 on each axis and the centre at the origin it
        // is (1, -1, 1).
        const Vector3 local{center.x + ((i & 1) ? 0.5f : -0.5f) * size.x,
                            center.y + ((i & 2) ? 0.5f : -0.5f) * size.y,
                            center.z + ((i & 4) ? 0.5f : -0.5f) * size.z};
        corners[static_cast<std::size_t>(i)] = toWorld(local);
    }
    Box(corners);
}

void Circle(Vector3 position, Vector3 up, float radius) {
    // A zero up vector means world up. The axis is given the radius as its length because
    // HalfwayToOpposite keeps length, which makes forward a radius long too.
    const Vector3 axis = (up == Vector3{} ? Vector3::Up() : up).Normalized() * radius;
    const Vector3 forward = HalfwayToOpposite(axis);
    const Vector3 right = Vector3::Cross(axis, forward).Normalized() * radius;
    Vector3 last = position + right;
    // 90 chords of 4 degrees each; the last ends at 360 degrees, which closes the ring.
    for (int step = 1; step <= 90; ++step) {
        const Vector3 next = position + Turn(right, forward, static_cast<float>(step) * 4.0f);
        Gizmos::DrawLine(last, next);
        last = next;
    }
}

// The angle lies between the axis and an edge, so the full opening is twice as wide. At 45 degrees
// a cone of length 2 ends in a ring of radius 2; near 90 the tangent grows without bound.
void Cone(Vector3 position, Vector3 direction, float angle) {
    const float length = direction.Magnitude();
    if (length <= 1e-5f) return;
    const Vector3 axis = direction / length;
    const Vector3 up = HalfwayToOpposite(axis);
    const Vector3 right = Vector3::Cross(axis, up).Normalized();
    // Each edge ends on the plane through the far end of the axis, perpendicular to it.
    const float reach = length * std::tan(angle * kDeg);
    for (const Vector3 side : {up, up * -1.0f, right, right * -1.0f}) {
        Gizmos::DrawLine(position, position + direction + side * reach);
    }
    Circle(position + direction, axis, reach);
    // Half-way along the axis the cone is half as wide.
    Circle(position + direction * 0.5f, axis, reach * 0.5f);
}

// start and end are the tips, caps included. With ends 4 apart and a radius of 1, side is 1, so
// the cap centres stand 2 apart.
void Capsule(Vector3 start, Vector3 end, float radius) {
    const Vector3 along = end - start;
    // Equal ends give no direction, so world up is used; with no straight part left, the shape is
    // drawn as a sphere.
    const Vector3 up = (along == Vector3{} ? Vector3::Up() : along.Normalized()) * radius;
    const Vector3 forward = HalfwayToOpposite(up);
    const Vector3 right = Vector3::Cross(up, forward).Normalized() * radius;
    // The straight part shrinks to the midpoint when the caps would overlap.
    const float side = std::max(0.0f, along.Magnitude() * 0.5f - radius);
    const Vector3 middle = (start + end) * 0.5f;
    const Vector3 a = middle - up.Normalized() * side;
    const Vector3 b = middle + up.Normalized() * side;
    Circle(a, up, radius);
    // Turning the axis over gives the same ring, traced the other way round.
    Circle(b, up * -1.0f, radius);
    for (const Vector3 offset : {right, right * -1.0f, forward, forward * -1.0f})
        Gizmos::DrawLine(a + offset, b + offset);
    // Each cap is four quarter arcs from its ring to its tip, in 25 steps of 3.6 degrees; those at
    // a bend against up, those at b along it.
    for (int i = 1; i <= 25; ++i) {
        const float from = static_cast<float>(i - 1) * 90.0f / 25.0f;
        const float to = static_cast<float>(i) * 90.0f / 25.0f;
        for (const Vector3 offset : {right, right * -1.0f, forward, forward * -1.0f}) {
            Gizmos::DrawLine(a + Turn(offset, up * -1.0f, from), a + Turn(offset, up * -1.0f, to));
            Gizmos::DrawLine(b + Turn(offset, up, from), b + Turn(offset, up, to));
        }
    }
}

}  // namespace

// ---- [GizmosExtension]

void GizmosExtension::DrawPoint(Vector3 position, Color color, float scale) {
    ColorScope scope(color);
    // scale is the length of a whole line, so each arm reaches half of it from the position.
    const float h = scale * 0.5f;
    for (const Vector3 axis : {Vector3::Up(), Vector3::Right(), Vector3::Forward()}) {
        Gizmos::DrawLine(position - axis * h, position + axis * h);
    }
}

void GizmosExtension::DrawPoint(Vector3 position, float scale) {
    DrawPoint(position, Gizmos::kWhite, scale);
}

void GizmosExtension::DrawBounds(const Bounds& bounds, Color color) {
    ColorScope scope(color);
    LocalCube([](Vector3 p) { return p; }, bounds.size, bounds.center);
}

void GizmosExtension::DrawBounds(const Bounds& bounds) {
    DrawBounds(bounds, Gizmos::kWhite);
}

void GizmosExtension::DrawLocalCube(const engine::Transform& transform, Vector3 size, Color color,
                                    Vector3 center) {
    ColorScope scope(color);
    LocalCube([&transform](Vector3 p) { return transform.TransformPoint(p); }, size, center);
}

void GizmosExtension::DrawLocalCube(const engine::Transform& transform, Vector3 size, Vector3 center) {
    DrawLocalCube(transform, size, Gizmos::kWhite, center);
}

void GizmosExtension::DrawLocalCube(const engine::Mat4& space, Vector3 size, Color color, Vector3 center) {
    ColorScope scope(color);
    LocalCube([&space](Vector3 p) { return space.MultiplyPoint(p); }, size, center);
}

void GizmosExtension::DrawLocalCube(const engine::Mat4& space, Vector3 size, Vector3 center) {
    DrawLocalCube(space, size, Gizmos::kWhite, center);
}

void GizmosExtension::DrawCircle(Vector3 position, Vector3 up, Color color, float radius) {
    // An all-zero colour becomes white here and in the capsule drawn from a centre and height; the
    // other shapes record it as given.
    ColorScope scope(WhiteIfZero(color));
    Circle(position, up, radius);
}

void GizmosExtension::DrawCircle(Vector3 position, Color color, float radius) {
    DrawCircle(position, Vector3::Up(), color, radius);
}

void GizmosExtension::DrawCircle(Vector3 position, Vector3 up, float radius) {
    DrawCircle(position, up, Gizmos::kWhite, radius);
}

void GizmosExtension::DrawCircle(Vector3 position, float radius) {
    DrawCircle(position, Vector3::Up(), Gizmos::kWhite, radius);
}

void GizmosExtension::DrawCylinder(Vector3 start, Vector3 end, Color color, float radius) {
    ColorScope scope(color);
    const Vector3 along = end - start;
    const Vector3 up = (along == Vector3{} ? Vector3::Up() : along.Normalized()) * radius;
    const Vector3 forward = HalfwayToOpposite(up);
    const Vector3 right = Vector3::Cross(up, forward).Normalized() * radius;
    // The rings sit on start and end themselves, so unlike a capsule's caps the radius takes
    // nothing from the length.
    Circle(start, up, radius);
    Circle(end, up * -1.0f, radius);
    Circle((start + end) * 0.5f, up, radius);
    for (const Vector3 offset : {right, right * -1.0f, forward, forward * -1.0f})
        Gizmos::DrawLine(start + offset, end + offset);
    // Two crossed diameters mark each end; the middle ring gets none.
    for (const Vector3 at : {start, end}) {
        Gizmos::DrawLine(at - right, at + right);
        Gizmos::DrawLine(at - forward, at + forward);
    }
}

void GizmosExtension::DrawCylinder(Vector3 start, Vector3 end, float radius) {
    DrawCylinder(start, end, Gizmos::kWhite, radius);
}

void GizmosExtension::DrawCone(Vector3 position, Vector3 direction, Color color, float angle) {
    ColorScope scope(color);
    Cone(position, direction, angle);
}

void GizmosExtension::DrawCone(Vector3 position, Vector3 direction, float angle) {
    DrawCone(position, direction, Gizmos::kWhite, angle);
}

void GizmosExtension::DrawCone(Vector3 position, Color color, float angle) {
    DrawCone(position, Vector3::Up(), color, angle);
}

void GizmosExtension::DrawCone(Vector3 position, float angle) {
    DrawCone(position, Vector3::Up(), Gizmos::kWhite, angle);
}

void GizmosExtension::DrawArrow(Vector3 position, Vector3 direction, Color color) {
    ColorScope scope(color);
    Gizmos::DrawRay(position, direction);
    // The head is a cone with its point at the arrow's tip, opening back over a third of the
    // shaft: an arrow of length 3 gets a head 0.999 long and about 0.27 in radius.
    Cone(position + direction, direction * -0.333f, 15.0f);
}

void GizmosExtension::DrawArrow(Vector3 position, Vector3 direction) {
    DrawArrow(position, direction, Gizmos::kWhite);
}

void GizmosExtension::DrawCapsule(Vector3 start, Vector3 end, Color color, float radius) {
    ColorScope scope(color);
    Capsule(start, end, radius);
}

void GizmosExtension::DrawCapsule(Vector3 start, Vector3 end, float radius) {
    DrawCapsule(start, end, Gizmos::kWhite, radius);
}

void GizmosExtension::DrawCapsule(Vector3 center, float height, float radius, Vector3 forward, Color color) {
    // height runs from tip to tip, so a height of no more than twice the radius leaves a sphere.
    const Vector3 half = forward.Normalized() * (height * 0.5f);
    DrawCapsule(center - half, center + half, WhiteIfZero(color), radius);
}

void GizmosExtension::DrawCapsule(Vector3 center, float height, float radius) {
    // With no axis given the capsule lies along world forward, while circles and cones fall back
    // to world up.
    DrawCapsule(center, height, radius, Vector3::Forward(), Gizmos::kWhite);
}

}  // namespace zeph
