#pragma once
// The languages the game is translated into, and how a locale name ("zh_TW.UTF-8", "pt-BR", "fil")
// maps onto them.

#include <optional>
#include <string_view>

namespace zeph::engine {

enum class SystemLanguage {
    Unknown,
    English,
    ChineseSimplified,
    ChineseTraditional,
    Russian,
    Spanish,
    Portuguese,
    French,
    German,
    Japanese,
    Korean,
    Indonesian,
    Thai,
    Malay,
    Filipino,
};

// The enumerator's name, e.g. "ChineseTraditional".
[[nodiscard]] std::string_view LanguageName(SystemLanguage language);
// The language named by LanguageName (any letter case); empty for other names.
[[nodiscard]] std::optional<SystemLanguage> LanguageFromName(std::string_view name);
// A POSIX or BCP 47 locale; Unknown for languages the game does not have, "C" and "POSIX".
[[nodiscard]] SystemLanguage LanguageFromLocale(std::string_view locale);

}  // namespace zeph::engine
