#pragma once
// PoolManager: a registry, made on first use and kept across scene loads, of NamedObjectPool pools keyed
// by template path (or template name). Its object sits far out of view so that resting objects never
// show. NamedObjectPool: one pool of objects marked with PoolObject, growing by its PoolGrowMode; its
// top resting object is also the template of further clones, so one always stays behind.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

enum class PoolGrowMode { INCREMENT = 0, DOUBLE = 1 };

// Marks an object of a NamedObjectPool.
class PoolObject : public engine::ComponentT<PoolObject> {
  public:
    std::string poolName;
    bool isPooled = false;
};

class NamedObjectPool {
  public:
    // With a null template the pool stays empty and unnamed. A new pool holds exactly one resting object.
    NamedObjectPool(std::string name, engine::GameObject* tpl, engine::GameObject* parentObject,
                    int initialSize, PoolGrowMode growMode);

    // Null when the pool cannot grow (a mode other than the two, or nothing to grow from).
    engine::GameObject* Get(bool activate);
    // An object of another pool is refused with a log line and keeps its state.
    void Put(PoolObject* poolObject);
    void Store(PoolObject* poolObject);
    void Grow(int count);

    [[nodiscard]] const std::string& Name() const { return poolName_; }
    [[nodiscard]] int InUse() const { return inUse_; }
    [[nodiscard]] std::size_t RestingCount();
    [[nodiscard]] engine::GameObject* Root() const { return root_.Get(); }

  private:
    void PruneDead();

    std::vector<engine::Handle<PoolObject>> stack_;
    engine::Handle<engine::GameObject> root_;
    PoolGrowMode growMode_ = PoolGrowMode::DOUBLE;
    std::string poolName_;
    int inUse_ = 0;
};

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
