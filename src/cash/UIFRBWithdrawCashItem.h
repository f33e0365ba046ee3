#pragma once
// UIFRBWithdrawCashItem: one amount row of an earlier practice withdrawal screen, and the colour of an
// "#rrggbb" text it was to tint its rows with. Nothing shows it yet.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/graphics/Text.h"

#include <string_view>

namespace zeph {

class UIFRBWithdrawCashItem : public engine::ComponentT<UIFRBWithdrawCashItem> {
  public:
    engine::Handle<engine::Text> txtValue;
    engine::Handle<engine::Text> txtLeftTip;
    engine::Handle<engine::GameObject> goRemainTimesRoot;

    void OnToggleClick(bool) {}
    // "#rrggbb" (any case) as a colour with alpha 1; anything else is grey (0.705, 0.705, 0.705, 1),
    // and a text of that shape with digits that are not hexadecimal is grey with a warning.
    [[nodiscard]] static engine::UiColor htmlToColor(std::string_view text);
};

}  // namespace zeph
