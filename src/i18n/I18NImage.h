#pragma once
// I18NImage: shows the sprite of the current language on the UI image of its object (or its default
// when no record names the language), sized by sizeMode. Without records it never touches the image.

#include "engine/core/Handle.h"
#include "engine/ui/graphics/Image.h"
#include "i18n/I18NComponent.h"
#include "i18n/I18NSprites.h"

#include <memory>
#include <vector>

namespace zeph {

enum class I18NImageSizeMode { NONE = 0, NATIVE_SIZE = 1, KEEP_HEIGHT = 2, KEEP_WIDTH = 3 };

class I18NImage : public I18NComponent<I18NImage> {
  public:
    I18NImageSizeMode sizeMode = I18NImageSizeMode::NATIVE_SIZE;
    std::shared_ptr<const engine::Sprite> _defaultImage;  // none: the image's sprite at set-up
    std::vector<I18NSprites> _images;

    void Refresh(GameLanguage lang);
    void HandleLanguageChanged(GameLanguage lang) { Refresh(lang); }

  private:
    friend class I18NComponent<I18NImage>;
    bool Setup();
    bool Rebind();
    void RefreshCurrent() { Refresh(I18N::Instance().gameLang()); }
    void Teardown() {}

    engine::Handle<engine::Image> image_;
};

}  // namespace zeph
