/*
 * Runs the life of game objects and components: creation, activation hooks, per-frame passes,
 * cloning and destruction. objects_ owns the objects, while components_ lists attached components
 * by raw pointer, with null left where one was destroyed. Enabling a component queues its Start;
 * the fixed and normal update passes drain that queue, then walk hook lists that are rebuilt when
 * listsDirty_ is set. Destroyed things move to graveyards that are emptied when the last open
 * PassScope closes, so callers further up the stack can still read an object that a hook has
 * destroyed.
 */
#include "engine/core/internal/World.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <algorithm>

// Sections: [lifetime] creation, activation, enabling · [destruction] · [clone] · [passes] · [reset]

namespace zeph::engine::detail {
namespace {

// Frames are compared against sums of float steps; a due time this close counts as reached.
constexpr double kTimeSlack = 1e-9;

// Lists parents before their children: a root with children A and B, where A has child C, gives
// root, A, C, B. DestroyObjectNow walks the result backwards to unlink children first.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    Transform* t = go->transform();
    for (int i = 0; i < t->ChildCount(); ++i) CollectSubtree(t->GetChild(i)->gameObject(), out);
}

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

World::PassScope::~PassScope() {
    World& w = World::Get();
    // An inner scope frees nothing, because the code around the outer one may still hold pointers
    // into the graveyards.
    if (--w.passDepth_ == 0) w.Collect();
}

// The depth stays raised during the loop, so a scope opened inside a destructor cannot re-enter
// Collect; what it destroys waits for the next round.
void World::Collect() {
    // Destructors of user components may destroy more; keep going until the graveyard stays empty.
    ++passDepth_;
    while (!graveObjects_.empty() || !graveComponents_.empty()) {
        // Moved into locals so that destructors can add to the graveyards without touching the
        // vectors being emptied.
        auto objects = std::move(graveObjects_);
        auto comps = std::move(graveComponents_);
        graveObjects_.clear();
        graveComponents_.clear();
        // Separately destroyed components go first, while an owner in the same batch still exists.
        comps.clear();
        objects.clear();
    }
    --passDepth_;
}

// ---- [lifetime]

GameObject* World::NewObject(std::string name, Transform* parent, bool activeSelf) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->activeSelf_ = activeSelf;
    // Remembers the slot in objects_ so that destruction can find it without a search;
    // DestroyObjectNow updates it when it moves an object.
    go->worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    Transform& t = go->transform_;
    // A null or destroyed parent makes the object a root of the active scene.
    if (parent && parent->gameObject()->IsAlive()) {
        t.parent_ = parent;
        parent->children_.push_back(&t);
        go->activeInHierarchy_ = activeSelf && parent->gameObject()->activeInHierarchy_;
    } else {
        t.scene_ = &activeScene_;
        activeScene_.roots_.push_back(&t);
        go->activeInHierarchy_ = activeSelf;
    }
    return go;
}

Component* World::Attach(GameObject* go, std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (!go || !go->IsAlive()) {
        log::Warn("AddComponent on a destroyed object");
        return nullptr;
    }
    PassScope scope;
    Component* c = component.get();
    c->owner_ = go;
    go->components_.push_back(std::move(component));
    c->worldIndex_ = components_.size();
    components_.push_back(c);
    listsDirty_ = true;
    // On an inactive object Awake waits until RefreshActivity first activates it; CopyTree relies
    // on this to attach components without running hooks.
    if (go->activeInHierarchy_) WakeAndEnable(c);
    // Awake or OnEnable may have destroyed the component, in which case the caller gets null.
    return c->IsAlive() ? c : nullptr;
}

void World::QueueStart(Component* c) {
    // The flag prevents a second entry when a component is turned off and on again before its
    // first frame.
    if (c->started_ || c->inPendingStart_) return;
    c->inPendingStart_ = true;
    pendingStart_.push_back(c);
}

// Awake runs once, even for a component that is itself disabled. The conditions for OnEnable are
// read only afterwards, since Awake may destroy or disable the component, or enable it through a
// nested call that has already run OnEnable.
void World::WakeAndEnable(Component* c) {
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    if (c->IsAlive() && !c->destroying_ && !c->onEnabled_ && c->enabled_ && c->owner_->activeInHierarchy_) {
        c->onEnabled_ = true;
        listsDirty_ = true;
        QueueStart(c);
        c->OnEnable();
    }
}

void World::DisableIfEnabled(Component* c) {
    if (!c->onEnabled_) return;
    // Cleared before the hook, so a nested disable from OnDisable returns at once.
    c->onEnabled_ = false;
    listsDirty_ = true;
    routines.StopAll(c);
    c->OnDisable();
}

