/*
 * Setup finds the renderer and takes a default sprite, and Refresh then writes a language record's
 * image or that default into it.
 */
#include "i18n/I18NSprite.h"

namespace zeph {

bool I18NSprite::Setup() {
    if (!Rebind()) return false;
    // Copied because Refresh overwrites the renderer's own sprite; a default already set is kept.
    if (!_defaultSprite && renderer_->sprite)
        _defaultSprite = std::make_shared<engine::Sprite>(*renderer_->sprite);
    return true;
}

bool I18NSprite::Rebind() {
    renderer_ = GetComponent<engine::SpriteRenderer>();
    if (renderer_) return true;
    engine::log::Warn("{}: SpriteRenderer component was not found!", Describe("I18NSprite"));
    return false;
}

void I18NSprite::Refresh(GameLanguage lang) {
    engine::SpriteRenderer* renderer = renderer_.Get();
    if (_sprites.empty() || renderer == nullptr) return;
    const I18NSprites* record = FirstForLanguage(_sprites, lang);
    // A matching record without an image clears the sprite instead of falling back to the default.
    const std::shared_ptr<const engine::Sprite>& sprite = record != nullptr ? record->image : _defaultSprite;
    if (sprite)
        renderer->sprite = *sprite;
    else
        renderer->sprite.reset();
}

}  // namespace zeph
