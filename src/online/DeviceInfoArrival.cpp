#include "online/DeviceInfoArrival.h"

#include "device_analytics/DeviceInfoBridge.h"
#include "device_analytics/ThinkingAnalyticsManager.h"
#include "device_analytics/WireJson.h"
#include "engine/core/Log.h"
#include "online/AnalyticsStart.h"
#include "online/OSAdConfigProvider.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "platform/deviceinfo/Activity.h"

#include <charconv>

namespace zeph {
namespace {

namespace log = engine::log;

int VersionCode(const std::string& text) {
    int code = 0;
    std::from_chars(text.data(), text.data() + text.size(), code);
    return code;
}

}  // namespace

void DeviceInfoArrival::Install() {
    const auto& config = OSAdConfigProvider::Instance().GetConfig();
    platform::Activity activity;
    if (config) {
        activity.packageName = config->PackageName;
        activity.versionCode = VersionCode(config->BuildVersion);
        activity.versionName = config->Version;
    }
    platform::Activity::SetCurrent(std::move(activity));
    DeviceNative::DeviceInfoBridge::SetAnswerHandler(&OnDeviceInfo);
}

void DeviceInfoArrival::OnDeviceInfo(const std::string& text) {
    const bool details = log::DebugDetails();
    log::Info("deviceInfo = = {}", details ? text : std::string("(hidden)"));
    auto parsed = wire::FromJson<DeviceInfo>(text);
    if (parsed.Failed())
        log::Warn(
            "DeviceInfoArrival: the device information is unreadable ({}); going on with an empty record",
            parsed.error);
    OSDataManager& store = OSDataManager::Instance();
    store.deviceInfo = parsed.record ? std::move(*parsed.record) : DeviceInfo{};
    log::Info("OSDataManager.deviceInfo = = {}",
              details ? wire::ToJson(*store.deviceInfo) : std::string("(hidden)"));

    if (ThinkingAnalyticsManager* analytics = ThinkingAnalyticsManager::I()) {
        StartAnalytics(*analytics);
        analytics->TrackGetDeviceInfoEvent();
    }
    OSGameManager* session = OSGameManager::I();
    if (session == nullptr) {
        log::Error("DeviceInfoArrival: no session object; the online start-up does not begin");
        return;
    }
    // A saved login whose record lost its token would wait for one on every request: log in afresh.
    if (store.GetIsLogin() && store.GetAccessToken().has_value()) {
        session->InitAd().Forget(session->Watch());
    } else {
        session->Login().Forget(session->Watch());
    }
}

}  // namespace zeph
