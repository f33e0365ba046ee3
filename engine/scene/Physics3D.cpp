/*
 * Finds the nearest shape a ray meets by testing every candidate in turn and keeping the closest
 * hit. The list form and the scene form share the same steps: the direction is normalised once,
 * then a sphere or box test gives a distance and normal, and the result replaces the best so far
 * if it is nearer and in range. The screen form obtains its ray from the main camera and passes it
 * to the scene form.
 */
#include "engine/scene/Physics3D.h"

#include "engine/core/Log.h"
#include "engine/scene/CameraComponent.h"
#include "engine/scene/Collider3D.h"

#include <cmath>
#include <vector>

namespace zeph::engine {
namespace {

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Zero is accepted, so a flat box can still be hit; NaN, infinity and negative sizes are not.
bool ValidSize(float s) {
    return std::isfinite(s) && s >= 0.0f;
}

// Distance along the unit `dir` to the sphere, with the surface normal there.
bool HitSphere(Vec3 origin, Vec3 dir, const SphereShape& s, float& distance, Vec3& normal) {
    if (!Finite(s.centre) || !ValidSize(s.radius)) return false;
    const Vec3 oc = origin - s.centre;
    const float c = oc.SqrMagnitude() - s.radius * s.radius;
    // Zero or less means the origin is inside the sphere or on its surface.
    if (c <= 0.0f) {
        distance = 0.0f;
        normal = -dir;
        return true;
    }
    const float b = Vec3::Dot(oc, dir);
    if (b > 0.0f) return false;  // outside and moving away
    // The quadratic with a unit direction. From 5 units before the centre of a sphere of radius 1,
    // b is -5 and c is 24, so this is 1 and the distance is 5 - 1 = 4.
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    distance = -b - std::sqrt(disc);
    if (distance < 0.0f) distance = 0.0f;
    normal = (origin + dir * distance - s.centre).Normalized();
    return true;
}

// Slabs in the box's own frame; the normal is that of the face the ray enters by.
bool HitBox(Vec3 origin, Vec3 dir, const BoxShape& box, float& distance, Vec3& normal) {
    const Vec3 h = box.halfExtents;
    if (!Finite(box.centre) || !ValidSize(h.x) || !ValidSize(h.y) || !ValidSize(h.z)) return false;
    // A unit rotation keeps the direction's length, so distances found in the box's frame are also
    // world distances.
    const Quat rotation = box.rotation.Normalized();
    const Quat inverse = rotation.Inverse();
    const Vec3 o = inverse * (origin - box.centre);
    const Vec3 d = inverse * dir;
    const float oa[3] = {o.x, o.y, o.z}, da[3] = {d.x, d.y, d.z}, ha[3] = {h.x, h.y, h.z};
    if (std::fabs(o.x) <= h.x && std::fabs(o.y) <= h.y && std::fabs(o.z) <= h.z) {
        distance = 0.0f;
        normal = -dir;
        return true;
    }
    float tNear = -kInfiniteDistance, tFar = kInfiniteDistance;
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Dividing by a component this small is avoided. Inside the slab, this axis puts no limit
        // on the ray.
        if (std::fabs(da[i]) < 1e-12f) {
            if (std::fabs(oa[i]) > ha[i]) return false;  // parallel to the slab and outside it
            continue;
        }
        // Distances to the two faces: from -5 along +1 with half extent 1 they are 4 and 6.
        float t1 = (-ha[i] - oa[i]) / da[i], t2 = (ha[i] - oa[i]) / da[i];
        float enterSign = -1.0f;  // entering through the -h face
        if (t1 > t2) {
            std::swap(t1, t2);
            enterSign = 1.0f;
        }
        // The last slab entered decides the face. On a tie, as at an exact edge, the earlier axis
        // keeps the normal.
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            sign = enterSign;
        }
        tFar = std::min(tFar, t2);
        // The ray leaves one slab before entering another, or the box lies wholly behind it.
        if (tNear > tFar || tFar < 0.0f) return false;
    }
    if (axis < 0 || tNear < 0.0f) return false;
    distance = tNear;
    Vec3 local;
    (axis == 0 ? local.x : axis == 1 ? local.y : local.z) = sign;
    normal = rotation * local;
    return true;
}

bool PrepareRay(const Ray& ray, Vec3& dir) {
    // A unit direction makes the results true distances, whatever length the caller passed.
    dir = ray.direction.Normalized();
    if (!Finite(ray.origin) || !Finite(dir) || dir.SqrMagnitude() == 0.0f) {
        log::Warn("Physics3D: a ray needs a finite origin and a non-zero direction");
        return false;
    }
    return true;
}

}  // namespace

std::optional<ShapeHit3D> RaycastSpheresAndBoxes(const Ray& ray, std::span<const SphereShape> spheres,
                                                 std::span<const BoxShape> boxes, float maxDistance) {
    Vec3 dir;
    if (!PrepareRay(ray, dir)) return std::nullopt;
    std::optional<ShapeHit3D> best;
    float distance = 0.0f;
    Vec3 normal;
    auto consider = [&](Shape3DKind kind, int index) {
        // At equal distances the earlier candidate stays, so spheres win over boxes and lower
        // indices over higher ones.
        if (distance > maxDistance || (best && distance >= best->distance)) return;
        best = ShapeHit3D{kind, index, distance, ray.origin + dir * distance, normal};
    };
    for (std::size_t i = 0; i < spheres.size(); ++i)
        if (HitSphere(ray.origin, dir, spheres[i], distance, normal))
            consider(Shape3DKind::Sphere, static_cast<int>(i));
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (HitBox(ray.origin, dir, boxes[i], distance, normal))
            consider(Shape3DKind::Box, static_cast<int>(i));
    return best;
}

std::optional<RaycastHit3D> Physics3D::Raycast(const Ray& ray, float maxDistance) {
    Vec3 dir;
    if (!PrepareRay(ray, dir)) return std::nullopt;
    std::optional<RaycastHit3D> best;
    float distance = 0.0f;
    Vec3 normal;
    for (Collider3D* c : Collider3D::Registered()) {
        // The list can hold colliders whose object is inactive.
        if (!c->IsActiveAndEnabled()) continue;
        bool hit = false;
        if (const auto* sphere = c->As<SphereCollider3D>()) {
            hit = HitSphere(ray.origin, dir, sphere->WorldShape(), distance, normal);
        } else if (const auto* box = c->As<BoxCollider3D>()) {
            hit = HitBox(ray.origin, dir, box->WorldShape(), distance, normal);
        }
        // Ties go to the collider enabled first.
        if (!hit || distance > maxDistance || (best && distance >= best->distance)) continue;
        best = RaycastHit3D{c, distance, ray.origin + dir * distance, normal};
    }
    return best;
}

std::optional<RaycastHit3D> Physics3D::RaycastFromScreen(Vec2 screen, float maxDistance) {
    CameraComponent* camera = CameraComponent::Main();
    if (!camera) {
        log::Warn("Physics3D: no main camera to cast a screen ray from");
        return std::nullopt;
    }
    return Raycast(camera->ScreenPointToRay(screen), maxDistance);
}

}  // namespace zeph::engine
