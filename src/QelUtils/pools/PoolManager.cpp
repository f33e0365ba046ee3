/*
 * Maps names to pools and routes objects to and from them. InitPool makes a pool under the
 * manager's own object, GetFromPool looks one up by name, and PutToPool finds the way back through
 * the name stored in the object's marker, so renaming the object itself does not matter.
 */
#include "QelUtils/pools/PoolManager.h"

#include "QelUtils/TemplateAssets.h"
#include "QelUtils/pools/NamedObjectPool.h"
#include "QelUtils/pools/PoolObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace zeph {

PoolManager& PoolManager::Instance() {
    static engine::Handle<PoolManager> instance;
    // The handle turns empty when the manager is destroyed, so the next call builds a new one,
    // with no pools.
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
    // The first pool made under a name wins: the size and grow mode of later calls are ignored.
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
    // The key is the template's name, so a second template of the same name gets no pool of its
    // own.
    if (pools.contains(name)) return;
    pools.emplace(name, std::make_unique<NamedObjectPool>(name, tpl, gameObject(), initialSize, growMode));
}

NamedObjectPool* PoolManager::FindPool(std::string_view name) const {
    const auto it = pools.find(name);
    return it == pools.end() ? nullptr : it->second.get();
}

engine::GameObject* PoolManager::GetFromPool(const std::string& name, bool activate, int initialSize) {
    // The size acts only as a switch here: 5 still gives a pool with one object, which Get grows
    // by one before handing one out. With 0, a missing pool gives null.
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
