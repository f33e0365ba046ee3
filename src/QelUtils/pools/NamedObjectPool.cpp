/*
 * Keeps a stack of inactive marked objects and hands them out from the top, cloning more when
 * fewer than two rest. The constructor, Grow and Put share Store as the way in: it deactivates,
 * names, stacks and reparents an object. The stack holds handles, so PruneDead runs before the top
 * is read, because a destroyed object leaves an empty handle behind.
 */
#include "QelUtils/pools/NamedObjectPool.h"

#include "QelUtils/TemplateAssets.h"
#include "QelUtils/pools/PoolObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>

namespace zeph {

NamedObjectPool::NamedObjectPool(std::string name, engine::GameObject* tpl, engine::GameObject* parentObject,
                                 int /*initialSize: a new pool always starts with one object*/,
                                 PoolGrowMode growMode) {
    if (!tpl) return;
    poolName_ = std::move(name);
    growMode_ = growMode;
    root_ = engine::GameObject::Create(poolName_ + "Pool", parentObject);
    engine::GameObject* first = engine::Instantiate(tpl);
    if (!first) return;
    auto* marker = first->GetComponent<PoolObject>();
    // Store takes a marker, so a template without one gets it here, on the first clone; the
    // template itself stays unchanged.
    if (!marker) marker = first->AddComponent<PoolObject>();
    marker->poolName = poolName_;
    Store(marker);
}

void NamedObjectPool::PruneDead() {
    std::erase_if(stack_, [](const engine::Handle<PoolObject>& h) { return !h; });
}

std::size_t NamedObjectPool::RestingCount() {
    PruneDead();
    return stack_.size();
}

void NamedObjectPool::Store(PoolObject* poolObject) {
    if (!poolObject || !poolObject->IsAlive()) return;
    engine::GameObject* obj = poolObject->gameObject();
    obj->SetActive(false);
    obj->SetName(poolName_);
    stack_.emplace_back(poolObject);
    poolObject->isPooled = true;
    obj->transform()->SetParent(root_ ? root_->transform() : nullptr, false);
}

void NamedObjectPool::Grow(int count) {
    for (int i = 0; i < count; ++i) {
        PruneDead();
        if (stack_.empty()) return;
        // A stored clone becomes the new top and so the template of the next round.
        engine::GameObject* clone = engine::Instantiate(stack_.back()->gameObject());
        if (!clone) return;
        Store(clone->GetComponent<PoolObject>());
    }
}

engine::GameObject* NamedObjectPool::Get(bool activate) {
    PruneDead();
    // The last resting object is never handed out: further clones are made from it.
    if (stack_.size() < 2) {
        switch (growMode_) {
            case PoolGrowMode::INCREMENT:
                Grow(1);
                break;
            case PoolGrowMode::DOUBLE: {
                // Counts resting and handed-out objects together: with 1 resting and 3 in use, n
                // is 4, Grow brings the stack to 5 and one of them goes out. The clamp keeps a
                // negative count from shrinking the growth.
                const int n = static_cast<int>(stack_.size()) + std::max(inUse_, 0);
                if (n == 0) return nullptr;
                Grow(n);
                break;
            }
            default:
                return nullptr;
        }
    }
    if (stack_.empty()) return nullptr;
    PoolObject* marker = stack_.back().Get();
    stack_.pop_back();
    ++inUse_;
    // Cleared so that a later Put stores the object again instead of skipping it.
    marker->isPooled = false;
    if (activate) marker->gameObject()->SetActive(true);
    return marker->gameObject();
}

void NamedObjectPool::Put(PoolObject* poolObject) {
    if (!poolObject) return;
    if (poolObject->poolName != poolName_) {
        engine::log::Error("Trying to add object to incorrect pool {} {}", poolObject->poolName, poolName_);
        return;
    }
    --inUse_;
    if (!poolObject->isPooled) Store(poolObject);
}

}  // namespace zeph
