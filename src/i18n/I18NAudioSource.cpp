/*
 * Swaps the audio source's clip by language: Setup remembers the default clip, Rebind finds the
 * source, and Refresh picks between the records and that default.
 */
#include "i18n/I18NAudioSource.h"

namespace zeph {

bool I18NAudioSource::Setup() {
    if (!Rebind()) return false;
    if (!_defaultClip) _defaultClip = source_->Source().Clip();
    return true;
}

bool I18NAudioSource::Rebind() {
    source_ = GetComponent<engine::AudioSourceComponent>();
    if (source_) return true;
    engine::log::Warn("{}: AudioSource component was not found!", Describe("I18NAudioSource"));
    return false;
}

void I18NAudioSource::Refresh(GameLanguage lang) {
    engine::AudioSourceComponent* source = source_.Get();
    // With no records the source is left alone, so a clip set elsewhere survives language changes.
    if (_clips.empty() || source == nullptr) return;
    const I18NSounds* record = FirstForLanguage(_clips, lang);
    source->Source().SetClip(record != nullptr ? record->clip : _defaultClip);
}

}  // namespace zeph
