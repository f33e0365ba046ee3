#pragma once
// I18N: the one place where the game's texts live in every language. Created on first use (Instance),
// it loads the configuration "i18n/I18nConfig" and its word table, section file and text tables,
// chooses the start language (the stored choice "game_language" when langSave is on, else the device's
// language), answers lookups by key, and announces language changes and then font changes to the
// localised texts. Main thread only.
//
//     I18N::Instance().GetValue("level_key", {"12"}, "")        // "Level 12"
//     I18N::AddLanguageChanged(this, &MyLabel::OnLanguage);      // void OnLanguage(GameLanguage)
//     I18N::AddFontChanged(this, &MyLabel::OnFont);              // void OnFont(const I18NFonts*)

#include "QelUtils/QelEvents/EventTarget.h"
#include "i18n/GameLanguage.h"
#include "i18n/I18NFonts.h"
#include "i18n/I18nConfig.h"
#include "i18n/LanguageTables.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

class I18N {
  public:
    static constexpr std::string_view kLanguagePrefKey = "game_language";
    static constexpr GameLanguage kFallbackLanguage = GameLanguage::EN;

    // Creates the instance on first use and initialises it before returning.
    static I18N& Instance();
    // Drops the instance (the events keep their listeners); the next Instance() loads everything again.
    static void Destroy();
    // The configuration read by the last initialisation, or none.
    static const std::optional<I18nConfig>& config();

    [[nodiscard]] GameLanguage gameLang() const { return gameLang_; }
    [[nodiscard]] bool useCustomFonts() const { return useCustomFonts_; }
    // The component's settings: custom fonts apply to every localised text from the next setLanguage.
    void SetUseCustomFonts(bool on) { useCustomFonts_ = on; }
    void SetLangFonts(std::vector<I18NFonts> fonts) {
        langFonts_ = std::move(fonts);
        currentFont_.reset();
    }
    // The current font entry, or null when custom fonts are off or the language has none.
    [[nodiscard]] const I18NFonts* customFont() const;

    // Makes `lang` current (EN when the tables lack it, unless keepDebugLanguage), stores its code under
    // "game_language", fires OnLanguageChanged, then (custom fonts on) OnFontChanged.
    void setLanguage(GameLanguage lang);
    // The same for a language code; false, with a logged line and nothing changed, for any other text.
    bool setLanguage(std::string_view code);

    // The text of `key` in the current language, else in EN, else "" (with a warning unless key is "").
    [[nodiscard]] std::string GetValue(std::string_view key) const;
    [[nodiscard]] std::string GetValue(std::string_view key, std::string_view def) const;
    // The full form: "\n" written as two characters becomes a line break, then {0}, {1}... are filled
    // from `args` when there are any. A missing key gives `def` as it is.
    [[nodiscard]] std::string GetValue(std::string_view key, std::span<const std::string> args,
                                       std::string_view def) const;
    [[nodiscard]] std::string GetValue(std::string_view key, std::initializer_list<std::string> args,
                                       std::string_view def) const {
        return GetValue(key, std::span<const std::string>(args.begin(), args.size()), def);
    }
    // Text-table texts: table + "." + id (or key) + "." + column; `def` when that is empty.
    [[nodiscard]] std::string GetValue(std::string_view table, int id, std::string_view column,
                                       std::string_view def) const;
    [[nodiscard]] std::string GetValue(std::string_view table, std::string_view key, std::string_view column,
                                       std::string_view def) const;
    // Whether the current language's own table holds `key` (EN is not consulted).
    [[nodiscard]] bool HasKey(std::string_view key) const;

    [[nodiscard]] const LanguageTables& Tables() const { return tables_; }

    // The two class-wide events, fired in subscription order inside setLanguage: the language first.
    static constexpr std::string_view kLanguageChanged = "OnLanguageChanged";
    static constexpr std::string_view kFontChanged = "OnFontChanged";
    template <class T>
    static void AddLanguageChanged(T* target, void (T::*method)(GameLanguage)) {
        Events().Listen(kLanguageChanged, EventListener::Bind(target, method));
    }
    template <class T>
    static void RemoveLanguageChanged(T* target, void (T::*method)(GameLanguage)) {
        Events().Remove(kLanguageChanged, EventListener::Bind(target, method));
    }
    template <class T>
    static void AddFontChanged(T* target, void (T::*method)(const I18NFonts*)) {
        Events().Listen(kFontChanged, EventListener::Bind(target, method));
    }
    template <class T>
    static void RemoveFontChanged(T* target, void (T::*method)(const I18NFonts*)) {
        Events().Remove(kFontChanged, EventListener::Bind(target, method));
    }
    static EventTarget& Events();

  private:
    I18N() = default;
    void Init();
    void LoadTables(const I18nConfig& config);
    [[nodiscard]] const std::string* Lookup(std::string_view key) const;

    bool keepDebugLanguage_ = false;
    bool langSave_ = false;
    LanguageTables tables_;
    GameLanguage gameLang_ = GameLanguage::EN;
    bool useCustomFonts_ = false;
    std::vector<I18NFonts> langFonts_;
    std::optional<std::size_t> currentFont_;  // into langFonts_
};

}  // namespace zeph
