/*
 * Turns an index or a name into an atlas lookup and puts the sprite it finds on the object's
 * image. Both routes end in Show, whose result says whether the frame is missing while a default
 * sprite is set; SetFrameName is the caller that acts on it. The image takes its native size only
 * once Awake has run and while the size is not locked.
 */
#include "QelUI/UIAtlasFrame.h"

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/ui/graphics/Image.h"

#include <algorithm>

namespace zeph {

void UIAtlasFrame::SetIndex(int value) {
    // With an indexMax of 5, 9 becomes 5 and -2 becomes 0.
    _index = std::max(0, std::min(value, indexMax));
    const std::string name = GetNameFromTemplate(_index);
    ResetImageSprite(name);
    _frameName = name;
}

std::string UIAtlasFrame::GetNameFromTemplate(int index) const {
    const std::string number = std::to_string(index);
    std::string out;
    // "icon_*" with index 12 gives "icon_12"; a template without a star gives the same name for
    // every index.
    for (char c : atlasNameTemplate) {
        if (c == '*') {
            out += number;
        } else {
            out += c;
        }
    }
    return out;
}

void UIAtlasFrame::SetFrameName(const std::string& name) {
    // A frame asked for by a name the atlas lacks, with a default sprite set, resets the index.
    if (!Show(name)) _index = 0;
    _frameName = name;
}

void UIAtlasFrame::ResetImageSprite(const std::string& name) {
    Show(name);
}

bool UIAtlasFrame::Show(const std::string& name) {
    if (!atlas) return true;  // no atlas: nothing can be looked up, nothing changes
    const bool has = atlas->Has(name);
    // Without a default sprite a missing name goes on, and the null sprite below clears the image.
    if (!has && defaultSprite) return false;
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (!image) return true;
    std::shared_ptr<const engine::Sprite> sprite;
    if (has) {
        if (auto found = atlas->GetSprite(name))
            sprite = std::make_shared<const engine::Sprite>(std::move(*found));
    }
    image->sprite = sprite;
    if (sprite && afterCreate && !lockedSize) image->SetNativeSize();
    return true;
}

void UIAtlasFrame::SetRandomIndex(int min, int max) {
    if (max <= min) {
        engine::log::Warn("UIAtlasFrame.SetRandomIndex: max {} is not above min {}; using min", max, min);
        SetIndex(min);
        return;
    }
    SetIndex(engine::Random::Range(min, max));
}

void UIAtlasFrame::SetRandomFrameName() {
    if (!atlas || atlas->SpriteCount() == 0) return;
    const int count = static_cast<int>(atlas->SpriteCount());
    // Caps the pick at the last sprite so that the array access below stays in range.
    const int pick = std::min(engine::Random::Range(0, count), count - 1);
    std::string name = atlas->GetSprites()[static_cast<std::size_t>(pick)].name;
    for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)"))
        name.erase(at, 7);
    ResetImageSprite(name);
    _frameName = name;
}

}  // namespace zeph
