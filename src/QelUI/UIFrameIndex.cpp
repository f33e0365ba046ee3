/*
 * Turns an index into a sprite on a lazily found Image, clamping it before it is shown and stored.
 */
#include "QelUI/UIFrameIndex.h"

#include <algorithm>

namespace zeph {

void UIFrameIndex::Awake() {
    (void)GetImage();
}

engine::Image* UIFrameIndex::GetImage() {
    if (!targetImage) targetImage = gameObject()->GetComponent<engine::Image>();
    return targetImage.Get();
}

void UIFrameIndex::SetIndex(int value) {
    // With 4 sprites, 9 becomes 3 and -2 becomes 0. An empty list also gives 0, which
    // UpdateFromIndex then rejects.
    const int clamped = std::max(0, std::min(value, static_cast<int>(sprites.size()) - 1));
    UpdateFromIndex(clamped);
    _index = clamped;
}

void UIFrameIndex::UpdateFromIndex(int value) {
    if (value < 0 || value >= static_cast<int>(sprites.size()) || !sprites[static_cast<std::size_t>(value)])
        return;
    engine::Image* image = GetImage();
    if (!image) return;
    image->sprite = sprites[static_cast<std::size_t>(value)];
    if (!lockedSize) image->SetNativeSize();
}

}  // namespace zeph
