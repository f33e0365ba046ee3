#pragma once
// PoolManager: a registry, made on first use and kept across scene loads, of NamedObjectPool pools keyed
// by template path (or template name). Its object sits far out of view so that resting objects never
// show.

#include "QelUtils/pools/NamedObjectPool.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

class PoolManager : public engine::ComponentT<PoolManager> {
  public:
    PoolManager() = default;
    // A copy is a manager without pools: pools belong to the object they were made under.
    PoolManager(const PoolManager& other) : ComponentT(other) {}

    static PoolManager& Instance();

    // Nothing when the pool exists; a template path that does not resolve is logged.
    void InitPool(const std::string& name, int initialSize, PoolGrowMode growMode = PoolGrowMode::DOUBLE);
    void InitPool(engine::GameObject* tpl, int initialSize, PoolGrowMode growMode = PoolGrowMode::DOUBLE);
    // With initialSize > 0 a missing pool is first made (growing by one).
    engine::GameObject* GetFromPool(const std::string& name, bool activate = true, int initialSize = 0);
    // Objects that are not of a registered pool are ignored: neither returned nor destroyed.
    void PutToPool(engine::GameObject* obj);
    void PutToPool(engine::Transform* t);

    [[nodiscard]] NamedObjectPool* FindPool(std::string_view name) const;

  private:
    std::map<std::string, std::unique_ptr<NamedObjectPool>, std::less<>> pools;
};

}  // namespace zeph