// Recomputes activity from the object's own flag and its parent's state, then passes a change down
// the tree. If nothing changed here, the descendants need no visit, as their state depends on this
// one. An object with activeSelf_ true under an inactive parent stays inactive.
void World::RefreshActivity(GameObject* go) {
    PassScope scope;
    const Transform* parent = go->transform_.parent_;
    const bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
    const bool active = go->activeSelf_ && parentActive && !go->destroying_;
    if (active == go->activeInHierarchy_) return;
    // Stored before any hook runs, so nested calls see the new state and the loops below can tell
    // when it has moved on.
    go->activeInHierarchy_ = active;
    listsDirty_ = true;
    // Hooks may toggle or destroy things on the way; after each, stop if this object's state moved on
    // (the nested refresh that moved it has dealt with the rest).
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->destroying_) continue;
        if (active) {
            WakeAndEnable(c);
        } else {
            DisableIfEnabled(c);
        }
        if (!go->IsAlive() || go->activeInHierarchy_ != active) return;
    }
    for (std::size_t i = 0; i < go->transform_.children_.size(); ++i) {
        RefreshActivity(go->transform_.children_[i]->gameObject());
        if (!go->IsAlive() || go->activeInHierarchy_ != active) return;
    }
}

void World::SetEnabled(Component* c, bool enabled) {
    if (c->enabled_ == enabled) return;
    c->enabled_ = enabled;
    listsDirty_ = true;
    // Before Awake only the flag is recorded; WakeAndEnable reads it when the object first becomes
    // active.
    if (c->destroying_ || !c->awoken_ || !c->owner_) return;
    PassScope scope;
    if (enabled) {
        WakeAndEnable(c);
    } else {
        DisableIfEnabled(c);
    }
}

void World::KeepOnLoad(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    // Only roots belong to a scene list, so calling this on a child keeps its whole tree.
    Transform* root = go->transform()->Root();
    if (root->scene_ == &persistentScene_) return;
    std::erase(root->scene_->roots_, root);
    root->scene_ = &persistentScene_;
    persistentScene_.roots_.push_back(root);
}

// ---- [destruction]

void World::Destroy(Object* object, float delaySeconds) {
    if (!object || !object->IsAlive()) return;
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({object, object->Watch(), Time::Now() + delaySeconds});
    } else {
        destroyQueue_.push_back({object, object->Watch(), 0});
    }
}

void World::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(c);
    }
}

// Cuts every path by which the world could still call the component: life token, scheduled calls,
// routines, pending start and the component table. It calls no user hook; callers have already
// done that.
void World::DetachComponent(Component* c) {
    c->destroying_ = true;
    c->onEnabled_ = false;
    c->life_.Kill();
    calls.Cancel(c, -1);
    routines.StopAll(c);
    // Clears only the waiting queue. An entry already swapped into startBatch_ is skipped there by
    // its IsAlive check.
    if (c->inPendingStart_) {
        std::erase(pendingStart_, c);
        c->inPendingStart_ = false;
    }
    if (c->worldIndex_ < components_.size() && components_[c->worldIndex_] == c) {
        // The slot is nulled rather than erased, so the other components keep valid indices and a
        // pass walking the table does not skip one. RebuildLists compacts later.
        components_[c->worldIndex_] = nullptr;
        ++nullComponents_;
    }
    listsDirty_ = true;
}

void World::DestroyComponentNow(Component* c) {
    if (c->destroying_) return;
    PassScope scope;
    // Set before the hooks, so an OnDisable or OnDestroy that destroys the same component again
    // returns at the check above.
    c->destroying_ = true;
    // OnDisable first: DisableIfEnabled is keyed on onEnabled_, not on destroying_.
    DisableIfEnabled(c);
    // A component that never woke gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    DetachComponent(c);
    GameObject* go = c->owner_;
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // Ownership moves to the graveyard, so `c` stays readable until the last scope closes.
        graveComponents_.push_back(std::move(*it));
        list.erase(it);
    }
}

