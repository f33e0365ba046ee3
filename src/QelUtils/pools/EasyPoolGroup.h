#pragma once
// EasyPoolGroup: pools made on demand under a root, one per template name; the template comes from a
// loader or, without one, from the template path folder + "/" + name (TemplateAssets). The effect
// manager and the red-bag controller take their objects through it.

#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/Handle.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace zeph {

// Supplies a template by name, or null.
using PoolAssetLoader = std::function<engine::GameObject*(const std::string& name)>;

class EasyPoolGroup {
  public:
    explicit EasyPoolGroup(engine::Transform* root, std::string folder = "");
    EasyPoolGroup(engine::Transform* root, PoolAssetLoader loader);

    // The registered pool, else a new one of size 3.
    BhvEasyPool* GetPool(const std::string& name);
    // A clone from the named pool (made with size 3 when missing). With a limit other than 0 it gives
    // null when no clone rests and the limit is below the pool's cacheCount.
    engine::GameObject* Get(const std::string& name, int limit = 0);
    // An existing pool of that name is logged and returned; a missing template is logged and gives null
    // (and is tried again on the next request).
    BhvEasyPool* CreatePool(const std::string& name, int cacheSize = 3);

    [[nodiscard]] engine::Transform* Root() const { return root_.Get(); }

  private:
    PoolAssetLoader loader_;
    std::map<std::string, engine::Handle<BhvEasyPool>, std::less<>> pools_;
    std::string folder_;
    engine::Handle<engine::Transform> root_;
};

}  // namespace zeph
