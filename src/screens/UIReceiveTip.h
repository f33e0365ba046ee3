#pragma once
// UIReceiveTip: the popup of props just received (a task, a task box, a sign-in day): one item in the
// single display, or several flying out of the box into rows of four.

#include "QelUI/UIPopAnimate.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Text.h"
#include "progress/ItemData.h"
#include "screens/signInAwardItem.h"

#include <string_view>
#include <vector>

namespace zeph {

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
