#pragma once
// The placement of a game object: local position, rotation and scale relative to its parent, the world
// values derived from them (cached, so reading them allocates nothing), and the parent/child hierarchy
// with sibling order. Every game object owns exactly one.

#include "engine/core/LifeToken.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace zeph::engine {

class GameObject;
class Scene;

namespace detail {
class World;
}

class Transform {
  public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] GameObject* gameObject() const { return owner_; }
    [[nodiscard]] LifeWatch Watch() const;

    // ---- local values
    [[nodiscard]] Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    [[nodiscard]] Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    [[nodiscard]] Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }
    [[nodiscard]] Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // ---- world values
    [[nodiscard]] Vec3 Position() const { return World().Translation(); }
    void SetPosition(Vec3 p);
    [[nodiscard]] Quat Rotation() const;
    void SetRotation(Quat q);
    [[nodiscard]] Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    // The world scale as the product of the scales up the chain; exact only without skew (a rotated
    // child of a non-uniformly scaled parent has none that is exact).
    [[nodiscard]] Vec3 LossyScale() const;
    [[nodiscard]] const Mat4& LocalToWorldMatrix() const { return World(); }
    [[nodiscard]] Mat4 WorldToLocalMatrix() const { return World().InverseAffine(); }
    [[nodiscard]] Vec3 TransformPoint(Vec3 p) const { return World().MultiplyPoint(p); }
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 p) const { return WorldToLocalMatrix().MultiplyPoint(p); }
    [[nodiscard]] Vec3 TransformDirection(Vec3 d) const { return Rotation() * d; }
    [[nodiscard]] Vec3 Right() const { return Rotation() * Vec3::Right(); }
    [[nodiscard]] Vec3 Up() const { return Rotation() * Vec3::Up(); }
    [[nodiscard]] Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    // Moves by `delta` in world space.
    void Translate(Vec3 delta) { SetPosition(Position() + delta); }

    // ---- hierarchy
    [[nodiscard]] Transform* Parent() const { return parent_; }
    // Null makes it a root of its scene. With worldPositionStays the world position, rotation and scale
    // are kept; otherwise the local values are. A parent inside its own subtree is refused with a log line.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform* Root();
    [[nodiscard]] bool IsChildOf(const Transform* ancestor) const;  // true for itself as well
    [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
    // Null (and a log line) when out of range.
    [[nodiscard]] Transform* GetChild(int index) const;
    // A direct child by name, or a path of names through children ("a/b/c"); null when absent.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    // Index among the parent's children (or the scene's roots).
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped into range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Destroys every child at the end of the frame / now.
    void DestroyChildren();
    void DestroyChildrenImmediate();
    // Reorders the children by `less` (stable).
    template <class Less>
    void SortChildren(Less less) {
        const std::vector<Transform*> before = children_;
        std::stable_sort(children_.begin(), children_.end(), less);
        if (before != children_) NotifyChildrenChanged();
    }

  private:
    friend class GameObject;
    friend class detail::World;
    explicit Transform(GameObject* owner) : owner_(owner) {}

    const Mat4& World() const;
    void MarkDirty();
    std::vector<Transform*>& Siblings() const;
    // Runs OnTransformChildrenChanged on this object's active and enabled components.
    void NotifyChildrenChanged();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only; children belong to their root's scene
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_{};
    mutable Quat worldRotation_{};
    mutable Vec3 lossyScale_{1, 1, 1};
    mutable bool dirty_ = true;
};

}  // namespace zeph::engine
