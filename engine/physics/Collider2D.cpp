/*
 * Ties collider components to shapes in the physics world. Enabling and shape edits lead to
 * Refresh, which compares where the collider is with where it belongs and, if they differ, runs
 * Detach and then Attach. Attach asks the subclass's MakeShape for a scaled shape and puts it on
 * the rigidbody's body, or on a static body the collider owns. Runtime state is stamped with the
 * scene state's epoch and is used only while that epoch is current.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/internal/SceneBodies.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace zeph::engine {

namespace pi = physics_internal;

Collider2D::~Collider2D() {
    // Detaching keeps the id, so the byId entry, which points at this object, has to be erased
    // separately.
    Detach();
    if (pi::SceneState* s = pi::Current(runtime_.idEpoch)) s->byId.erase(runtime_.id);
}

void Collider2D::OnEnable() {
    runtime_.live = true;
    runtime_.liveEpoch = pi::Get().epoch;
    Refresh();
}

void Collider2D::OnDisable() {
    runtime_.live = false;
    Detach();
}

void Collider2D::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    if (IsInWorld()) pi::Current(runtime_.epoch)->world->SetTrigger(runtime_.collider, trigger);
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return IsInWorld() ? runtime_.rigidbody.Get() : nullptr;
}

bool Collider2D::IsInWorld() const {
    const pi::SceneState* s = pi::Current(runtime_.epoch);
    return s && s->world->IsValid(runtime_.collider);
}

void Collider2D::ShapeChanged() {
    // Detaching first forces the rebuild: Refresh returns early for a collider that already sits
    // on the right body.
    Detach();
    Refresh();
}

void Collider2D::Refresh() {
    if (!runtime_.live || !pi::Current(runtime_.liveEpoch) || !IsActiveAndEnabled()) {
        Detach();
        return;
    }
    Rigidbody2D* rigidbody = GetComponent<Rigidbody2D>();
    // A rigidbody that has no body yet counts as none, so the collider gets its own static body.
    if (rigidbody && !rigidbody->HasBody()) rigidbody = nullptr;
    if (IsInWorld()) {
        // Already where it belongs: on this rigidbody's body, or on its own static one.
        if (runtime_.rigidbody.Get() == rigidbody) return;
    }
    Detach();
    Attach(pi::Get(), rigidbody);
}

void Collider2D::Attach(pi::SceneState& s, Rigidbody2D* rigidbody) {
    pi::ColliderRuntime& rt = runtime_;
    // Within one epoch the id survives detach and attach, so a rebuilt shape carries the same
    // userData.
    if (rt.idEpoch != s.epoch) {
        rt.id = s.nextId++;
        rt.idEpoch = s.epoch;
        s.byId[rt.id] = this;
    }
    const Vec3 scale = transform()->LossyScale();
    ColliderDef def = MakeShape(scale);
    def.isTrigger = isTrigger_;
    const int layer = gameObject()->Layer();
    def.layer = CollisionLayers::IsValid(layer) ? layer : 0;
    if (def.layer != layer) {
        log::Warn("physics: object '{}' is on layer {}, out of range 0..31; its collider goes on layer 0",
                  gameObject()->Name(), layer);
    }
    def.userData = reinterpret_cast<void*>(rt.id);

    BodyHandle body;
    if (rigidbody) {
        body = rigidbody->runtime_.link.body;
    } else {
        rt.ownBody.transform = transform();
        body = pi::CreateLinkedBody(s, rt.ownBody, BodyDef{.type = BodyType::Static});
    }
    rt.collider = s.world->AddCollider(body, def);  // logs bad sizes
    // On failure `epoch` keeps the 0 set by the Detach in Refresh, so a later Refresh tries again.
    if (!s.world->IsValid(rt.collider)) {
        if (!rigidbody) pi::DestroyLinkedBody(s, rt.ownBody);
        rt.collider = {};
        return;
    }
    rt.epoch = s.epoch;
    rt.rigidbody = rigidbody;
    rt.layer = layer;
    rt.scale = scale;
    rt.slot = s.colliders.size();
    s.colliders.push_back(this);
}

void Collider2D::Detach() {
    pi::ColliderRuntime& rt = runtime_;
    if (pi::SceneState* s = pi::Current(rt.epoch)) {
        // The collider went with its rigidbody's body when that was destroyed first.
        if (s->world->IsValid(rt.collider)) s->world->DestroyCollider(rt.collider);
        if (rt.ownBody.slot != pi::kNoSlot) pi::DestroyLinkedBody(*s, rt.ownBody);
        if (rt.slot < s->colliders.size() && s->colliders[rt.slot] == this) {
            // The last entry fills the gap and is told its new slot: removing B from [A, B, C]
            // leaves [A, C], with C now at slot 1.
            s->colliders[rt.slot] = s->colliders.back();
            s->colliders[rt.slot]->runtime_.slot = rt.slot;
            s->colliders.pop_back();
        }
    }
    rt.epoch = 0;
    rt.collider = {};
    rt.ownBody = pi::BodyLink{};
    rt.rigidbody.Reset();
    rt.slot = pi::kNoSlot;
}

// ---- shapes

namespace {

b2Vec2 Scaled(Vec2 v, Vec3 scale) {
    return {v.x * scale.x, v.y * scale.y};
}

}  // namespace

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderDef CircleCollider2D::MakeShape(Vec3 scale) const {
    // A circle cannot stretch, so the larger axis wins: radius 0.5 at scale (2, -3) gives 1.5. The
    // offset keeps the sign and is mirrored.
    return ColliderDef::Circle(radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y)),
                               Scaled(Offset(), scale));
}

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

ColliderDef BoxCollider2D::MakeShape(Vec3 scale) const {
    return ColliderDef::Box({size_.x * std::fabs(scale.x), size_.y * std::fabs(scale.y)},
                            Scaled(Offset(), scale));
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

ColliderDef EdgeCollider2D::MakeShape(Vec3 scale) const {
    std::vector<b2Vec2> points;
    points.reserve(points_.size());
    // Points keep the scale's sign, unlike a box's size, so a negative x scale mirrors the chain.
    for (Vec2 p : points_) points.push_back(Scaled(p, scale));
    ColliderDef def = ColliderDef::Chain(std::move(points));
    def.offset = Scaled(Offset(), scale);
    return def;
}

}  // namespace zeph::engine
