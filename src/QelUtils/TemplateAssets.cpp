/*
 * Builds each template once under an inactive, scene-surviving holder and returns that same object
 * on later loads.
 */
#include "QelUtils/TemplateAssets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

#include <map>
#include <string>

namespace zeph {

namespace {

struct Cache {
    engine::Handle<engine::GameObject> holder;
    std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> loaded;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

engine::GameObject* TemplateAssets::Load(std::string_view path) {
    if (!engine::Templates::Has(path)) return nullptr;
    Cache& cache = TheCache();
    // An entry whose object is gone fails the handle test and is built again below, replacing the
    // old handle.
    if (const auto it = cache.loaded.find(path); it != cache.loaded.end() && it->second)
        return it->second.Get();
    // The world may have been reset since the last load; then everything is built again.
    if (!cache.holder) {
        cache.loaded.clear();
        auto* holder = engine::GameObject::Create("[TemplateAssets]");
        // Deactivated before anything is built beneath it, so the templates never become active in
        // the hierarchy.
        holder->SetActive(false);
        engine::KeepAcrossScenes(holder);
        cache.holder = holder;
    }
    engine::GameObject* built = engine::Templates::Instantiate(path, cache.holder->transform());
    // A failed build is not stored, so the next load tries again.
    if (built) cache.loaded.insert_or_assign(std::string(path), engine::Handle<engine::GameObject>(built));
    return built;
}

}  // namespace zeph
