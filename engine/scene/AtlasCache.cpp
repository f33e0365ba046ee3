/*
 * Pairs a .png with a .json of the same asset path, builds a SpriteAtlas from them and keeps it in
 * one map shared by all the calls here. GetSprite goes through Load, so asking for a sprite may
 * read files.
 */
#include "engine/scene/AtlasCache.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

#include <map>
#include <string>

namespace zeph::engine {
namespace {

// std::less<> lets the map be searched by string_view without building a string.
std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const SpriteAtlas> AtlasCache::Load(std::string_view path) {
    auto& cache = Cache();
    if (const auto it = cache.find(path); it != cache.end()) return it->second;
    const auto png = Resources::Find(path, {".png"});
    const auto json = Resources::Find(path, {".json"});
    if (!png || !json) {
        log::Warn("AtlasCache: no atlas '{}' under '{}' (needs {}.png and {}.json)", path,
                  Resources::Root().string(), path, path);
        return nullptr;
    }
    // An unreadable image or frame list has logged its own line inside SpriteAtlas::Load.
    auto atlas = std::make_shared<const SpriteAtlas>(SpriteAtlas::Load(png->string(), json->string()));
    // Nothing is cached on failure, so the next call tries the files again.
    if (!atlas->GetTexture()) return nullptr;
    cache.emplace(std::string(path), atlas);
    return atlas;
}

std::optional<Sprite> AtlasCache::GetSprite(std::string_view path, std::string_view name) {
    const auto atlas = Load(path);
    if (!atlas) return std::nullopt;
    return atlas->GetSprite(name);
}

void AtlasCache::Unload(std::string_view path) {
    auto& cache = Cache();
    // Drops only the cache's reference; an atlas held elsewhere lives on, and the next Load builds
    // a new one.
    if (const auto it = cache.find(path); it != cache.end()) cache.erase(it);
}

void AtlasCache::UnloadAll() {
    Cache().clear();
}

std::size_t AtlasCache::Count() {
    return Cache().size();
}

}  // namespace zeph::engine
