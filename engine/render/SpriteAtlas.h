#pragma once
// A sprite atlas: one PNG and a JSON frame list naming the sprites in it. The resource module loads atlases
// by path; sprites are found by name. The frame list reads
//   {"pixelsPerUnit": 100,                       (optional, default 100)
//    "frames": [{"name": "coin", "x": 0, "y": 0, "w": 64, "h": 64,
//                "pivot": [0.5, 0.5],             (optional, default centre; (0, 0) is bottom-left)
//                "border": [l, b, r, t]}]}        (optional 9-slice borders, pixels)
// with x, y the frame's top-left corner in the image. A malformed list logs one line and gives an empty
// atlas.

#include "engine/render/Sprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::engine {

class SpriteAtlas {
  public:
    SpriteAtlas() = default;

    [[nodiscard]] static SpriteAtlas Load(const std::string& pngPath, const std::string& jsonPath);
    [[nodiscard]] static SpriteAtlas FromJson(std::shared_ptr<Texture> texture, std::string_view json,
                                              std::string_view sourceName);

    // A copy of the named sprite; nullopt and one log line when the atlas has none by that name.
    [[nodiscard]] std::optional<Sprite> GetSprite(std::string_view name) const;
    [[nodiscard]] bool Has(std::string_view name) const;
    [[nodiscard]] std::size_t SpriteCount() const { return sprites_.size(); }
    // Copies of every sprite, in the frame list's order.
    [[nodiscard]] std::vector<Sprite> GetSprites() const { return sprites_; }
    [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    [[nodiscard]] const std::string& Name() const { return name_; }

  private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    std::vector<Sprite> sprites_;
};

}  // namespace zeph::engine
