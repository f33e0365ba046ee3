#include "QelBehaviour/BhvEasyPoolExt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

#include <string>
#include <string_view>

namespace zeph {

engine::RoutineHandle BhvEasyPoolExt::Put(BhvEasyPool& pool, engine::GameObject* obj, float time) {
    return pool.StartCoroutine(PutDelay(pool, obj, time));
}

engine::Routine BhvEasyPoolExt::PutDelay(BhvEasyPool& pool, engine::GameObject* obj, float time) {
    // The object may die while the routine waits; the pool cannot (the routine dies with it).
    const engine::Handle<engine::GameObject> target(obj);
    BhvEasyPool* owner = &pool;
    co_await engine::WaitSeconds{time};
    if (engine::GameObject* alive = target.Get()) owner->Put(alive);
}

void BhvEasyPoolExt::FillChild(BhvEasyPool& pool, engine::Transform* layout, int maxCount) {
    if (!layout) {
        engine::log::Error(
            "BhvEasyPool {}: FillChild needs a layout to fill; set a template object for the layout",
            pool.gameObject()->Name());
        return;
    }
    const int missing = maxCount - layout->ChildCount();
    if (missing > 0) {
        for (int i = 0; i < missing; ++i) {
            engine::GameObject* obj = pool.Get();
            if (!obj) return;  // the pool has nothing to clone and has said so
            BhvEasyPool::StripClone(obj);
            obj->transform()->SetParent(layout, false);
        }
        return;
    }
    // Walk by index and look at the same index again after each removal: the first maxCount stay.
    for (int i = 0; i < layout->ChildCount();) {
        if (i < maxCount) {
            ++i;
            continue;
        }
        engine::GameObject* child = layout->GetChild(i)->gameObject();
        child->SetActive(false);
        child->transform()->SetParent(nullptr, true);
        pool.Put(child);
    }
}

}  // namespace zeph