void World::DestroyObjectNow(GameObject* go) {
    if (go->destroying_) return;
    PassScope scope;
    // The parent learns of its lost child once the subtree is gone (if the parent itself survives).
    Transform* formerParent = go->transform_.parent_;
    const LifeWatch formerParentWatch = formerParent ? formerParent->gameObject()->Watch() : LifeWatch{};
    std::vector<GameObject*> doomed;
    CollectSubtree(go, doomed);
    // The whole subtree is marked before any hook runs: destroying a member again returns at once,
    // and RefreshActivity counts it as inactive.
    for (GameObject* o : doomed) o->destroying_ = true;
    // Hooks may add objects under the doomed tree; they are found by the recount and get their hooks too.
    std::size_t hooked = 0;
    while (hooked < doomed.size()) {
        const std::size_t end = doomed.size();
        // All objects of this batch are disabled before the first OnDestroy of the batch, so those
        // hooks find their doomed neighbours still present but off.
        for (std::size_t i = hooked; i < end; ++i) {
            GameObject* o = doomed[i];
            if (!o->activeInHierarchy_) continue;
            o->activeInHierarchy_ = false;
            listsDirty_ = true;
            for (std::size_t k = 0; k < o->components_.size(); ++k) DisableIfEnabled(o->components_[k].get());
        }
        for (std::size_t i = hooked; i < end; ++i) {
            GameObject* o = doomed[i];
            for (std::size_t k = 0; k < o->components_.size(); ++k) {
                Component* c = o->components_[k].get();
                if (c->destroying_) continue;
                c->destroying_ = true;
                if (c->awoken_) c->OnDestroy();
            }
        }
        hooked = end;
        std::vector<GameObject*> now;
        CollectSubtree(go, now);
        for (GameObject* o : now) {
            if (!o->destroying_) {
                o->destroying_ = true;
                doomed.push_back(o);
            }
        }
    }
    // Children before parents, so each unlinks from a parent that is still linked.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        GameObject* o = *it;
        for (auto& c : o->components_) DetachComponent(c.get());
        o->life_.Kill();
        Transform& t = o->transform_;
        // Must come before parent_ and scene_ are cleared, because Siblings picks the list from
        // them.
        std::erase(t.Siblings(), &t);
        t.parent_ = nullptr;
        t.scene_ = nullptr;
        t.children_.clear();
        const std::size_t index = o->worldIndex_;
        if (index < objects_.size() && objects_[index].get() == o) {
            graveObjects_.push_back(std::move(objects_[index]));
            // The last object fills the gap, so removal shifts nothing: removing slot 1 of 4 moves
            // the object from slot 3 into slot 1 and updates its index. The order of objects_
            // therefore means nothing.
            if (index + 1 != objects_.size()) {
                objects_[index] = std::move(objects_.back());
                objects_[index]->worldIndex_ = index;
            }
            objects_.pop_back();
        }
    }
    if (formerParent && formerParentWatch.Alive() && !formerParent->gameObject()->destroying_)
        formerParent->NotifyChildrenChanged();
}

// ---- [clone]

GameObject* World::CopyTree(const GameObject* source, Transform* parent, bool isRoot) {
    // The root is made inactive so that no hook runs until the whole copy exists.
    GameObject* go = NewObject(isRoot ? source->name_ + "(Clone)" : source->name_, parent,
                               isRoot ? false : source->activeSelf_);
    go->tag_ = source->tag_;
    go->layer_ = source->layer_;
    Transform& t = go->transform_;
    t.localPosition_ = source->transform_.localPosition_;
    t.localRotation_ = source->transform_.localRotation_;
    t.localScale_ = source->transform_.localScale_;
    for (const auto& c : source->components_) {
        if (c->destroying_) continue;
        // A component whose Clone gives null is left out of the copy.
        if (auto copy = c->Clone()) Attach(go, std::move(copy));
    }
    for (const Transform* child : source->transform_.children_) {
        if (!child->gameObject()->destroying_) CopyTree(child->gameObject(), &t, false);
    }
    return go;
}

// Builds the complete copy while it is inactive, then restores the root's own flag and lets
// RefreshActivity run Awake and OnEnable, so those hooks can already find the whole tree.
GameObject* World::Clone(const GameObject* source, Transform* parent) {
    if (!source || !source->IsAlive()) {
        log::Warn("Instantiate of a destroyed or null object");
        return nullptr;
    }
    PassScope scope;
    GameObject* root = CopyTree(source, parent, true);
    // Without a parent the source's local values would lose their frame, so its world position and
    // rotation are used: local (1, 0, 0) under an unrotated, unscaled parent at (5, 0, 0) becomes
    // (6, 0, 0). Scale stays the local one.
    if (!parent) {
        root->transform_.localPosition_ = source->transform_.Position();
        root->transform_.localRotation_ = source->transform_.Rotation();
    }
    root->transform_.MarkDirty();
    root->activeSelf_ = source->activeSelf_;
    RefreshActivity(root);
    if (parent && root->IsAlive() && parent->gameObject()->IsAlive()) parent->NotifyChildrenChanged();
    return root->IsAlive() ? root : nullptr;
}

// ---- [passes]

void World::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    // Components queued by a Start go into the emptied queue and wait for the next drain, so the
    // batch does not change while it is walked.
    startBatch_.swap(pendingStart_);
    for (std::size_t i = 0; i < startBatch_.size(); ++i) {
        Component* c = startBatch_[i];
        if (!c->IsAlive()) continue;
        c->inPendingStart_ = false;
        // One disabled before its first frame is queued again when it is next enabled.
        if (c->started_ || !c->onEnabled_) continue;
        c->started_ = true;
        listsDirty_ = true;
        c->Start();
    }
    startBatch_.clear();
}

