#pragma once
// RewardShow: one rewarded show as its report needs it.

#include "online/records/RewardData.h"

#include <cstdint>

namespace zeph {

// The record its network built, and the reward and doubled flags as they stood when the show started,
// so that a late report never reads another show's flags.
struct RewardShow {
    RewardRequestData request;
    bool isGainReward = true;
    bool isDoubleBtnAd = false;
    // The ad service's id of the show, handed back with the report's answers; 0: no show in particular.
    std::uint64_t showId = 0;
};

}  // namespace zeph
