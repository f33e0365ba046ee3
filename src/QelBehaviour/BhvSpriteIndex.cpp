/*
 * Puts the chosen array entry on the sprite renderer, at Awake and whenever the index is written.
 */
#include "QelBehaviour/BhvSpriteIndex.h"

#include <algorithm>

namespace zeph {

void BhvSpriteIndex::Awake() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    UpdateFromIndex(_index);
}

void BhvSpriteIndex::index(int value) {
    // Kept at 0 for an empty array, as clamp needs an upper bound no lower than its lower one.
    // With three sprites, 7 becomes 2.
    const int last = std::max(static_cast<int>(sprites.size()) - 1, 0);
    value = std::clamp(value, 0, last);
    UpdateFromIndex(value);
    _index = value;
}

void BhvSpriteIndex::UpdateFromIndex(int value) {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    // An empty array leaves the renderer's present sprite alone, whereas an empty entry clears it
    // below.
    if (!renderer || sprites.empty()) return;
    if (value >= 0 && value < static_cast<int>(sprites.size()) && sprites[static_cast<std::size_t>(value)]) {
        renderer->sprite = sprites[static_cast<std::size_t>(value)];
    } else {
        renderer->sprite.reset();
    }
}

}  // namespace zeph
