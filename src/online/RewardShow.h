#pragma once
// RewardShow: one rewarded show as its report needs it.

#include "online/records/RewardData.h"

namespace zeph {

// The record its network built, and the reward and doubled flags as they stood when the show started,
// so that a late report never reads another show's flags.
struct RewardShow {
    RewardRequestData request;
    bool isGainReward = true;
    bool isDoubleBtnAd = false;
};

}  // namespace zeph
