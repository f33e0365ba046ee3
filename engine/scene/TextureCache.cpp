/*
 * Maps each path, exactly as passed, to a shared texture, so two spellings of one file are cached
 * separately. Load fills the map on a miss, and the unload calls drop only the map's own
 * references.
 */
#include "engine/scene/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

#include <map>
#include <string>

namespace zeph::engine {
namespace {

// The transparent comparator lets find take a string_view without building a string.
std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<Texture> TextureCache::Load(std::string_view path) {
    auto& cache = Cache();
    if (const auto it = cache.find(path); it != cache.end()) return it->second;
    const auto file = Resources::Find(path, {".png"});
    if (!file) {
        log::Warn("TextureCache: no texture '{}' under '{}'", path, Resources::Root().string());
        return nullptr;
    }
    // Texture::Load logs its own line when the file is not an image.
    std::shared_ptr<Texture> texture = Texture::Load(file->string());
    // Failures are not stored, so loading a missing path again searches and logs again, and a file
    // added later is found.
    if (texture) cache.emplace(std::string(path), texture);
    return texture;
}

void TextureCache::Unload(std::string_view path) {
    auto& cache = Cache();
    if (const auto it = cache.find(path); it != cache.end()) cache.erase(it);
}

void TextureCache::UnloadAll() {
    Cache().clear();
}

std::size_t TextureCache::Count() {
    return Cache().size();
}

}  // namespace zeph::engine
