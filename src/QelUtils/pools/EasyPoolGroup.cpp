/*
 * Maps template names to pools and creates each pool on its first request. Get goes through
 * GetPool, which falls back to CreatePool, and that asks the loader or TemplateAssets for the
 * template. The map holds handles, so an entry can outlive its pool; both lookups test the handle
 * and a dead entry is replaced.
 */
#include "QelUtils/pools/EasyPoolGroup.h"

#include "QelUtils/TemplateAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace zeph {

EasyPoolGroup::EasyPoolGroup(engine::Transform* root, std::string folder)
    : folder_(std::move(folder)), root_(root) {}

EasyPoolGroup::EasyPoolGroup(engine::Transform* root, PoolAssetLoader loader)
    : loader_(std::move(loader)), root_(root) {}

BhvEasyPool* EasyPoolGroup::GetPool(const std::string& name) {
    const auto it = pools_.find(name);
    if (it != pools_.end() && it->second) return it->second.Get();
    return CreatePool(name, 3);
}

engine::GameObject* EasyPoolGroup::Get(const std::string& name, int limit) {
    BhvEasyPool* pool = GetPool(name);
    if (!pool) return nullptr;
    // With limit 3 and cacheCount 3, an empty stack still yields a new clone; once a Put has
    // raised cacheCount to 4, an empty stack yields null.
    if (limit != 0 && pool->IdleCount() == 0 && limit < pool->cacheCount) return nullptr;
    return pool->Get();
}

BhvEasyPool* EasyPoolGroup::CreatePool(const std::string& name, int cacheSize) {
    if (const auto it = pools_.find(name); it != pools_.end()) {
        if (it->second) {
            engine::log::Info(name + " 对象池已生成，请勿重复创建");
            // The existing pool keeps its size; `cacheSize` is ignored here.
            return it->second.Get();
        }
        // Its object was destroyed with the scene: make it again.
        pools_.erase(it);
    }
    const std::string path = folder_ + "/" + name;
    engine::GameObject* tpl = loader_ ? loader_(name) : TemplateAssets::Load(path);
    if (!tpl) {
        engine::log::Warn(name + " 对象池创建失败，不存在路径:" + path);
        return nullptr;
    }
    // Made inactive so that the pool's first-activation fill sees the template and the size.
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    go->transform()->SetParent(root_.Get(), true);
    auto* pool = go->AddComponent<BhvEasyPool>();
    pool->cloneObject = tpl;
    pool->initCacheSize = cacheSize;
    // Registered before activation, so a hook that asks for this name during the fill finds this
    // pool and does not create a second.
    pools_.insert_or_assign(name, engine::Handle<BhvEasyPool>(pool));
    go->SetActive(true);
    return pool;
}

}  // namespace zeph
