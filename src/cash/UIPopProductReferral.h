#pragma once
// UIPopProductReferral: the popup of more games: the featured product at the top and the others below,
// from the start-up list when there is one, else from its own request. It keeps the first list it got;
// the lines are rebuilt at every opening and show their icons as they arrive.

#include "QelUI/UIPopAnimate.h"
#include "cash/CellReferralBar.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "online/records/ProductReferralData.h"

#include <optional>
#include <vector>

namespace zeph {

class UIPopProductReferral : public engine::ComponentT<UIPopProductReferral> {
  public:
    engine::Handle<CellReferralBar> bigBar;
    engine::Handle<engine::Transform> content;
    engine::Handle<engine::GameObject> preGo;  // an inactive line template
    engine::Handle<UIPopAnimate> pop;
    std::optional<ProductReferralListData> listData;
    std::vector<ProductReferralData> products;
    int opened = 0;

    engine::Task<> Init();
    void Close();
    engine::Task<> GetProductReferral();
    void StartLoadProductIcon(const std::string& iconUrl, const std::string& title);

  private:
    void BuildLines();
};

}  // namespace zeph
