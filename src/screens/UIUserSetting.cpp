/*
 * Connects the settings window's controls to the audio, language and link services. `Awake` does
 * the one-time wiring and fills the language list; `Init` and `Close` run on each opening and
 * closing and must stay paired, because the first pauses the background music and the second
 * resumes it. A list position is an index into `kLanguages`, which `PositionOf` and `LanguageAt`
 * translate in both directions.
 */
#include "screens/UIUserSetting.h"

#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "audio_fx/AudioManager.h"
#include "engine/platform/Platform.h"
#include "engine/settings/Settings.h"
#include "i18n/I18N.h"
#include "online/OSAdConfigProvider.h"
#include "screens/UIManager.h"
#include "screens/internal/SettingSwitches.h"

#include <string>

namespace zeph {

int UIUserSetting::PositionOf(GameLanguage language) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].language == language) return static_cast<int>(i);
    return 0;
}

// Checked before the cast to an unsigned index, so -1 gives an empty result instead of a huge
// index.
std::optional<GameLanguage> UIUserSetting::LanguageAt(int position) {
    if (position < 0 || position >= static_cast<int>(kLanguages.size())) return std::nullopt;
    return kLanguages[static_cast<std::size_t>(position)].language;
}

void UIUserSetting::Awake() {
    UIManager::AddBtnListener(transform());
    if (engine::Text* version = txtVersion.Get())
        version->text = "Ver" + engine::Settings::GetString(kVersionKey, "1.0.0");
    if (engine::Dropdown* list = dropdown.Get()) {
        engine::Handle<UIUserSetting> self(this);
        list->onValueChanged.AddListener([self](int position) {
            if (UIUserSetting* s = self.Get()) s->OnChanged(position);
        });
    }
    FillLanguages();
}

void UIUserSetting::FillLanguages() {
    engine::Dropdown* list = dropdown.Get();
    if (!list) return;
    // Cleared first so that a second call does not list the languages twice. Options must be added
    // in `kLanguages` order, since the dropdown reports only a position.
    list->ClearOptions();
    for (const LanguageOption& option : kLanguages)
        list->options.push_back(
            {std::string(option.label), nullptr, std::string(LanguageCode(option.language))});
    // A language outside the six selects the first, as the template does, so nothing changes for it.
    list->SetValue(PositionOf(I18N::Instance().gameLang()));
}

void UIUserSetting::Init() {
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    // Refreshed at each opening, so the switches show the current settings even if those changed
    // while the window was closed.
    setting_switches::Show(scMusic.Get(), scSound.Get(), scShake.Get());
    AudioManager::Instance().PauseBGM();
}

void UIUserSetting::Close() {
    if (UIPopAnimate* p = pop.Get()) p->PopEnd();
    AudioManager::Instance().RemuseBGM();
}

void UIUserSetting::OnBtnClick(const engine::MessageArg& arg) {
    const std::string_view name = UIManager::ClickedName(arg);
    // The switches get the first look at the name; only a click that `Flip` does not take is
    // compared with the other buttons.
    if (!setting_switches::Flip(name, scMusic.Get(), scSound.Get(), scShake.Get())) {
        if (name == "privacyBtn") {
            engine::Platform::OpenURL(OSAdConfigProvider::Instance().GetUserPrivacy());
        } else if (name == "serviceBtn") {
            engine::Platform::OpenURL(OSAdConfigProvider::Instance().GetUserAgreement());
        } else if (name == "closeBtn") {
            Close();
        }
    }
    AudioManager::Instance().Play("Click");
}

void UIUserSetting::OnChanged(int position) {
    AudioManager::Instance().Play("Click");
    // The language is set before the event goes out, so listeners that fetch their texts again get
    // the new one. A position outside the list leaves the language alone but still sends the
    // event.
    if (const std::optional<GameLanguage> language = LanguageAt(position))
        I18N::Instance().setLanguage(*language);
    GlobalEvent::Dispatcher(GameEvents::OnRefreshLanguage);
}

}  // namespace zeph
