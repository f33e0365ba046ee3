#pragma once
// Starts the analytics manager with what the session knows: the app id, collector address and app code
// of the ad configuration, and the device's Android id from the device information. A missing
// configuration or device information is logged and its values go empty; the manager starts all the same.

#include "device_analytics/ThinkingAnalyticsManager.h"

namespace zeph {

[[nodiscard]] ThinkingAnalyticsManager::Identity SessionAnalyticsIdentity();

void StartAnalytics(ThinkingAnalyticsManager& manager);

}  // namespace zeph
