/*
 * Runs the game's text service: Instance builds it, Init loads the tables and picks the start
 * language, and language changes go through setLanguage, which stores the choice and then tells
 * the listeners. The GetValue overloads funnel into the one taking arguments, which finds its text
 * through Lookup and its EN fallback. The configuration and the event target are function-local
 * statics outside the instance, so both outlive Destroy.
 */
#include "i18n/I18N.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/Resources.h"
#include "i18n/TextPattern.h"

#include <exception>

namespace zeph {
namespace {

std::unique_ptr<I18N>& Slot() {
    static std::unique_ptr<I18N> instance;
    return instance;
}

std::optional<I18nConfig>& ConfigSlot() {
    static std::optional<I18nConfig> config;
    return config;
}

// Log form of a language: a value without a code shows as its number, so 12 gives "12" rather than
// an empty string.
std::string CodeText(GameLanguage language) {
    const std::string_view code = LanguageCode(language);
    return code.empty() ? std::to_string(static_cast<int>(language)) : std::string(code);
}

// Replaces each backslash followed by n with one line break, so the four characters a\nb become
// three. There is no escape for it: a doubled backslash before n leaves one backslash and a break.
// A backslash at the very end is copied as it is.
std::string WithLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

I18N& I18N::Instance() {
    if (!Slot()) {
        // Set before Init so that a listener of the first language event can already reach the instance.
        Slot().reset(new I18N());
        Slot()->Init();
    }
    return *Slot();
}

// References from Instance() and pointers from customFont() dangle after this.
void I18N::Destroy() {
    Slot().reset();
}

const std::optional<I18nConfig>& I18N::config() {
    return ConfigSlot();
}

EventTarget& I18N::Events() {
    static EventTarget events;
    return events;
}

void I18N::Init() {
    engine::log::Info("自动初始化 I18N组件");
    ConfigSlot() = I18nConfig::Load();
    if (ConfigSlot()) {
        keepDebugLanguage_ = ConfigSlot()->keepDebugLanguage;
        langSave_ = ConfigSlot()->langSave;
        gameLang_ = ConfigSlot()->defaultLang;
        LoadTables(*ConfigSlot());
    } else {
        engine::log::Error("I18N: no configuration '{}'; every text falls back to its default",
                           I18nConfig::kAssetPath);
        // The empty maps let Holds accept the device's language below, so it is not replaced by EN
        // just because there are no texts.
        tables_.CreateAllLanguages();
    }

    std::string candidateCode;
    if (langSave_ && engine::Prefs::HasKey(kLanguagePrefKey)) {
        candidateCode = engine::Prefs::GetString(kLanguagePrefKey);
    } else {
        const engine::SystemLanguage system = engine::Platform::SystemLanguage();
        gameLang_ = GameLanguageForSystem(system);
        candidateCode = std::string(LanguageCode(gameLang_));
        engine::log::Info("本机语言是:{} >{}", engine::LanguageName(system), candidateCode);
    }

    // With keepDebugLanguage_ the candidate is gameLang_ and the stored code is not parsed: that
    // is defaultLang when a stored choice was read above, else the device's language. It must
    // still pass Holds here, although setLanguage itself would waive that check.
    std::optional<GameLanguage> candidate = keepDebugLanguage_ ? gameLang_ : ParseLanguageCode(candidateCode);
    if (candidate && tables_.Holds(*candidate)) {
        gameLang_ = *candidate;
    } else {
        // A stored text that is no language code is reported like an unsupported language.
        const std::string shown = candidate ? CodeText(*candidate) : candidateCode;
        engine::log::Warn("NOT SUPPORT LANG:{} USE:{} instead", shown, LanguageCode(kFallbackLanguage));
        gameLang_ = kFallbackLanguage;
    }

    // Catching here lets Init finish, so Instance() can still return a usable object. The second
    // attempt stores and announces again; if it fails too, only the log tells.
    try {
        setLanguage(gameLang_);
    } catch (const std::exception& e) {
        engine::log::Error("I18N: setting the start language {} failed ({}); using {}", CodeText(gameLang_),
                           e.what(), LanguageCode(kFallbackLanguage));
        try {
            setLanguage(kFallbackLanguage);
        } catch (const std::exception& again) {
            engine::log::Error("I18N: setting {} failed as well ({})", LanguageCode(kFallbackLanguage),
                               again.what());
        }
    }
}

// Fills tables_ from the word table, then the section file, then the text tables in their
// configured order. An asset that is not found is logged and skipped, and the rest still load.
void I18N::LoadTables(const I18nConfig& config) {
    bool haveWords = false;
    if (!config.langWordFile.empty()) {
        if (auto asset = engine::Resources::LoadText(config.langWordFile)) {
            tables_.LoadWordTable(asset->name, asset->text);
            haveWords = true;
        } else {
            engine::log::Error("I18N: word table '{}' not found", config.langWordFile);
        }
    } else {
        engine::log::Error("I18N: the configuration names no word table");
    }
    // Without a word table every language still gets its (empty) map: the player's stored language
    // stays chosen and stored, and lookups fall back to their defaults.
    if (!haveWords) tables_.CreateAllLanguages();

    if (!config.langSectionFile.empty()) {
        if (auto asset = engine::Resources::LoadText(config.langSectionFile))
            tables_.LoadSectionFile(asset->text);
        else
            engine::log::Error("I18N: section file '{}' not found", config.langSectionFile);
    }
    for (const std::string& path : config.textFiles) {
        if (auto asset = engine::Resources::LoadText(path))
            tables_.LoadTextTable(asset->name, asset->text);
        else
            engine::log::Error("I18N: text table '{}' not found", path);
    }
}

// The result points into langFonts_, so it is valid only until SetLangFonts replaces the list. It
// is null until a setLanguage call made with custom fonts on has found an entry.
const I18NFonts* I18N::customFont() const {
    if (!useCustomFonts_ || !currentFont_ || *currentFont_ >= langFonts_.size()) return nullptr;
    return &langFonts_[*currentFont_];
}

// Settles gameLang_ first, then stores it, then fires the events. There is no shortcut for the
// language already current: setting it again saves and announces again, which refreshes the
// listeners.
void I18N::setLanguage(GameLanguage lang) {
    engine::log::Info("自动设置当前语言:{}", CodeText(lang));
    if (!IsGameLanguage(lang)) {
        // Not even keepDebugLanguage may make a value current that has no code to store or show.
        engine::log::Error("Language {} not recognized! Using default language.", CodeText(lang));
        gameLang_ = kFallbackLanguage;
    } else if (keepDebugLanguage_) {
        // Accepted even when the tables hold nothing for it; Lookup then serves such a language
        // from EN.
        gameLang_ = lang;
        engine::log::Info("Using Game language,{}", CodeText(lang));
    } else if (tables_.Holds(lang)) {
        gameLang_ = lang;
    } else {
        engine::log::Error("Language {} not recognized! Using default language.", CodeText(lang));
        gameLang_ = kFallbackLanguage;
    }

    // Stores the language settled on, not the one asked for: a request the tables lack is saved as
    // EN. The write does not depend on langSave_, which only decides whether Init reads the value
    // back.
    engine::Prefs::SetString(kLanguagePrefKey, LanguageCode(gameLang_));
    engine::Prefs::Save();

    // gameLang_ is already new here, so a listener may call GetValue at once. The font entry is
    // chosen only afterwards, so work that depends on the font belongs in the font event.
    Events().Dispatcher(kLanguageChanged, gameLang_);

    // Cleared before the early return, so with custom fonts off no entry of the former language
    // lingers.
    currentFont_.reset();
    if (!useCustomFonts_) return;
    for (std::size_t i = 0; i < langFonts_.size(); ++i) {
        if (langFonts_[i].lang == gameLang_) {
            currentFont_ = i;
            break;
        }
    }
    // Null when no entry names the language; the event fires all the same, so listeners learn that
    // the override is gone.
    const I18NFonts* entry = customFont();
    Events().Dispatcher(kFontChanged, entry);
}

// True means the text was a code, not that this language became current: setLanguage may still
// settle on EN.
bool I18N::setLanguage(std::string_view code) {
    const auto lang = ParseLanguageCode(code);
    if (!lang) {
        engine::log::Warn("I18N: '{}' is no language code; the language stays {}", code, CodeText(gameLang_));
        return false;
    }
    setLanguage(*lang);
    return true;
}

// The pointer refers to a string inside tables_. An empty key is tried in the current language
// only, without the EN fallback.
const std::string* I18N::Lookup(std::string_view key) const {
    if (const std::string* text = tables_.Find(gameLang_, key)) return text;
    if (key.empty()) return nullptr;
    return tables_.Find(kFallbackLanguage, key);
}

std::string I18N::GetValue(std::string_view key) const {
    return GetValue(key, std::span<const std::string>{}, "");
}

std::string I18N::GetValue(std::string_view key, std::string_view def) const {
    return GetValue(key, std::span<const std::string>{}, def);
}

std::string I18N::GetValue(std::string_view key, std::span<const std::string> args,
                           std::string_view def) const {
    const std::string* text = Lookup(key);
    if (text == nullptr) {
        // An empty key is how a label without text asks; it gets the empty text, without a warning.
        if (key.empty()) return {};
        engine::log::Warn("{}is not find", key);
        return std::string(def);
    }
    // Breaks are converted before the arguments go in, so a backslash and n inside an argument
    // stay as written. With no arguments the formatter is skipped and a {0} in the text remains
    // visible.
    std::string result = WithLineBreaks(*text);
    if (!args.empty()) result = TextPattern::Format(result, args);
    return result;
}

std::string I18N::GetValue(std::string_view table, int id, std::string_view column,
                           std::string_view def) const {
    // ("item", 3, "name") looks up "item.3.name". The inner call has no default, so a missing key
    // is logged even when `def` then fills in, and a text that exists but is empty gives `def`
    // too.
    std::string value = GetValue(fmt::format("{}.{}.{}", table, id, column));
    return value.empty() ? std::string(def) : value;
}

std::string I18N::GetValue(std::string_view table, std::string_view key, std::string_view column,
                           std::string_view def) const {
    std::string value = GetValue(fmt::format("{}.{}.{}", table, key, column));
    return value.empty() ? std::string(def) : value;
}

bool I18N::HasKey(std::string_view key) const {
    return tables_.Find(gameLang_, key) != nullptr;
}

}  // namespace zeph
