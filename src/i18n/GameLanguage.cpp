/*
 * Maps languages to their codes and back through one table, and picks a start language from the
 * device's. IsGameLanguage rests on LanguageCode, so a value without a row in the table counts as
 * no language.
 */
#include "i18n/GameLanguage.h"

#include <utility>

namespace zeph {
namespace {

// Size and rows must agree: a spare slot would be zero-filled, pairing value 0 (EN) with an empty
// code, and ParseLanguageCode("") would then yield EN.
constexpr std::array<std::pair<GameLanguage, std::string_view>, 14> kCodes = {{
    {GameLanguage::EN, "EN"},
    {GameLanguage::ZH, "ZH"},
    {GameLanguage::TW, "TW"},
    {GameLanguage::RU, "RU"},
    {GameLanguage::ES, "ES"},
    {GameLanguage::PT, "PT"},
    {GameLanguage::FR, "FR"},
    {GameLanguage::DE, "DE"},
    {GameLanguage::JP, "JP"},
    {GameLanguage::KO, "KO"},
    {GameLanguage::ID, "ID"},
    {GameLanguage::TH, "TH"},
    {GameLanguage::MA, "MA"},
    {GameLanguage::PH, "PH"},
}};

}  // namespace

std::string_view LanguageCode(GameLanguage language) {
    for (const auto& [value, code] : kCodes)
        if (value == language) return code;
    // Value 12, for instance, has no row and ends here; IsGameLanguage reads the empty view as "no
    // member".
    return {};
}

std::optional<GameLanguage> ParseLanguageCode(std::string_view code) {
    for (const auto& [value, c] : kCodes)
        if (c == code) return value;
    return std::nullopt;
}

bool IsGameLanguage(GameLanguage language) {
    return !LanguageCode(language).empty();
}

GameLanguage GameLanguageForSystem(engine::SystemLanguage system) {
    using S = engine::SystemLanguage;
    switch (system) {
        case S::French:
            return GameLanguage::FR;
        case S::German:
            return GameLanguage::DE;
        case S::Indonesian:
            return GameLanguage::ID;
        case S::Japanese:
            return GameLanguage::JP;
        case S::Portuguese:
            return GameLanguage::PT;
        case S::Russian:
            return GameLanguage::RU;
        case S::Spanish:
            return GameLanguage::ES;
        case S::Thai:
            return GameLanguage::TH;
        case S::ChineseSimplified:
            return GameLanguage::ZH;
        case S::ChineseTraditional:
            return GameLanguage::TW;
        default:
            return GameLanguage::EN;
    }
}

}  // namespace zeph
