/*
 * Translates between language values, their names and locale strings by scanning two constant
 * tables. Names and locale parts are lowered before they are compared, so letter case does not
 * matter. A locale is cut into subtags, of which the first picks the language; for Chinese the
 * later ones pick the script. The functions share no mutable state and can be called in any order.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace zeph::engine {
namespace {

// A new enumerator needs a row here, or LanguageName reports it as "Unknown" and its name cannot
// be parsed. The array length is part of the type and must grow with the rows.
constexpr std::array<std::pair<SystemLanguage, std::string_view>, 15> kNames = {{
    {SystemLanguage::Unknown, "Unknown"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Malay, "Malay"},
    {SystemLanguage::Filipino, "Filipino"},
}};

// ISO 639 codes; "in" and "tl" are the older codes some systems still report.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 15> kCodes = {{
    {"en", SystemLanguage::English},
    {"ru", SystemLanguage::Russian},
    {"es", SystemLanguage::Spanish},
    {"pt", SystemLanguage::Portuguese},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},
    {"th", SystemLanguage::Thai},
    {"ms", SystemLanguage::Malay},
    {"fil", SystemLanguage::Filipino},
    {"tl", SystemLanguage::Filipino},
    {"zh", SystemLanguage::ChineseSimplified},
}};

// Takes unsigned char because tolower is undefined for negative values other than EOF. In the
// default "C" locale only ASCII letters change.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::string_view LanguageName(SystemLanguage language) {
    for (const auto& [value, name] : kNames)
        if (value == language) return name;
    return "Unknown";
}

// The table includes "Unknown", so that name yields an engaged optional holding Unknown; an empty
// optional means no row matched.
std::optional<SystemLanguage> LanguageFromName(std::string_view name) {
    const std::string wanted = Lower(name);
    for (const auto& [value, n] : kNames)
        if (Lower(n) == wanted) return value;
    return std::nullopt;
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // Drop the encoding and modifier ("de_DE.UTF-8@euro"), then split on either separator.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    std::string part;
    // For "zh_TW.UTF-8" the cut above leaves "zh_TW", and the loop stores "zh" and keeps "TW" in
    // hand.
    for (char c : locale) {
        if (c == '_' || c == '-') {
            parts.push_back(Lower(part));
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part has no separator after it, so it is added here. This also guarantees one
    // element, possibly blank, which makes front() valid for an empty locale; that then matches no
    // code and gives Unknown.
    parts.push_back(Lower(part));
    const std::string& language = parts.front();

    if (language == "zh") {
        // Traditional script by name, or by the regions that write it; everything else is Simplified.
        for (std::size_t i = 1; i < parts.size(); ++i) {
            // The first deciding subtag wins, so a script placed before the region overrides it:
            // "zh-Hans-HK" stops at "hans" and gives Simplified, while "zh-HK" gives Traditional.
            const std::string& p = parts[i];
            if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return SystemLanguage::ChineseTraditional;
            if (p == "hans") return SystemLanguage::ChineseSimplified;
        }
        return SystemLanguage::ChineseSimplified;
    }
    for (const auto& [code, value] : kCodes)
        if (code == language) return value;
    return SystemLanguage::Unknown;
}

}  // namespace zeph::engine
