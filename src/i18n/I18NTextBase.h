#pragma once
// I18NTextBase: what the two localised texts (I18NText on UI texts, I18NTextMesh on world texts) share:
// the key and its arguments, the font entries, and the answers to language and font changes. Self
// provides Refresh() (write the translation of key_ into its element) and ApplyFont(entry, force)
// (entry null restores the cached defaults), on top of what I18NComponent asks of it.

#include "i18n/I18NComponent.h"
#include "i18n/I18NTextRules.h"

#include <string>
#include <vector>

namespace zeph {

template <class Self>
class I18NTextBase : public I18NComponent<Self> {
  public:
    std::string _customKey;
    bool _dontOverwrite = false;  // ignore font changes that are not forced
    std::vector<std::string> _params;
    std::vector<I18NFonts> _fonts;

    [[nodiscard]] const std::string& key() const { return key_; }
    // Sets the text again from the key and _params.
    void updateTranslation() { self().Refresh(); }
    // The first of _fonts for the current language, forced; nothing when there is none.
    void ApplyLanguageFont() {
        if (_fonts.empty()) return;
        if (const I18NFonts* entry = FirstForLanguage(_fonts, I18N::Instance().gameLang()))
            self().ApplyFont(entry, true);
    }

    void HandleLanguageChanged(GameLanguage) {
        self().Refresh();
        ApplyLanguageFont();
    }
    void HandleFontChanged(const I18NFonts* entry) { self().ApplyFont(entry, false); }

  protected:
    I18NTextBase() = default;
    I18NTextBase(const I18NTextBase&) = default;
    I18NTextBase& operator=(const I18NTextBase&) = delete;

    // Set up with the element's own text, then changed to the key it stands for.
    std::string key_;

  private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace zeph
