#include "QelUtils/pools/IPoolRecycle.h"

#include "engine/core/GameObject.h"

namespace zeph {

IPoolRecycle* IPoolRecycle::Find(const engine::GameObject* obj) {
    if (!obj) return nullptr;
    for (int i = 0; i < obj->ComponentCount(); ++i) {
        if (auto* hooks = dynamic_cast<IPoolRecycle*>(obj->GetComponentAt(i))) return hooks;
    }
    return nullptr;
}

}  // namespace zeph
