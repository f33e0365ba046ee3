#pragma once
// 3D colliders for Physics3D's ray query: a sphere or a box in the object's local space, placed, turned
// and scaled by its Transform (a sphere takes the largest axis of the scale). Nothing else collides them.

#include "engine/core/Component.h"
#include "engine/scene/Physics3D.h"

#include <vector>

namespace zeph::engine {

class Collider3D : public ComponentT<Collider3D> {
  public:
    Vec3 center;  // local

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Enabled colliders (on any object) in the order they were enabled.
    [[nodiscard]] static const std::vector<Collider3D*>& Registered();

  protected:
    Collider3D() = default;
    Collider3D(const Collider3D& other) : ComponentT(other), center(other.center) {}
};

class SphereCollider3D : public ComponentT<SphereCollider3D, Collider3D> {
  public:
    float radius = 0.5f;  // local
    [[nodiscard]] SphereShape WorldShape() const;
};

class BoxCollider3D : public ComponentT<BoxCollider3D, Collider3D> {
  public:
    Vec3 size{1.0f, 1.0f, 1.0f};  // local, full extents
    [[nodiscard]] BoxShape WorldShape() const;
};

}  // namespace zeph::engine
