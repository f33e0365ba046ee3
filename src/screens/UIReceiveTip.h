#pragma once
// UIReceiveTip: the popup of props just received (a task, a task box, a sign-in day): one item in the
// single display, or several flying out of the box into rows of four. signInAwardItem is the view of one
// item: its prop icon and "x" + count.

#include "QelUI/UIPopAnimate.h"
#include "QelUI/UISwitchChild.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Text.h"
#include "progress/ItemData.h"

#include <string_view>
#include <vector>

namespace zeph {

class signInAwardItem : public engine::ComponentT<signInAwardItem> {
  public:
    engine::Handle<engine::Text> iconNum;
    engine::Handle<UISwitchChild> Icon;  // one child per prop kind, in icon-index order

    void Show(const ItemData& item);
};

class UIReceiveTip : public engine::ComponentT<UIReceiveTip> {
  public:
    static constexpr std::string_view kTweenId = "RewardAnim";
    static constexpr int kPerRow = 4;

    engine::Handle<UIPopAnimate> pop;
    engine::Handle<BhvEasyPool> itemPool;
    engine::Handle<engine::GameObject> boxTrans;
    engine::Handle<engine::GameObject> singleTrans;

    // At least one item; an empty list shows nothing but the pop-in.
    void Init(const std::vector<ItemData>& items);
    void ClickCloseBtn();

    // The slot of item i of k (local to the item pool): rows of four centred on the pool, 1.5 heights apart.
    static engine::Vec3 SlotOf(int i, int count, float itemWidth, float itemHeight);
    [[nodiscard]] const std::vector<engine::Handle<engine::GameObject>>& ShownItems() const { return shown_; }

  private:
    void ResetPool();
    void PlayMultiReward();

    std::vector<engine::Handle<engine::GameObject>> shown_;
    std::vector<ItemData> items_;
};

}  // namespace zeph
