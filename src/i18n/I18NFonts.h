#pragma once
// I18NFonts: one language's override of a text's settings (font, line spacing, a size offset in
// percent, alignment, style), applied by I18N to every localised text when its custom fonts are on, or
// by one label to itself. I18NStrings pairs a language with a text. The fonts belong to an
// engine::FontLibrary, which outlives the records.

#include "i18n/GameLanguage.h"

#include <string>
#include <vector>

namespace zeph::engine {
class Font;
class FontLibrary;
}  // namespace zeph::engine

namespace zeph {

enum class TextAlignment { left = 0, center = 1, right = 2 };
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct I18NFonts {
    GameLanguage lang = GameLanguage::EN;
    engine::Font* font = nullptr;  // none: the text keeps its own font
    bool customLineSpacing = false;
    float lineSpacing = 1.0f;
    bool customFontSizeOffset = false;
    int fontSizeOffsetPercent = 0;
    bool fontMaxSizeOffset = false;
    bool customAlignment = false;
    TextAlignment alignment = TextAlignment::left;
    bool customFontStyle = false;
    FontStyle fontStyle = FontStyle::Normal;
};

struct I18NStrings {
    GameLanguage language = GameLanguage::EN;
    std::string text;
};

// The first record of `records` for `language` (records are searched in order), or null.
template <class Records>
auto FirstForLanguage(const Records& records, GameLanguage language) -> decltype(&*std::begin(records)) {
    for (const auto& record : records) {
        if constexpr (requires { record.lang; }) {
            if (record.lang == language) return &record;
        } else {
            if (record.language == language) return &record;
        }
    }
    return nullptr;
}

// One entry per language whose font is the library's face for that language (the CJK faces, Thai,
// Latin with Cyrillic for the rest); nothing else is overridden.
[[nodiscard]] std::vector<I18NFonts> LanguageFonts(engine::FontLibrary& library);

}  // namespace zeph
