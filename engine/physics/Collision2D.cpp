/*
 * Each accessor resolves its handle again on every call, so a collider destroyed since the contact
 * reads as null here instead of dangling.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"

namespace zeph::engine {

Rigidbody2D* Collision2D::rigidbody() const {
    const Collider2D* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}

GameObject* Collision2D::gameObject() const {
    const Collider2D* c = collider();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    const Collider2D* c = collider();
    return c ? c->transform() : nullptr;
}

Rigidbody2D* Collision2D::otherRigidbody() const {
    const Collider2D* c = otherCollider();
    return c ? c->attachedRigidbody() : nullptr;
}

ContactPoint2D Collision2D::GetContact(int index) const {
    // With a count of 0, as on stay and exit, even index 0 fails this test and yields a zero point
    // and normal.
    if (index < 0 || index >= contactCount_) {
        log::Warn("physics: contact {} of a collision with {}", index, contactCount_);
        return {};
    }
    return contact_;
}

}  // namespace zeph::engine
