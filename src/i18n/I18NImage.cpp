/*
 * Swaps the image's sprite by language and, if sizeMode asks for it, resizes the element to the
 * new sprite's proportions while one side keeps its length.
 */
#include "i18n/I18NImage.h"

#include "engine/ui/RectTransform.h"

namespace zeph {

bool I18NImage::Setup() {
    if (!Rebind()) return false;
    if (!_defaultImage) _defaultImage = image_->sprite;
    return true;
}

bool I18NImage::Rebind() {
    image_ = GetComponent<engine::Image>();
    if (image_) return true;
    engine::log::Warn("{}: Image component was not found!", Describe("I18NImage"));
    return false;
}

void I18NImage::Refresh(GameLanguage lang) {
    engine::Image* image = image_.Get();
    if (_images.empty() || image == nullptr) return;
    const I18NSprites* record = FirstForLanguage(_images, lang);
    image->sprite = record != nullptr ? record->image : _defaultImage;

    if (sizeMode == I18NImageSizeMode::NONE) return;
    engine::RectTransform* rt = image->rectTransform();
    // Without a sprite of some size there is no native size to keep a side of: the size stays.
    if (rt == nullptr || !image->sprite || !image->sprite->Valid()) return;
    // Must be read before SetNativeSize, which replaces the size whose side is to be kept.
    const engine::UiRect before = rt->rect();
    image->SetNativeSize();
    const float w0 = image->sprite->rect.w, h0 = image->sprite->rect.h;
    using Axis = engine::RectTransform::Axis;
    if (sizeMode == I18NImageSizeMode::KEEP_HEIGHT) {
        // A 200 by 100 sprite in an element 50 high becomes 50 / 100 * 200 = 100 wide.
        rt->SetSizeWithCurrentAnchors(Axis::Horizontal, before.height / h0 * w0);
        rt->SetSizeWithCurrentAnchors(Axis::Vertical, before.height);
    } else if (sizeMode == I18NImageSizeMode::KEEP_WIDTH) {
        rt->SetSizeWithCurrentAnchors(Axis::Horizontal, before.width);
        // The same sprite in an element 50 wide becomes 50 / 200 * 100 = 25 high.
        rt->SetSizeWithCurrentAnchors(Axis::Vertical, before.width / w0 * h0);
    }
}

}  // namespace zeph
