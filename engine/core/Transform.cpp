/*
 * Derives world placement lazily from local values and edits the parent/child tree. The setters
 * store a local value and mark the subtree dirty; the next world read climbs to the nearest clean
 * ancestor and refreshes matrix, rotation and scale together. Hierarchy edits work on one sibling
 * list, either the parent's children or the scene's roots, and reparenting and reordering then
 * notify the components of the parents concerned.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/internal/World.h"

namespace zeph::engine {

LifeWatch Transform::Watch() const {
    return owner_->Watch();
}

// Invariant: a dirty transform has only dirty descendants, so marking can stop at one already dirty.
void Transform::MarkDirty() {
    if (dirty_) return;
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

const Mat4& Transform::World() const {
    if (dirty_) {
        const Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
        if (parent_) {
            // Reading the parent first cleans it, so a clean transform never sits under a dirty
            // one, and the parent's cached rotation and scale used just below are current.
            world_ = parent_->World() * local;
            worldRotation_ = (parent_->worldRotation_ * localRotation_).Normalized();
            lossyScale_ = Vec3::Scale(parent_->lossyScale_, localScale_);
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
            lossyScale_ = localScale_;
        }
        dirty_ = false;
    }
    return world_;
}

Quat Transform::Rotation() const {
    World();
    return worldRotation_;
}

Vec3 Transform::LossyScale() const {
    World();
    return lossyScale_;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quat q) {
    localRotation_ = q.Normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::SetPosition(Vec3 p) {
    // With an unrotated, unscaled parent at (10, 0, 0), a world p of (12, 0, 0) is stored as local
    // (2, 0, 0).
    SetLocalPosition(parent_ ? parent_->WorldToLocalMatrix().MultiplyPoint(p) : p);
}

void Transform::SetRotation(Quat q) {
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * q : q);
}

// The list is chosen from parent_ and scene_ as they stand now, so it must be fetched before
// either changes. A transform with neither gets a shared list, emptied on each request.
std::vector<Transform*>& Transform::Siblings() const {
    if (parent_) return parent_->children_;
    if (scene_) return scene_->roots_;
    static std::vector<Transform*> none;
    none.clear();
    return none;
}

void Transform::NotifyChildrenChanged() {
    if (!owner_->IsAlive() || !owner_->ActiveInHierarchy()) return;
    // Destruction that a hook causes is parked until the scope ends, so `owner_` stays readable.
    detail::World::PassScope scope;
    const LifeWatch watch = owner_->Watch();
    // By index: a hook may add or remove components, and the object may die under it.
    for (int i = 0; i < owner_->ComponentCount() && watch.Alive(); ++i) {
        Component* c = owner_->GetComponentAt(i);
        if (c != nullptr && c->IsAlive() && c->IsActiveAndEnabled()) c->OnTransformChildrenChanged();
    }
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf is true for the transform itself, so this also refuses making it its own parent.
    if (parent && parent->IsChildOf(this)) {
        log::Warn("SetParent: '{}' cannot be parented under its own subtree", owner_->Name());
        return;
    }
    if (parent && !parent->owner_->IsAlive()) {
        log::Warn("SetParent: the new parent of '{}' is destroyed", owner_->Name());
        return;
    }
    // World values and scene depend on the old chain of parents, so they are read before anything
    // is unlinked. Only a root carries the scene, hence the climb.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();
    Scene* scene = Root()->scene_;
    // Both parents hear of the move once it is complete; a hook that runs before (OnEnable, OnDisable)
    // may destroy one, which the scope keeps readable and the watch reports.
    detail::World::PassScope scope;
    Transform* oldParent = parent_;
    const LifeWatch oldWatch = oldParent ? oldParent->Watch() : LifeWatch{};
    const LifeWatch newWatch = parent ? parent->Watch() : LifeWatch{};

    std::erase(Siblings(), this);
    scene_ = nullptr;
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else if (scene) {
        scene_ = scene;
        scene->roots_.push_back(this);
    }

    if (worldPositionStays) {
        if (parent) {
            localPosition_ = parent->WorldToLocalMatrix().MultiplyPoint(worldPosition);
            localRotation_ = (parent->Rotation().Inverse() * worldRotation).Normalized();
            const Vec3 ps = parent->LossyScale();
            // A world scale of 6 under a parent scale of 2 gives a local 3. An axis where the
            // parent's scale is almost zero cannot be divided and keeps its old local value.
            auto div = [](float a, float b, float keep) { return std::fabs(b) > 1e-8f ? a / b : keep; };
            localScale_ = {div(worldScale.x, ps.x, localScale_.x), div(worldScale.y, ps.y, localScale_.y),
                           div(worldScale.z, ps.z, localScale_.z)};
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
    }
    MarkDirty();
    // The new parent may differ in activity from the old one. Hooks run from here on, when the
    // links and local values are already final.
    detail::World::Get().RefreshActivity(owner_);
    if (oldParent && oldWatch.Alive()) oldParent->NotifyChildrenChanged();
    if (parent && newWatch.Alive()) parent->NotifyChildrenChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        log::Warn("GetChild({}) out of range on '{}' ({} children)", index, owner_->Name(), ChildCount());
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

// Takes one segment per round: for "a/b" it finds child "a", then looks for "b" among that child's
// children. The first match in sibling order is followed, without going back to try a later
// sibling of the same name.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        const std::string_view name =
            path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->owner_->Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        if (slash == std::string_view::npos) return const_cast<Transform*>(next);
        current = next;
        start = slash + 1;
    }
}

int Transform::GetSiblingIndex() const {
    const auto& list = Siblings();
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

// The index counts positions with this transform taken out: in [A, B, C], moving A to 1 gives [B,
// A, C]. Since the clamp comes after the erase, 3 becomes 2, which is the end; SetAsLastSibling
// relies on that. Reordering roots notifies nobody.
void Transform::SetSiblingIndex(int index) {
    auto& list = Siblings();
    const auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    const int old = static_cast<int>(it - list.begin());
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    if (index != old && parent_) parent_->NotifyChildrenChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void Transform::DestroyChildren() {
    for (Transform* child : children_) engine::Destroy(child->owner_);
}

void Transform::DestroyChildrenImmediate() {
    // Works on a copy, because each destroyed child erases itself from children_.
    const std::vector<Transform*> children = children_;
    for (Transform* child : children) engine::DestroyImmediate(child->owner_);
}

}  // namespace zeph::engine
