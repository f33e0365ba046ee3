/*
 * Computes keys, sizes, anchors and styles from plain values, keeping no state and touching no
 * widget. ApplyFont is the centre: it merges a font entry with a label's current and cached
 * settings, using the size and alignment helpers, and the caller writes the result to its element.
 */
#include "i18n/I18NTextRules.h"

#include <algorithm>
#include <limits>

namespace zeph {

int I18NTextRules::OffsetFontSize(int size, int percent) {
    // The 64-bit product cannot overflow for two ints, and the clamp brings the sum back into int
    // range. For 14 with -10, -140 / 100 truncates to -1, giving 13.
    const long long s = size;
    const long long result = s + s * percent / 100;
    return static_cast<int>(
        std::clamp<long long>(result, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

engine::TextAnchor I18NTextRules::MapAlignment(engine::TextAnchor cached, TextAlignment alignment) {
    struct RowAnchors {
        engine::TextAnchor left, center, right;
    };
    static constexpr RowAnchors kRows[] = {
        {engine::TextAnchor::UpperLeft, engine::TextAnchor::UpperCenter, engine::TextAnchor::UpperRight},
        {engine::TextAnchor::MiddleLeft, engine::TextAnchor::MiddleCenter, engine::TextAnchor::MiddleRight},
        {engine::TextAnchor::LowerLeft, engine::TextAnchor::LowerCenter, engine::TextAnchor::LowerRight},
    };
    // Only left and right anchors match a row, so MiddleLeft with right gives MiddleRight, while
    // MiddleCenter leaves the loop unmatched and is returned as it came.
    for (const auto& row : kRows) {
        if (cached != row.left && cached != row.right) continue;
        if (alignment == TextAlignment::left) return row.left;
        if (alignment == TextAlignment::right) return row.right;
        return cached;
    }
    return cached;
}

engine::TextAnchor I18NTextRules::WithHorizontal(engine::TextAnchor anchor, TextAlignment alignment) {
    // Relies on anchors being numbered row by row, three to a row, from left to right. Anchor 7 is
    // in row 2, and side 0 turns it into 6. The clamp keeps an out-of-range alignment from
    // spilling into another row.
    const int row = static_cast<int>(anchor) / 3;
    const int side = std::clamp(static_cast<int>(alignment), 0, 2);
    return static_cast<engine::TextAnchor>(row * 3 + side);
}

FontStyle I18NTextRules::StyleOf(bool bold, bool italic) {
    if (bold && italic) return FontStyle::BoldAndItalic;
    if (bold) return FontStyle::Bold;
    return italic ? FontStyle::Italic : FontStyle::Normal;
}

I18NTextSettings I18NTextRules::ApplyFont(const I18NTextSettings& current, const I18NTextSettings& cached,
                                          const I18NFonts* entry) {
    if (entry == nullptr) return cached;
    I18NTextSettings result = current;
    // The font has no flag of its own: an entry without one returns to the cached font, not the
    // current one.
    result.font = entry->font != nullptr ? entry->font : cached.font;
    if (entry->customLineSpacing) result.lineSpacing = entry->lineSpacing;
    if (entry->customFontSizeOffset) {
        result.fontSize = OffsetFontSize(cached.fontSize, entry->fontSizeOffsetPercent);
        // The maximum moves only when both flags are set; otherwise it keeps its current value.
        if (entry->fontMaxSizeOffset)
            result.maxSize = OffsetFontSize(cached.maxSize, entry->fontSizeOffsetPercent);
    }
    if (entry->customAlignment) result.alignment = MapAlignment(cached.alignment, entry->alignment);
    if (entry->customFontStyle) result.fontStyle = entry->fontStyle;
    return result;
}

std::string I18NTextRules::TextKey(std::string_view labelText, std::string_view customKey,
                                   bool trimCustomKey) {
    if (!customKey.empty()) {
        if (!trimCustomKey) return std::string(customKey);
        constexpr std::string_view kSpace = " \t\r\n\f\v";
        const std::size_t first = customKey.find_first_not_of(kSpace);
        // A custom key of white space alone gives an empty key and does not fall back to the label
        // text.
        if (first == std::string_view::npos) return {};
        const std::size_t last = customKey.find_last_not_of(kSpace);
        return std::string(customKey.substr(first, last - first + 1));
    }
    // Only a leading "$" triggers the removal, which then covers the whole text: "$a$b" gives
    // "ab", but "a$b" stays as it is.
    if (!labelText.empty() && labelText.front() == '$') {
        std::string key;
        for (char c : labelText)
            if (c != '$') key += c;
        return key;
    }
    return std::string(labelText);
}

}  // namespace zeph
