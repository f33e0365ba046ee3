#pragma once
// Textures by asset path ("art/balls" reads assets/art/balls.png), loaded once and shared. Renderers keep
// their own reference, so unloading the cache never pulls a texture from under something drawing it.
// Main thread only.

#include "engine/render/Texture.h"

#include <memory>
#include <string_view>

namespace zeph::engine {

class TextureCache {
  public:
    // The cached texture, or the file read now; null and one log line when there is none.
    [[nodiscard]] static std::shared_ptr<Texture> Load(std::string_view path);
    // Forgets the cached textures (the next Load reads the file again).
    static void Unload(std::string_view path);
    static void UnloadAll();
    [[nodiscard]] static std::size_t Count();
};

}  // namespace zeph::engine
