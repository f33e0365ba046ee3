#pragma once
// EasyPoolMgr: the scene's registry of stack pools by name. Every direct child of its object that
// carries a BhvEasyPool is registered under the child's name when the component is created, so effects
// and tips are taken and returned by name. One per scene, reached through I().
//
// The registration reads the children present when the component wakes: a builder adds it after the
// pool children, or calls init() again once they exist.

#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <map>
#include <string>
#include <string_view>

namespace zeph {

class EasyPoolMgr : public engine::ComponentT<EasyPoolMgr> {
  public:
    // The latest created registry while it lives, else null.
    [[nodiscard]] static EasyPoolMgr* I();

    void Awake() override;
    // Registers the child pools again from scratch. A second child of a name already registered is
    // logged and skipped; the first keeps the name and the later children are still registered.
    void init();

    // The named pool's Get(), or null when no pool has that name.
    engine::GameObject* GetTarget(std::string_view name);
    // The named pool's Put(obj); without such a pool the object is destroyed.
    void PutTarget(std::string_view name, engine::GameObject* obj);
    // Returns every child of `parent` to the named pool, or destroys them all when there is none.
    void PutAll(std::string_view name, engine::Transform* parent);

    [[nodiscard]] BhvEasyPool* GetPool(std::string_view name) const;
    [[nodiscard]] std::size_t PoolCount() const { return poolsByName.size(); }

  private:
    std::map<std::string, engine::Handle<BhvEasyPool>, std::less<>> poolsByName;
};

}  // namespace zeph
