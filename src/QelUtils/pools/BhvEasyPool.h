#pragma once
// BhvEasyPool: the stack pool of one template. A component on a pool object that keeps idle clones of
// its template as inactive children and hands them out and takes them back; the pool registries
// (EasyPoolMgr, EasyPoolGroup) and the game's effects, tips and balls reuse objects through it. It lives
// beside the registries because they are built on it.
//
// Clones are named after the template; `Get` strips every "(Clone)", so a handed-out object bears its
// template's name and callers use that name as a pool key.
//
// The start fill runs once, the first time the pool's object is active (its Awake). A pool that has no
// template then (no cloneObject and no child) tries again at its Start, so a builder may add the
// component first and the template child after it. To set cloneObject and initCacheSize from code, make
// the pool's object inactive first, or call Init.

#include "QelUtils/pools/IPoolRecycle.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace zeph {

class BhvEasyPool : public engine::ComponentT<BhvEasyPool> {
  public:
    using IPoolRecycle = zeph::IPoolRecycle;

    BhvEasyPool() = default;
    // A copy starts without idle clones of its own: the source's clones are the source's children.
    BhvEasyPool(const BhvEasyPool& other);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // An idle clone (the most recently returned) or a new one: active, under the pool, with the
    // template's scale, world rotation and world position and its name.
    engine::GameObject* Get();
    // Null is ignored. An object already idle is re-parented and hidden but not stacked twice.
    void Put(engine::GameObject* obj);
    // Takes "(Clone)" out of a pooled object's name, wherever it stands; names without it are not copied.
    static void StripClone(engine::GameObject* obj);
    // Puts every active direct child of the pool.
    void PutAll();
    // Forgets the idle clones and destroys every child except the template (at the end of the frame).
    void ClearAll();
    // Sets the pool up from code: the template (null: the first child, deactivated) and `initCacheSize`
    // clones, made whatever the child count.
    void Init(engine::GameObject* cloneObject, int initCacheSize = 5);

    [[nodiscard]] std::size_t IdleCount();

    engine::Handle<engine::GameObject> cloneObject;
    // Direct children of the pool as counted at the end of the last Put; the registries' limit reads it.
    int cacheCount = 0;
    int initCacheSize = 5;

  private:
    bool TryStartFill(bool last);
    engine::GameObject* MakeClone();
    void PruneDead();

    std::vector<engine::Handle<engine::GameObject>> stack_;
    bool filled_ = false;
    int templateChildIndex_ = -1;
};

}  // namespace zeph