// Rebuilds the hook lists in attach order, which compaction preserves. Pointers left in the old
// lists by destroyed components are dropped here before a pass reads them, because DetachComponent
// sets listsDirty_.
void World::RebuildLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    // Compacts only when more than 64 slots are null and they exceed half the table: 65 nulls in
    // 120 slots trigger it, 65 in 200 do not.
    if (nullComponents_ > 64 && nullComponents_ * 2 > components_.size()) {
        std::erase(components_, nullptr);
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->worldIndex_ = i;
        nullComponents_ = 0;
    }
    update_.clear();
    lateUpdate_.clear();
    fixedUpdate_.clear();
    for (Component* c : components_) {
        // Requiring started_ keeps a component out of the update lists until its Start has been
        // called.
        if (!c || !c->started_ || !c->onEnabled_) continue;
        const std::uint8_t hooks = c->Hooks();
        if (hooks & kHookUpdate) update_.push_back(c);
        if (hooks & kHookLateUpdate) lateUpdate_.push_back(c);
        if (hooks & kHookFixedUpdate) fixedUpdate_.push_back(c);
    }
}

void World::FixedUpdatePass() {
    PassScope scope;
    RunPendingStarts();
    RebuildLists();
    // The list is not rebuilt during the pass; a component turned off on the way reads !onEnabled_.
    for (std::size_t i = 0; i < fixedUpdate_.size(); ++i) {
        if (fixedUpdate_[i]->onEnabled_) fixedUpdate_[i]->FixedUpdate();
    }
}

void World::UpdatePass() {
    PassScope scope;
    RunPendingStarts();
    RebuildLists();
    for (std::size_t i = 0; i < update_.size(); ++i) {
        if (update_[i]->onEnabled_) update_[i]->Update();
    }
}

void World::LateUpdatePass() {
    PassScope scope;
    // Pending starts are not run here, so a component enabled for the first time during Update
    // gets neither Start nor LateUpdate until a later pass has drained the queue.
    RebuildLists();
    for (std::size_t i = 0; i < lateUpdate_.size(); ++i) {
        if (lateUpdate_[i]->onEnabled_) lateUpdate_[i]->LateUpdate();
    }
}

void World::EndOfFramePass() {
    PassScope scope;
    routines.RunEndOfFrame();
    if (!delayedDestroys_.empty()) {
        // A destroy due at 1.0 is taken when the clock reads 0.9999999995, since the slack lifts
        // it just past the due time.
        const double now = Time::Now() + kTimeSlack;
        for (const PendingDestroy& d : delayedDestroys_) {
            if (d.due <= now) destroyQueue_.push_back(d);
        }
        std::erase_if(delayedDestroys_, [now](const PendingDestroy& d) { return d.due <= now; });
    }
    // OnDestroy hooks may mark more; those go in this frame too.
    while (!destroyQueue_.empty()) {
        // Swapped out because hooks may push onto destroyQueue_ during the walk; their entries
        // form the next round. An object queued twice is destroyed once, as its second watch is no
        // longer alive.
        destroyBatch_.swap(destroyQueue_);
        for (const PendingDestroy& d : destroyBatch_) {
            if (d.watch.Alive()) DestroyImmediate(d.object);
        }
        destroyBatch_.clear();
    }
    // Runs last, after the objects marked during this frame are gone.
    SceneLoader::Process();
}

void World::QuitPass() {
    PassScope scope;
    // The size is read again each time, so components attached by a quit hook are reached too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && !c->destroying_) c->OnApplicationQuit();
    }
}

void World::PausePass(bool paused) {
    PassScope scope;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && !c->destroying_) c->OnApplicationPause(paused);
    }
}

// ---- [reset]

void World::Reset() {
    PassScope scope;
    destroyQueue_.clear();
    delayedDestroys_.clear();
    SceneLoader::Reset();
    for (Scene* scene : {&activeScene_, &persistentScene_}) {
        // Bounded: OnDestroy hooks that keep making roots must not hang a reset.
        for (int round = 0; round < 16 && !scene->roots_.empty(); ++round) {
            // A copy, since each destruction erases its root from the scene's list. A root already
            // destroyed by an earlier hook is still readable under the scope, and DestroyImmediate
            // ignores it.
            const std::vector<Transform*> roots = scene->roots_;
            for (Transform* r : roots) DestroyImmediate(r->gameObject());
        }
    }
    // Cleared a second time because OnDestroy hooks may have queued more during the loop.
    destroyQueue_.clear();
    calls.Clear();
    routines.Clear();
    pendingStart_.clear();
    activeScene_.name_.clear();
    listsDirty_ = true;
}

}  // namespace zeph::engine::detail
