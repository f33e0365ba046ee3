/*
 * Shows one withdrawal record in a reusable list line: Awake binds the line's own child objects,
 * and each ScrollCellContent call then writes the next record over the previous one.
 */
#include "cash/CellRecord.h"

#include "engine/core/GameObject.h"

#include <string>

namespace zeph {

void CellRecord::Awake() {
    engine::Transform* self = transform();
    const auto text = [self](std::string_view name) -> engine::Text* {
        engine::Transform* t = self->Find(name);
        return t ? t->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
    };
    // A part that is not found leaves its handle as it was.
    if (engine::Text* t = text("country")) country = t;
    if (engine::Text* t = text("money")) money = t;
    if (engine::Text* t = text("times")) times = t;
    if (engine::Transform* t = self->Find("uISwitchChild")) {
        if (auto* s = t->gameObject()->GetComponent<UISwitchChild>()) {
            s->parent = t;
            uISwitchChild = s;
        }
    }
}

void CellRecord::ScrollCellContent(const WithdrawalRecordData& record) {
    data = record;
    // A missing code still leaves the slash: "BR" without a currency shows as "BR/".
    if (engine::Text* t = country.Get())
        t->text = record.countryCode.value_or("") + "/" + record.currencyCode.value_or("");
    if (engine::Text* t = money.Get())
        t->text = std::to_string(record.coin) + " = " + record.amount.ToString();
    // An absent time clears the text, so a reused line does not keep the previous record's.
    if (engine::Text* t = times.Get()) t->text = record.createTime.value_or("");
    if (UISwitchChild* s = uISwitchChild.Get()) s->SetIndex(record.status);
}

}  // namespace zeph
