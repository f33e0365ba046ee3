/*
 * Swaps the frame index's sprite list by language: Setup caches the default list, and Refresh
 * assigns a record's list or that default.
 */
#include "i18n/I18NFrameIndex.h"

namespace zeph {

bool I18NFrameIndex::Setup() {
    if (!Rebind()) return false;
    // Cached before the first Refresh overwrites the list; later there would be no original to
    // return to.
    if (_defaultSprites.empty()) _defaultSprites = frames_->sprites;
    return true;
}

bool I18NFrameIndex::Rebind() {
    frames_ = GetComponent<UIFrameIndex>();
    if (frames_) return true;
    engine::log::Warn("{}: UIFrameIndex component was not found!", Describe("I18NFrameIndex"));
    return false;
}

void I18NFrameIndex::Refresh(GameLanguage lang) {
    UIFrameIndex* frames = frames_.Get();
    if (_spritesList.empty() || frames == nullptr) return;
    const I18NFrames* record = FirstForLanguage(_spritesList, lang);
    frames->sprites = record != nullptr ? record->image : _defaultSprites;
}

}  // namespace zeph
