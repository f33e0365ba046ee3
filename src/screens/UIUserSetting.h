#pragma once
// UIUserSetting: the settings window of the display and the home screen: the music, sound and vibration
// switches, the privacy policy and terms of service, one of six display languages and the app version.
// Each language is listed in its own script, whatever the game's language.

#include "QelUI/UIPopAnimate.h"
#include "QelUI/UISwitchChild.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Dropdown.h"
#include "i18n/GameLanguage.h"

#include <array>
#include <optional>
#include <string_view>

namespace zeph {

class UIUserSetting : public engine::ComponentT<UIUserSetting> {
  public:
    // The setting that holds the version text shown after "Ver".
    static constexpr std::string_view kVersionKey = "app.version";

    struct LanguageOption {
        std::string_view label;
        GameLanguage language;
    };
    // In list order.
    static constexpr std::array<LanguageOption, 6> kLanguages{{
        {"English", GameLanguage::EN},
        {"中文", GameLanguage::ZH},
        {"Bahasa Indonesia", GameLanguage::ID},
        {"Português", GameLanguage::PT},
        {"Inggeris", GameLanguage::MA},
        {"русский язык", GameLanguage::RU},
    }};

    engine::Handle<UIPopAnimate> pop;
    // Child 0 = on, child 1 = off.
    engine::Handle<UISwitchChild> scMusic;
    engine::Handle<UISwitchChild> scSound;
    engine::Handle<UISwitchChild> scShake;
    engine::Handle<engine::Dropdown> dropdown;
    engine::Handle<engine::Text> txtVersion;

    static void RegisterMethods(engine::MethodTable<UIUserSetting>& t) {
        t.Add("OnBtnClick", &UIUserSetting::OnBtnClick);
    }

    // The list position of `language`: its place among the six, else 0.
    [[nodiscard]] static int PositionOf(GameLanguage language);
    // The language at `position`; empty outside the list.
    [[nodiscard]] static std::optional<GameLanguage> LanguageAt(int position);

    void Awake() override;
    void Init();
    void Close();
    void OnBtnClick(const engine::MessageArg& arg);
    void OnChanged(int position);
    void FillLanguages();
};

}  // namespace zeph
