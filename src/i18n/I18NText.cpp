/*
 * Binds a label to a translation key and pushes texts and font entries into the engine's text
 * element. Setup takes a snapshot of the element first, and every later font change is computed
 * from that snapshot and the element's present state, then written back field by field. Refresh
 * handles only the string, so text and font can change independently.
 */
#include "i18n/I18NText.h"

#include "engine/render/Font.h"

namespace zeph {

std::string LanguageCodeForFont(const engine::Font& font, GameLanguage preferred) {
    const std::string_view code = LanguageCode(preferred);
    // A Japanese font with a preferred language whose code selects the Latin family skips this
    // return and gets "JP" from the switch.
    if (!code.empty() && engine::FontFamilyForLanguage(code) == font.Family()) return std::string(code);
    switch (font.Family()) {
        case engine::FontFamily::SimplifiedChinese:
            return "ZH";
        case engine::FontFamily::TraditionalChinese:
            return "TW";
        case engine::FontFamily::Japanese:
            return "JP";
        case engine::FontFamily::Korean:
            return "KO";
        case engine::FontFamily::Thai:
            return "TH";
        case engine::FontFamily::Latin:
            break;
    }
    return "EN";
}

bool I18NText::Rebind() {
    text_ = GetComponent<engine::Text>();
    if (text_) return true;
    engine::log::Warn("{}: Text component was not found!", Describe("I18NText"));
    return false;
}

bool I18NText::Setup() {
    if (!Rebind()) return false;
    const engine::Text& text = *text_;
    // The snapshot has to precede the font calls below, since it is what a null entry restores and
    // what size offsets start from.
    cached_ = I18NTextSettings{nullptr,        text.lineSpacing,
                               text.fontSize,  text.resizeTextMaxSize,
                               text.alignment, I18NTextRules::StyleOf(text.bold, text.italic)};
    cachedLanguage_ = text.language;
    cachedFont_ = text.font;
    appliedFont_ = nullptr;
    key_ = text.text;

    ApplyLanguageFont();
    const I18N& i18n = I18N::Instance();
    // Runs after the label's own entry, so the global one prevails unless _dontOverwrite blocks
    // this unforced call.
    if (i18n.useCustomFonts()) ApplyFont(i18n.customFont(), false);
    // Subscribing is left to the caller, which does it once this returns; nothing can fire in between.
    if (!_onlyChangeFont) key_ = I18NTextRules::TextKey(text.text, _customKey, true);
    return true;
}

I18NTextSettings I18NText::Current(const engine::Text& text) const {
    // The font comes from appliedFont_ because the text element itself holds only a font name and
    // a language code.
    return I18NTextSettings{appliedFont_,   text.lineSpacing,
                            text.fontSize,  text.resizeTextMaxSize,
                            text.alignment, I18NTextRules::StyleOf(text.bold, text.italic)};
}

void I18NText::Refresh() {
    engine::Text* text = text_.Get();
    if (_onlyChangeFont || text == nullptr || key_.empty()) return;
    text->text = I18N::Instance().GetValue(key_, std::span<const std::string>(_params), "");
}

void I18NText::ApplyFont(const I18NFonts* entry, bool force) {
    if (_dontOverwrite && !force) return;
    engine::Text* text = text_.Get();
    if (text == nullptr) return;
    const I18NTextSettings result = I18NTextRules::ApplyFont(Current(*text), cached_, entry);
    appliedFont_ = result.font;
    // Reading entry->lang needs no null check: cached_.font is null, so a non-null result.font can
    // only have come from an entry.
    text->language =
        result.font != nullptr ? LanguageCodeForFont(*result.font, entry->lang) : cachedLanguage_;
    text->font = result.font != nullptr ? result.font->AssetName() : cachedFont_;
    text->lineSpacing = result.lineSpacing;
    text->fontSize = result.fontSize;
    text->resizeTextMaxSize = result.maxSize;
    text->alignment = result.alignment;
    text->bold = I18NTextRules::IsBold(result.fontStyle);
    text->italic = I18NTextRules::IsItalic(result.fontStyle);
}

}  // namespace zeph
