/*
 * Walks an object's own components in index order and returns the first that casts to the pool
 * hooks.
 */
#include "QelUtils/pools/IPoolRecycle.h"

#include "engine/core/GameObject.h"

namespace zeph {

IPoolRecycle* IPoolRecycle::Find(const engine::GameObject* obj) {
    if (!obj) return nullptr;
    for (int i = 0; i < obj->ComponentCount(); ++i) {
        if (auto* hooks = obj->GetComponentAt(i)->As<IPoolRecycle>()) return hooks;
    }
    return nullptr;
}

}  // namespace zeph
