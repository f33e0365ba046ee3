#pragma once
// The one 3D query the game needs: a ray (a camera's screen ray, say) against spheres and boxes, nearest
// hit first. The shape form takes plain lists; the scene form tests every enabled SphereCollider3D and
// BoxCollider3D on an active object. A ray that starts inside a shape hits it at distance 0, at the ray's
// origin, with the normal facing back along the ray (as the 2D casts report a starting overlap).

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

#include <limits>
#include <optional>
#include <span>

namespace zeph::engine {

class Collider3D;

struct SphereShape {
    Vec3 centre;
    float radius = 0.5f;
};

struct BoxShape {
    Vec3 centre;
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};
    Quat rotation;  // unit
};

enum class Shape3DKind { Sphere, Box };

struct ShapeHit3D {
    Shape3DKind kind = Shape3DKind::Sphere;
    int index = 0;  // into the list of its kind
    float distance = 0.0f;
    Vec3 point;
    Vec3 normal;  // unit, on the surface, facing the ray's origin
};

struct RaycastHit3D {
    Collider3D* collider = nullptr;  // valid until the next destruction at the end of the frame
    float distance = 0.0f;
    Vec3 point;
    Vec3 normal;
};

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// The nearest hit within maxDistance; nullopt for none. A zero direction logs one line and hits nothing;
// shapes with a negative or non-finite size are skipped.
[[nodiscard]] std::optional<ShapeHit3D> RaycastSpheresAndBoxes(const Ray& ray,
                                                               std::span<const SphereShape> spheres,
                                                               std::span<const BoxShape> boxes,
                                                               float maxDistance = kInfiniteDistance);

class Physics3D {
  public:
    // Against the scene's 3D colliders.
    [[nodiscard]] static std::optional<RaycastHit3D> Raycast(const Ray& ray,
                                                             float maxDistance = kInfiniteDistance);
    // Along the main camera's ray under a screen point (pixels, origin bottom-left); nullopt without a
    // camera.
    [[nodiscard]] static std::optional<RaycastHit3D> RaycastFromScreen(Vec2 screen,
                                                                       float maxDistance = kInfiniteDistance);
};

}  // namespace zeph::engine
