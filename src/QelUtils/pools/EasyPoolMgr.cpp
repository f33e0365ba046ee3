/*
 * Finds the scene's pools by child name and forwards takes and returns to them. Awake makes the
 * component the current registry and calls init, which scans the direct children once; the other
 * methods then work from that map. Names are read at the scan, so a child renamed or added later
 * is not seen until init runs again.
 */
#include "QelUtils/pools/EasyPoolMgr.h"

#include "QelUtils/TranformExtend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace zeph {

namespace {

// A handle and not a raw pointer, so I() gives null once the registry is destroyed, with no
// OnDestroy needed.
engine::Handle<EasyPoolMgr>& Current() {
    static engine::Handle<EasyPoolMgr> current;
    return current;
}

}  // namespace

EasyPoolMgr* EasyPoolMgr::I() {
    return Current().Get();
}

void EasyPoolMgr::Awake() {
    // A registry that wakes later takes over from the earlier one.
    Current() = this;
    init();
}

void EasyPoolMgr::init() {
    poolsByName.clear();
    engine::Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        auto* pool = child->GetComponent<BhvEasyPool>();
        if (!pool) continue;
        // Stopping here would leave every later pool unreachable; skip only the duplicate.
        if (!poolsByName.try_emplace(child->Name(), pool).second) {
            engine::log::Error("EasyPoolMgr: duplicate pool name {} (child {}); the first one is kept",
                               child->Name(), i);
        }
    }
}

// A pool destroyed since the scan gives null just like an unknown name, so PutTarget and PutAll
// then destroy what they are given.
BhvEasyPool* EasyPoolMgr::GetPool(std::string_view name) const {
    const auto it = poolsByName.find(name);
    return it == poolsByName.end() ? nullptr : it->second.Get();
}

engine::GameObject* EasyPoolMgr::GetTarget(std::string_view name) {
    BhvEasyPool* pool = GetPool(name);
    return pool ? pool->Get() : nullptr;
}

void EasyPoolMgr::PutTarget(std::string_view name, engine::GameObject* obj) {
    if (BhvEasyPool* pool = GetPool(name)) {
        pool->Put(obj);
    } else {
        engine::Destroy(obj);
    }
}

void EasyPoolMgr::PutAll(std::string_view name, engine::Transform* parent) {
    if (!parent) return;
    BhvEasyPool* pool = GetPool(name);
    if (!pool) {
        TranformExtend::DestroyChildren(parent);
        return;
    }
    // This case must be caught before the loop below, which ends only when `parent` has no
    // children left.
    if (parent == pool->transform()) {
        // Putting the pool's own children would never empty it.
        engine::log::Warn("EasyPoolMgr.PutAll: {} is the pool's own object", name);
        return;
    }
    // Each put moves the first child under the pool.
    while (parent->ChildCount() > 0) pool->Put(parent->GetChild(0)->gameObject());
}

}  // namespace zeph
