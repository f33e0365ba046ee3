#pragma once
// I18NFrameIndex: gives the frame index of its object the frame list of the current language, or its
// default list when no record names the language. The shown frame follows the next time the frame
// index's index is set.

#include "QelUI/UIFrameIndex.h"
#include "engine/core/Handle.h"
#include "i18n/I18NComponent.h"
#include "i18n/I18NSprites.h"

#include <memory>
#include <vector>

namespace zeph {

class I18NFrameIndex : public I18NComponent<I18NFrameIndex> {
  public:
    std::vector<std::shared_ptr<const engine::Sprite>> _defaultSprites;  // empty: the frame list at set-up
    std::vector<I18NFrames> _spritesList;

    void Refresh(GameLanguage lang);
    void HandleLanguageChanged(GameLanguage lang) { Refresh(lang); }

  private:
    friend class I18NComponent<I18NFrameIndex>;
    bool Setup();
    bool Rebind();
    void RefreshCurrent() { Refresh(I18N::Instance().gameLang()); }
    void Teardown() {}

    engine::Handle<UIFrameIndex> frames_;
};

}  // namespace zeph
