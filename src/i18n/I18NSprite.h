#pragma once
// I18NSprite: shows the sprite of the current language on the sprite renderer of its object, or its
// default when no record names the language. Without records it never touches the renderer.

#include "engine/core/Handle.h"
#include "engine/scene/SpriteRenderer.h"
#include "i18n/I18NComponent.h"
#include "i18n/I18NSprites.h"

#include <memory>
#include <vector>

namespace zeph {

class I18NSprite : public I18NComponent<I18NSprite> {
  public:
    std::shared_ptr<const engine::Sprite> _defaultSprite;  // none: the renderer's sprite at set-up
    std::vector<I18NSprites> _sprites;

    void Refresh(GameLanguage lang);
    void HandleLanguageChanged(GameLanguage lang) { Refresh(lang); }

  private:
    friend class I18NComponent<I18NSprite>;
    bool Setup();
    bool Rebind();
    void RefreshCurrent() { Refresh(I18N::Instance().gameLang()); }
    void Teardown() {}

    engine::Handle<engine::SpriteRenderer> renderer_;
};

}  // namespace zeph
