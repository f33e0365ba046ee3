#pragma once
// I18NAudioSource: gives the audio source of its object the clip of the current language, or its
// default when no record names the language. It never plays the clip.

#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Handle.h"
#include "i18n/I18NComponent.h"
#include "i18n/I18NSprites.h"

#include <vector>

namespace zeph {

class I18NAudioSource : public I18NComponent<I18NAudioSource> {
  public:
    engine::AudioClip _defaultClip;  // empty: the source's clip at set-up
    std::vector<I18NSounds> _clips;

    void Refresh(GameLanguage lang);
    void HandleLanguageChanged(GameLanguage lang) { Refresh(lang); }

  private:
    friend class I18NComponent<I18NAudioSource>;
    bool Setup();
    bool Rebind();
    void RefreshCurrent() { Refresh(I18N::Instance().gameLang()); }
    void Teardown() {}

    engine::Handle<engine::AudioSourceComponent> source_;
};

}  // namespace zeph
