#pragma once
// Sprite atlases by asset path ("art/ui" reads assets/art/ui.png and assets/art/ui.json), loaded once and
// shared. Sprites handed out are copies holding their own texture reference, so unloading an atlas never
// breaks a renderer that uses one of its sprites. Main thread only.

#include "engine/render/SpriteAtlas.h"

#include <memory>
#include <optional>
#include <string_view>

namespace zeph::engine {

class AtlasCache {
  public:
    // The cached atlas, or the files read now; null and one log line when either file is missing or the
    // image cannot be read.
    [[nodiscard]] static std::shared_ptr<const SpriteAtlas> Load(std::string_view path);
    // The named sprite of the atlas at `path`; nullopt and one log line when either is missing.
    [[nodiscard]] static std::optional<Sprite> GetSprite(std::string_view path, std::string_view name);
    static void Unload(std::string_view path);
    static void UnloadAll();
    [[nodiscard]] static std::size_t Count();
};

}  // namespace zeph::engine
