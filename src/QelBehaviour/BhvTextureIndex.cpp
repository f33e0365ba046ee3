/*
 * Stores a clamped index and swaps the texture inside the sprite that the renderer already shows.
 */
#include "QelBehaviour/BhvTextureIndex.h"

#include "engine/scene/SpriteRenderer.h"

#include <algorithm>

namespace zeph {

void BhvTextureIndex::index(int value) {
    const int last = std::max(static_cast<int>(textures.size()) - 1, 0);
    _index = std::clamp(value, 0, last);
    ChangeTexture();
}

void BhvTextureIndex::ChangeTexture() {
    if (textures.empty()) return;
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    const auto& texture = textures[static_cast<std::size_t>(_index)];
    // The texture is a field of the sprite, so without a sprite there is nowhere to put it; an
    // empty entry leaves the old texture showing.
    if (!renderer || !texture || !renderer->sprite) return;
    renderer->sprite->texture = texture;
}

}  // namespace zeph
