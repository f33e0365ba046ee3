#pragma once
// A sprite: a rectangle of a texture with a pivot, a pixels-per-unit scale and optional 9-slice borders.
// Sprite renderers and UI images draw from it; atlases hand out copies of their sprites.

#include "engine/render/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace zeph::engine {

// 9-slice borders in texture pixels; all zero means the sprite is not sliced.
struct SpriteBorder {
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
    [[nodiscard]] bool Any() const { return left > 0.0f || bottom > 0.0f || right > 0.0f || top > 0.0f; }
};

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;               // in texture pixels; x, y is the top-left corner as the image rows run
    Vec2 pivot{0.5f, 0.5f};  // 0..1 over the rect, (0, 0) at its bottom-left
    float pixelsPerUnit = 100.0f;
    SpriteBorder border;

    [[nodiscard]] bool Valid() const { return texture != nullptr && rect.w > 0.0f && rect.h > 0.0f; }
    // Size in world units.
    [[nodiscard]] Vec2 Size() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    // The rect in texture coordinates (0..1, v down), for building geometry.
    [[nodiscard]] Rect UvRect() const {
        if (!texture) return {};
        const auto tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
        return {rect.x / tw, rect.y / th, rect.w / tw, rect.h / th};
    }
};

}  // namespace zeph::engine
