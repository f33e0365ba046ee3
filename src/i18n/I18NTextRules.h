#pragma once
// I18NTextRules: what a localised label does to its text element, without the element: which key its
// text names, the size offset and alignment mapping of a font entry, and the settings that result from
// applying an entry (or none, which restores the label's cached defaults). The text components apply
// the result to their widget.

#include "engine/render/TextLayout.h"
#include "i18n/I18NFonts.h"

#include <optional>
#include <string>
#include <string_view>

namespace zeph {

// The settings a font entry may change (the engine's I18NTextSettings are what a text draws with).
struct I18NTextSettings {
    engine::Font* font = nullptr;
    float lineSpacing = 1.0f;
    int fontSize = 14;
    int maxSize = 40;  // the maximum auto-size
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    friend bool operator==(const I18NTextSettings&, const I18NTextSettings&) = default;
};

class I18NTextRules {
  public:
    // s + s·p/100 in integers, the division truncating towards zero (40 with -15 gives 34).
    [[nodiscard]] static int OffsetFontSize(int size, int percent);
    // Left and right move a left or right anchor to that side of its row; center keeps the anchor, and
    // a centred anchor never moves.
    [[nodiscard]] static engine::TextAnchor MapAlignment(engine::TextAnchor cached, TextAlignment alignment);
    // `anchor`'s row with the side `alignment` names, for texts whose line alignment is set directly.
    [[nodiscard]] static engine::TextAnchor WithHorizontal(engine::TextAnchor anchor,
                                                           TextAlignment alignment);
    // The style of a text's bold and italic switches, and back.
    [[nodiscard]] static FontStyle StyleOf(bool bold, bool italic);
    [[nodiscard]] static bool IsBold(FontStyle style) {
        return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    }
    [[nodiscard]] static bool IsItalic(FontStyle style) {
        return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    }
    // A label's `current` settings after applying `entry` (null: the cached defaults, all six). Offsets
    // and the mapping start from `cached`, so applying twice does not compound; settings whose flag is
    // off keep their current value.
    [[nodiscard]] static I18NTextSettings ApplyFont(const I18NTextSettings& current,
                                                    const I18NTextSettings& cached, const I18NFonts* entry);
    // The key a label looks up: `customKey` when set (trimmed of white space for labels, as written for
    // text meshes), else its text without every "$" when the text starts with "$", else the whole text.
    [[nodiscard]] static std::string TextKey(std::string_view labelText, std::string_view customKey,
                                             bool trimCustomKey = true);
};

}  // namespace zeph
