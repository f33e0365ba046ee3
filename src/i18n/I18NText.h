#pragma once
// I18NText: keeps the UI text of its object in the current language. Its key is the label's own text
// at set-up ("$key" drops the "$"s; _customKey wins), looked up with _params as arguments on every
// enabling and language change. Font entries (its own _fonts for the language, then I18N's global
// entry when custom fonts are on) set the text's font, line spacing, size offset, alignment and style:
// a named font becomes the text's font by its asset name, and any entry's font sets the language code
// of its family, which draws the characters a named font lacks (and is the whole font otherwise).

#include "engine/core/Handle.h"
#include "engine/ui/graphics/Text.h"
#include "i18n/I18NTextBase.h"
#include "i18n/I18NTextRules.h"

#include <string>

namespace zeph {

class I18NText : public I18NTextBase<I18NText> {
  public:
    bool _onlyChangeFont = false;

    void Refresh();
    // `entry` null restores the cached defaults.
    void ApplyFont(const I18NFonts* entry, bool force);

  private:
    friend class I18NComponent<I18NText>;
    bool Setup();
    bool Rebind();
    void RefreshCurrent() { Refresh(); }
    void Teardown() { ApplyFont(nullptr, true); }
    [[nodiscard]] I18NTextSettings Current(const engine::Text& text) const;

    engine::Handle<engine::Text> text_;
    I18NTextSettings cached_;     // cached_.font is null: the text's own language code stands for it
    std::string cachedLanguage_;  // the text's language code at set-up
    std::string cachedFont_;      // and its named font
    engine::Font* appliedFont_ = nullptr;
};

// The language code that makes a UI text draw with `font`: `preferred`'s own when its code picks that
// font's family, else a code of the family.
[[nodiscard]] std::string LanguageCodeForFont(const engine::Font& font, GameLanguage preferred);

}  // namespace zeph
