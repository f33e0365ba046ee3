#pragma once
// What a component hears about the contacts of its object's colliders. A component that wants them also
// derives from ContactReceiver2D and overrides the calls it needs; after each fixed step every such
// component on an active object gets them (disabled components too, as with messages). A handler may
// disable, destroy or pool its own object or the other one: what that ends is reported after the next step.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace zeph::engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  // from the other collider towards this one
};

// A solid contact as one side sees it. The other side reads null once it has been destroyed (in an exit
// caused by its destruction, say).
class Collision2D {
  public:
    Collision2D() = default;
    Collision2D(Collider2D* other, Collider2D* self, int contactCount, ContactPoint2D contact)
        : collider_(other), otherCollider_(self), contactCount_(contactCount), contact_(contact) {}

    // The other object's collider, rigidbody, object and transform.
    [[nodiscard]] Collider2D* collider() const { return collider_.Get(); }
    [[nodiscard]] Rigidbody2D* rigidbody() const;
    [[nodiscard]] GameObject* gameObject() const;
    [[nodiscard]] Transform* transform() const;
    // This side's collider and rigidbody.
    [[nodiscard]] Collider2D* otherCollider() const { return otherCollider_.Get(); }
    [[nodiscard]] Rigidbody2D* otherRigidbody() const;
    // One contact on enter (the mean of the touching points), none on stay and exit.
    [[nodiscard]] int contactCount() const { return contactCount_; }
    [[nodiscard]] ContactPoint2D GetContact(int index) const;

  private:
    Handle<Collider2D> collider_;
    Handle<Collider2D> otherCollider_;
    int contactCount_ = 0;
    ContactPoint2D contact_;
};

class ContactReceiver2D {
  public:
    virtual ~ContactReceiver2D() = default;

    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    // `other` is null in an exit caused by the other collider's destruction.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace zeph::engine
