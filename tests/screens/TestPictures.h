#pragma once
// A plain picture of a given size for the tests that put images into the caches the windows read.

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <memory>

namespace zeph::testing {

// A white `w` x `h` sprite named `name` (the caches name a downloaded picture after its address).
inline std::shared_ptr<const engine::Sprite> Picture(const char* name, float w, float h) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->texture =
        engine::Texture::Create(static_cast<int>(w), static_cast<int>(h), engine::Colour::White(), name);
    sprite->rect = {0, 0, w, h};
    return sprite;
}

}  // namespace zeph::testing
