#pragma once
// UIGameAddBall: the offer at the end of a turn without balls: 5 more balls for a rewarded video, or
// giving the level up. One video at a time; a video that completes after the level has ended adds
// nothing (the board refuses to go on).

#include "QelUI/UIPopAnimate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/ui/graphics/Text.h"

namespace zeph {

class UIGameAddBall : public engine::ComponentT<UIGameAddBall> {
  public:
    engine::Handle<UIPopAnimate> pop;
    engine::Handle<engine::Text> advText_1;
    engine::Handle<engine::Text> advText_2;
    engine::Handle<engine::Text> rewardNumTxt;
    bool videoInFlight = false;

    static void RegisterMethods(engine::MethodTable<UIGameAddBall>& t) {
        t.Add("OnBtnClick", &UIGameAddBall::OnBtnClick);
    }

    void Start() override;
    void Init();
    void OnBtnClick(const engine::MessageArg& arg);
    void WatchRewardAd();

  private:
    engine::Task<> RewardVideo();
};

}  // namespace zeph
