#pragma once
// Marks an object of a NamedObjectPool.

#include "engine/core/Component.h"

#include <string>

namespace zeph {

class PoolObject : public engine::ComponentT<PoolObject> {
  public:
    std::string poolName;
    bool isPooled = false;
};

}  // namespace zeph
