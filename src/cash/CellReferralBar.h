#pragma once
// CellReferralBar: one product of the referral list (also its featured product): title, description and
// icon; the icon comes from the session's icon cache when "OnRefreshProductIcon" says one arrived, and
// its place draws nothing before. A tap
// opens the product's download address with the system's opener (which refuses anything but web and
// store addresses).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "online/records/ProductReferralData.h"

#include <optional>

namespace zeph {

class CellReferralBar : public engine::ComponentT<CellReferralBar> {
  public:
    static void RegisterMethods(engine::MethodTable<CellReferralBar>& t) {
        t.Add("OnButtonClick", &CellReferralBar::OnButtonClick);
    }

    engine::Handle<engine::Text> name;
    engine::Handle<engine::Text> description;
    engine::Handle<engine::Image> icon;
    std::optional<ProductReferralData> data;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init(const ProductReferralData& product);
    void ScrollCellContent(const ProductReferralData& product) { Init(product); }
    void OnButtonClick();
    void RefreshIcon();
};

}  // namespace zeph
