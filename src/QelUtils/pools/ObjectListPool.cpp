/*
 * Reuses clones of one template through a stack of handles. Get takes the top clone, or makes one
 * when the stack is empty; Put deactivates an object and stacks it. The constructor fills the
 * stack through Put and PutAll sends the active children through it, so the recycle hooks run on
 * those paths too.
 */
#include "QelUtils/pools/ObjectListPool.h"

#include "QelUtils/pools/IPoolRecycle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>

namespace zeph {

ObjectListPool::ObjectListPool(engine::GameObject* tpl, engine::Transform* parentTransform, int cache,
                               int maxCount)
    : cloneObject(tpl), cacheCount(cache), maxPoolCount(maxCount), parent(parentTransform) {
    if (!parentTransform) {
        engine::log::Warn("ObjectListPool: a parent is required; nothing is pooled");
        return;
    }
    if (!tpl && parentTransform->ChildCount() > 0) {
        tpl = parentTransform->GetChild(0)->gameObject();
        tpl->SetActive(false);
        cloneObject = tpl;
    }
    if (!tpl) {
        engine::log::Warn("CloneObject Is Null!");
        return;
    }
    // Copied because Put rewrites cacheCount with the parent's child count. With the template as
    // the only child, k puts give a count of k + 1, so a loop testing cacheCount itself would
    // never end.
    const int fill = cacheCount;
    for (int i = 0; i < fill; ++i) {
        engine::GameObject* clone = engine::Instantiate(tpl, parentTransform);
        if (!clone) break;
        Put(clone);
    }
}

void ObjectListPool::PruneDead() {
    std::erase_if(stack_, [](const engine::Handle<engine::GameObject>& h) { return !h; });
}

std::size_t ObjectListPool::RestingCount() {
    PruneDead();
    return stack_.size();
}

void ObjectListPool::Put(engine::GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    // The put hook runs before the object is deactivated and moved; the get hook runs last, once
    // the clone is active and placed.
    if (IPoolRecycle* hooks = IPoolRecycle::Find(obj)) hooks->OnRecyclePut();
    obj->SetActive(false);
    engine::Transform* p = parent.Get();
    obj->transform()->SetParent(p, true);
    // A second put of a resting object must not stack it twice, or two Get calls would hand out
    // the same clone.
    const bool stacked =
        std::any_of(stack_.begin(), stack_.end(),
                    [obj](const engine::Handle<engine::GameObject>& h) { return h.Get() == obj; });
    if (!stacked) stack_.emplace_back(obj);
    if (p) cacheCount = p->ChildCount();
}

engine::GameObject* ObjectListPool::Get() {
    // Needed even when clones are resting, since the pose of a reused clone is copied from the
    // template as well.
    engine::GameObject* tpl = cloneObject.Get();
    if (!tpl) {
        engine::log::Warn("CloneObject Is Null!");
        return nullptr;
    }
    PruneDead();
    engine::GameObject* obj = nullptr;
    if (!stack_.empty()) {
        obj = stack_.back().Get();
        stack_.pop_back();
    } else {
        obj = engine::Instantiate(tpl, parent.Get());
        if (!obj) return nullptr;
    }
    obj->SetActive(true);
    engine::Transform* t = obj->transform();
    t->SetParent(parent.Get(), true);
    // Local scale is relative to the parent, so it is set after the parenting.
    t->SetLocalScale(tpl->transform()->LocalScale());
    t->SetRotation(tpl->transform()->Rotation());
    t->SetPosition(tpl->transform()->Position());
    if (IPoolRecycle* hooks = IPoolRecycle::Find(obj)) hooks->OnRecycleGet();
    return obj;
}

void ObjectListPool::PutAll() {
    engine::Transform* p = parent.Get();
    if (!p) return;
    // Collected first: a put never reorders the children, but the hooks it calls may.
    std::vector<engine::GameObject*> active;
    for (int i = 0; i < p->ChildCount(); ++i) {
        engine::GameObject* child = p->GetChild(i)->gameObject();
        if (child->ActiveSelf()) active.push_back(child);
    }
    for (engine::GameObject* child : active) Put(child);
}

void ObjectListPool::Clear(bool destroyAll) {
    if (destroyAll) {
        for (const auto& h : stack_) engine::Destroy(h.Get());
    }
    stack_.clear();
}

}  // namespace zeph
