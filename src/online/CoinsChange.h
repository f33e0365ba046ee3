#pragma once
// CoinsChange: what the session's CoinsChanged event carries after a reward report.

#include "online/records/RewardData.h"

#include <cstdint>

namespace zeph {

// The outcome and the reply (none on a failure).
struct CoinsChange {
    bool success = false;
    Reply<RewardResponseData> reply;
    std::uint64_t showId = 0;  // the show the report belongs to (RewardShow::showId)
};

}  // namespace zeph
