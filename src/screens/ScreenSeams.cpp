/*
 * Answers with an empty placement id and notes the request through LogOnce.
 */
#include "screens/ScreenSeams.h"

#include "QelUtils/LogOnce.h"

namespace zeph {

std::string ScreenSeams::RewardPlacementId() {
    LogOnce("OSGameManager.placement_idRewardAd", "the rewarded placement id");
    return {};
}

}  // namespace zeph
