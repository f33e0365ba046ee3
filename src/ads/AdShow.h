#pragma once
// AdShow: one rewarded show, taken when it starts: its id, its show id text (`atid` of MAX reports and
// of MAX custom data), the caller's callback, and the reward and double-button flags as they stood. The
// report of a show answers that show only; a show is reported once.

#include "ads/IAdService.h"
#include "engine/task/CancellationToken.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zeph {

struct AdShow {
    std::uint64_t id = 0;
    std::string atid;
    bool isGainReward = true;
    bool isDoubleBtnAd = false;
    RewardCallback callback;
    bool reported = false;
    // The grace after a close before the reward ran out: the show was answered (false) and a later
    // report answers nobody.
    bool abandoned = false;
    std::optional<engine::CancellationSource> grace;

    // The answer of the network choice: a failure calls the game callback (false) and toasts; the
    // effective-click flag is cleared; the callback hears the first answer only.
    void OnShowResult(bool success, const std::optional<RewardResponseData>& reply);
};

using AdShowPtr = std::shared_ptr<AdShow>;

}  // namespace zeph
