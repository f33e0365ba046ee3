#pragma once
// What the network wrappers read of and do to the session object, each a no-op while there is none.

#include "device_analytics/ThinkingAnalyticsManager.h"
#include "online/OSGameManager.h"

#include <string>

namespace zeph::adsession {

inline std::string Country() {
    return OSGameManager::I() ? OSGameManager::I()->countrycode : std::string();
}

inline ThinkingAnalyticsManager* Ta() {
    return ThinkingAnalyticsManager::I();
}

inline void ClearEffectiveClick() {
    if (OSGameManager* session = OSGameManager::I()) session->isEffectiveClick = false;
}

}  // namespace zeph::adsession
