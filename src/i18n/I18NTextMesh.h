#pragma once
// I18NTextMesh: keeps the world text of its object in the current language, as I18NText does for UI
// texts, with these differences: the font entry's font is set on the mesh itself, its alignment (left,
// center, right) is taken as it is, there is no maximum auto-size and no font-only mode, _customKey is
// used exactly as written, and destroying it leaves the mesh's settings as they are.

#include "engine/core/Handle.h"
#include "engine/scene/TextMesh.h"
#include "i18n/I18NTextBase.h"
#include "i18n/I18NTextRules.h"

#include <string>

namespace zeph {

class I18NTextMesh : public I18NTextBase<I18NTextMesh> {
  public:
    void Refresh();
    void ApplyFont(const I18NFonts* entry, bool force);

  private:
    friend class I18NComponent<I18NTextMesh>;
    bool Setup();
    bool Rebind();
    void RefreshCurrent() { Refresh(); }
    void Teardown() {}

    engine::Handle<engine::TextMesh> mesh_;
    I18NTextSettings cached_;
};

}  // namespace zeph
