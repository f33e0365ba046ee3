#pragma once
// The per-language asset records the localised asset components search in order (the first record of
// a language wins): a sprite (I18NImage, I18NSprite), a frame list (I18NFrameIndex), a clip
// (I18NAudioSource). A record without an asset sets none.

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "i18n/GameLanguage.h"

#include <memory>
#include <vector>

namespace zeph {

struct I18NSprites {
    GameLanguage language = GameLanguage::EN;
    std::shared_ptr<const engine::Sprite> image;
};

struct I18NFrames {
    GameLanguage language = GameLanguage::EN;
    std::vector<std::shared_ptr<const engine::Sprite>> image;
};

struct I18NSounds {
    GameLanguage language = GameLanguage::EN;
    engine::AudioClip clip;
};

}  // namespace zeph
