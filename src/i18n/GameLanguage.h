#pragma once
// GameLanguage: the fourteen languages the game's texts come in. The enumerator names are the codes used
// in the word tables' headers, the stored choice "game_language" and the logs (case-sensitive); the
// values are kept as they are stored in per-language records (12 is unused).

#include "engine/platform/SystemLanguage.h"

#include <array>
#include <optional>
#include <string_view>

namespace zeph {

enum class GameLanguage {
    EN = 0,
    ZH = 1,
    TW = 2,
    RU = 3,
    ES = 4,
    PT = 5,
    FR = 6,
    DE = 7,
    JP = 8,
    KO = 9,
    ID = 10,
    TH = 11,
    MA = 13,
    PH = 14,
};

inline constexpr std::array<GameLanguage, 14> kGameLanguages = {
    GameLanguage::EN, GameLanguage::ZH, GameLanguage::TW, GameLanguage::RU, GameLanguage::ES,
    GameLanguage::PT, GameLanguage::FR, GameLanguage::DE, GameLanguage::JP, GameLanguage::KO,
    GameLanguage::ID, GameLanguage::TH, GameLanguage::MA, GameLanguage::PH,
};

// "EN", "ZH", ...; empty for a value that is no member.
[[nodiscard]] std::string_view LanguageCode(GameLanguage language);
// The member whose code is exactly `code`; empty for anything else ("en", "3", " EN").
[[nodiscard]] std::optional<GameLanguage> ParseLanguageCode(std::string_view code);
[[nodiscard]] bool IsGameLanguage(GameLanguage language);
// The start language on a device without a stored choice. Korean, Malay, Filipino and every language
// the mapping does not name start in EN.
[[nodiscard]] GameLanguage GameLanguageForSystem(engine::SystemLanguage system);

}  // namespace zeph
