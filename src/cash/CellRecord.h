#pragma once
// CellRecord: one line of the withdrawal record list: country and currency, coins and money, the time
// the order was made, and the view of its status (one child of the status switch per status value).
// Every text is the server's, drawn as plain text.

#include "QelUI/UISwitchChild.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Text.h"
#include "online/records/WithdrawalData.h"

namespace zeph {

class CellRecord : public engine::ComponentT<CellRecord> {
  public:
    engine::Handle<engine::Text> country;
    engine::Handle<engine::Text> money;
    engine::Handle<engine::Text> times;
    engine::Handle<UISwitchChild> uISwitchChild;
    WithdrawalRecordData data;

    // Finds the line's own parts by name ("country", "money", "times", "uISwitchChild"): a copied line's
    // handles point into the line it was copied from.
    void Awake() override;
    // The list view's call for the record this line shows now.
    void ScrollCellContent(const WithdrawalRecordData& record);
};

}  // namespace zeph
