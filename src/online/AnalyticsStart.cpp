#include "online/AnalyticsStart.h"

#include "engine/core/Log.h"
#include "online/OSAdConfigProvider.h"
#include "online/OSDataManager.h"

namespace zeph {

ThinkingAnalyticsManager::Identity SessionAnalyticsIdentity() {
    ThinkingAnalyticsManager::Identity identity;
    if (const auto& config = OSAdConfigProvider::Instance().GetConfig()) {
        identity.appId = config->appID;
        identity.serverUrl = config->serverURL;
        identity.appCode = config->appcode;
    }
    if (const auto& deviceInfo = OSDataManager::Instance().deviceInfo)
        identity.deviceId = deviceInfo->androidId;
    else
        engine::log::Warn("ThinkingAnalyticsManager: Init before the device information arrived");
    return identity;
}

void StartAnalytics(ThinkingAnalyticsManager& manager) {
    manager.Init(SessionAnalyticsIdentity());
}

}  // namespace zeph
