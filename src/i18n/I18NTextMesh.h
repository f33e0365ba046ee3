#pragma once
// I18NTextMesh: keeps the world text of its object in the current language, as I18NText does for UI
// texts, with these differences: the font entry's font is set on the mesh itself, its alignment (left,
// center, right) is taken as it is, there is no maximum auto-size and no font-only mode, _customKey is
// used exactly as written, and destroying it leaves the mesh's settings as they are.

#include "engine/core/Handle.h"
#include "engine/scene/TextMesh.h"
#include "i18n/I18NComponent.h"
#include "i18n/I18NTextRules.h"

#include <string>
#include <vector>

namespace zeph {

class I18NTextMesh : public I18NComponent<I18NTextMesh> {
  public:
    std::string _customKey;
    bool _dontOverwrite = false;
    std::vector<std::string> _params;
    std::vector<I18NFonts> _fonts;

    [[nodiscard]] const std::string& key() const { return key_; }
    void updateTranslation() { Refresh(); }
    void Refresh();
    void ApplyLanguageFont();
    void ApplyFont(const I18NFonts* entry, bool force);

    void HandleLanguageChanged(GameLanguage lang);
    void HandleFontChanged(const I18NFonts* entry) { ApplyFont(entry, false); }

  private:
    friend class I18NComponent<I18NTextMesh>;
    bool Setup();
    bool Rebind();
    void RefreshCurrent() { Refresh(); }
    void Teardown() {}

    std::string key_;
    engine::Handle<engine::TextMesh> mesh_;
    I18NTextSettings cached_;
};

}  // namespace zeph
