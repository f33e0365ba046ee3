#pragma once
// SpriteData: the images kept for one country: its flag and the logos of its payment providers (each
// logo named after the address it came from, so a logo is never listed twice).

#include "engine/render/Sprite.h"
#include "online/records/PublicResponseData.h"

#include <memory>
#include <vector>

namespace zeph {

struct SpriteData {
    Text countryName;
    std::shared_ptr<const engine::Sprite> sprite;
    std::vector<std::shared_ptr<const engine::Sprite>> spritePay;
};

}  // namespace zeph
