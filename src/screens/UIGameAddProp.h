#pragma once
// UIGameAddProp: the offer of 3 of a prop the player has none of, for a rewarded video; after the video
// the prop is armed at once. One video at a time; a video that completes after the window was closed
// still grants, without arming.

#include "QelUI/UIPopAnimate.h"
#include "QelUI/UISwitchChild.h"
#include "board/PropType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/ui/graphics/Text.h"

namespace zeph {

class UIGameAddProp : public engine::ComponentT<UIGameAddProp> {
  public:
    engine::Handle<UIPopAnimate> pop;
    engine::Handle<engine::Text> advText_1;
    engine::Handle<UISwitchChild> propState;
    PropType offeredProp = PropType::Other;
    bool videoInFlight = false;

    static void RegisterMethods(engine::MethodTable<UIGameAddProp>& t) {
        t.Add("OnBtnClick", &UIGameAddProp::OnBtnClick);
    }

    void Start() override;
    void Init(PropType type);
    void OnBtnClick(const engine::MessageArg& arg);
    void WatchRewardAd();

  private:
    engine::Task<> RewardVideo(PropType prop);
    int opening_ = 0;    // counts openings, so a late grant knows whether its window is still the one shown
    bool open_ = false;  // between Init and the start of the pop-out
};

}  // namespace zeph
