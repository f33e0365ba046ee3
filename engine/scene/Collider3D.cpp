/*
 * Keeps one shared list of enabled 3D colliders, maintained by the enable, disable and destroy
 * hooks, and turns each local shape into the world-space one the ray tests take.
 */
#include "engine/scene/Collider3D.h"

#include <algorithm>
#include <cmath>

namespace zeph::engine {
namespace {

std::vector<Collider3D*>& List() {
    static std::vector<Collider3D*> colliders;
    return colliders;
}

void Remove(Collider3D* c) {
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
}

Vec3 Abs(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

void Collider3D::OnEnable() {
    // Removing first keeps it listed once if enabled twice.
    Remove(this);
    List().push_back(this);
}

void Collider3D::OnDisable() {
    Remove(this);
}

void Collider3D::OnDestroy() {
    Remove(this);
}

const std::vector<Collider3D*>& Collider3D::Registered() {
    return List();
}

SphereShape SphereCollider3D::WorldShape() const {
    const Vec3 s = Abs(transform()->LossyScale());
    return {transform()->TransformPoint(center), radius * std::max({s.x, s.y, s.z})};
}

BoxShape BoxCollider3D::WorldShape() const {
    const Vec3 s = Abs(transform()->LossyScale());
    // BoxShape holds half extents: size 2 at scale -3 gives 3.
    return {transform()->TransformPoint(center), Vec3::Scale(size, s) * 0.5f, transform()->Rotation()};
}

}  // namespace zeph::engine
