#pragma once
// Debug wire shapes: GizmosExtension builds points, boxes, circles, cylinders, cones, arrows and capsules
// out of Gizmos lines. Each shape saves the current colour, draws in its own and puts the saved one back.
// Main thread only.

#include "QelUtils/Geometry.h"

#include <vector>

namespace zeph::engine {
class Transform;
struct Mat4;
}  // namespace zeph::engine

namespace zeph {

// An axis-aligned box by its centre and its full size.
struct Bounds {
    Vector3 center;
    Vector3 size;
};

class GizmosExtension {
  public:
    // Three lines of length `scale` through `position`, along world up, right and forward.
    static void DrawPoint(Vector3 position, Color color, float scale = 1.0f);
    static void DrawPoint(Vector3 position, float scale = 1.0f);

    static void DrawBounds(const Bounds& bounds, Color color);
    static void DrawBounds(const Bounds& bounds);

    // A box of `size` around `center` in the local space of the transform (or of the matrix).
    static void DrawLocalCube(const engine::Transform& transform, Vector3 size, Color color,
                              Vector3 center = {});
    static void DrawLocalCube(const engine::Transform& transform, Vector3 size, Vector3 center = {});
    static void DrawLocalCube(const engine::Mat4& space, Vector3 size, Color color, Vector3 center = {});
    static void DrawLocalCube(const engine::Mat4& space, Vector3 size, Vector3 center = {});

    // 90 segments of 4 degrees in the plane perpendicular to `up` (world up when omitted or zero). The
    // all-zero colour draws white.
    static void DrawCircle(Vector3 position, Vector3 up, Color color, float radius = 1.0f);
    static void DrawCircle(Vector3 position, Color color, float radius = 1.0f);
    static void DrawCircle(Vector3 position, Vector3 up, float radius = 1.0f);
    static void DrawCircle(Vector3 position, float radius = 1.0f);

    static void DrawCylinder(Vector3 start, Vector3 end, Color color, float radius = 1.0f);
    static void DrawCylinder(Vector3 start, Vector3 end, float radius = 1.0f);

    // Tip at `position`, axis `direction` (world up when omitted), edges `angle` degrees off the axis.
    static void DrawCone(Vector3 position, Vector3 direction, Color color, float angle = 45.0f);
    static void DrawCone(Vector3 position, Vector3 direction, float angle = 45.0f);
    static void DrawCone(Vector3 position, Color color, float angle = 45.0f);
    static void DrawCone(Vector3 position, float angle = 45.0f);

    static void DrawArrow(Vector3 position, Vector3 direction, Color color);
    static void DrawArrow(Vector3 position, Vector3 direction);

    // The caps reach `start` and `end`. The centre forms span `height` along `forward` (world forward
    // when omitted) around `center`; the all-zero colour draws white.
    static void DrawCapsule(Vector3 start, Vector3 end, Color color, float radius = 1.0f);
    static void DrawCapsule(Vector3 start, Vector3 end, float radius = 1.0f);
    static void DrawCapsule(Vector3 center, float height, float radius, Vector3 forward, Color color);
    static void DrawCapsule(Vector3 center, float height, float radius);
};

}  // namespace zeph
