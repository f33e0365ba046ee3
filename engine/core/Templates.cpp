/*
 * Keeps a process-wide table of named builder functions and runs one on demand, then checks that
 * the root it returned is alive and sits under the requested parent.
 */
#include "engine/core/Templates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/internal/World.h"

#include <map>

namespace zeph::engine {
namespace {

std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}

}  // namespace

void Templates::Register(std::string name, Builder builder) {
    Registry()[std::move(name)] = std::move(builder);
}

bool Templates::Has(std::string_view name) {
    return Registry().contains(name);
}

GameObject* Templates::Instantiate(std::string_view name, Transform* parent) {
    const auto it = Registry().find(name);
    if (it == Registry().end() || !it->second) {
        log::Warn("Templates: no template named '{}'", name);
        return nullptr;
    }
    detail::World::PassScope scope;
    const Builder builder = it->second;  // a builder may register templates itself
    GameObject* root = builder(parent);
    if (!root || !root->IsAlive()) return nullptr;
    // A builder may ignore `parent`; its root is then moved with its local values unchanged, so a
    // local position of (1, 0, 0) is read relative to the new parent.
    if (parent && root->transform()->Parent() != parent) root->transform()->SetParent(parent, false);
    return root;
}

}  // namespace zeph::engine
