#include "QelUtils/pools/PoolManager.h"
#include "QelUtils/pools/NamedObjectPool.h"
#include "QelUtils/pools/PoolObject.h"

#include "QelUtils/TemplateAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>

namespace zeph {

// ---- NamedObjectPool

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

// ---- PoolManager

PoolManager& PoolManager::Instance() {
    static engine::Handle<PoolManager> instance;
    if (!instance) {
        auto* go = engine::GameObject::Create("[PoolManager]");
        // Everything parented under it stays far out of view.
        go->transform()->SetLocalPosition({9999999.0f, 9999999.0f, 9999999.0f});
        engine::KeepAcrossScenes(go);
        instance = go->AddComponent<PoolManager>();
    }
    return *instance;
}

void PoolManager::InitPool(const std::string& name, int initialSize, PoolGrowMode growMode) {
    if (pools.contains(name)) return;
    engine::GameObject* tpl = TemplateAssets::Load(name);
    if (!tpl) {
        engine::log::Error("[PourManager] Invalide prefab name for pooling :" + name);
        return;
    }
    pools.emplace(name, std::make_unique<NamedObjectPool>(name, tpl, gameObject(), initialSize, growMode));
}

void PoolManager::InitPool(engine::GameObject* tpl, int initialSize, PoolGrowMode growMode) {
    if (!tpl || !tpl->IsAlive()) {
        engine::log::Error("[PourManager] Invalide prefab name for pooling :");
        return;
    }
    const std::string name = tpl->Name();
    if (pools.contains(name)) return;
    pools.emplace(name, std::make_unique<NamedObjectPool>(name, tpl, gameObject(), initialSize, growMode));
}

NamedObjectPool* PoolManager::FindPool(std::string_view name) const {
    const auto it = pools.find(name);
    return it == pools.end() ? nullptr : it->second.get();
}

engine::GameObject* PoolManager::GetFromPool(const std::string& name, bool activate, int initialSize) {
    if (initialSize > 0 && !FindPool(name)) InitPool(name, initialSize, PoolGrowMode::INCREMENT);
    NamedObjectPool* pool = FindPool(name);
    return pool ? pool->Get(activate) : nullptr;
}

void PoolManager::PutToPool(engine::GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    auto* marker = obj->GetComponent<PoolObject>();
    if (!marker) return;
    if (NamedObjectPool* pool = FindPool(marker->poolName)) pool->Put(marker);
}

void PoolManager::PutToPool(engine::Transform* t) {
    if (t) PutToPool(t->gameObject());
}

}  // namespace zeph
