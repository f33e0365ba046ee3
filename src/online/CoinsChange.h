#pragma once
// CoinsChange: what the session's CoinsChanged event carries after a reward report.

#include "online/records/RewardData.h"

namespace zeph {

// The outcome and the reply (none on a failure).
struct CoinsChange {
    bool success = false;
    Reply<RewardResponseData> reply;
};

}  // namespace zeph
