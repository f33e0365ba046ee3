#pragma once
// One pool of objects marked with PoolObject, growing by its PoolGrowMode; its top resting object is
// also the template of further clones, so one always stays behind.

#include "QelUtils/pools/PoolObject.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace zeph {

enum class PoolGrowMode { INCREMENT = 0, DOUBLE = 1 };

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

}  // namespace zeph
