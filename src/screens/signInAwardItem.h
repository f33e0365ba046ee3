#pragma once
// signInAwardItem: the view of one received prop, its icon and "x" + count; used by the single display
// of UIReceiveTip and by every pooled item.

#include "QelUI/UISwitchChild.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Text.h"
#include "progress/ItemData.h"

namespace zeph {

class signInAwardItem : public engine::ComponentT<signInAwardItem> {
  public:
    engine::Handle<engine::Text> iconNum;
    engine::Handle<UISwitchChild> Icon;  // one child per prop kind, in icon-index order

    // A pooled copy still points at its template's parts: it finds its own.
    void Awake() override;
    void Show(const ItemData& item);
};

}  // namespace zeph
