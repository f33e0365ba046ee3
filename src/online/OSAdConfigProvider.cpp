#include "online/OSAdConfigProvider.h"

#include "device_analytics/WireJson.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace zeph {

const std::optional<OSAdConfig>& OSAdConfigProvider::GetConfig() {
    if (config_) return config_;
    if (const auto json = engine::Resources::LoadJson(kPath); json && json->is_object()) {
        config_ = wire::FromJson<OSAdConfig>(json->dump()).record;
    }
    if (!config_) engine::log::Error("OSAdConfig:m_OSAdConfig == null");
    return config_;
}

bool OSAdConfigProvider::IsTest() {
    return Read(&OSAdConfig::Test);
}
bool OSAdConfigProvider::IsDebug() {
    return Read(&OSAdConfig::Debug);
}
std::string OSAdConfigProvider::GetMaxKey() {
    return Read(&OSAdConfig::maxKey);
}
std::string OSAdConfigProvider::GetToponKey() {
    return Read(&OSAdConfig::toponKey);
}
std::string OSAdConfigProvider::GetToponID() {
    return Read(&OSAdConfig::toponID);
}
std::string OSAdConfigProvider::GetAppCode() {
    return Read(&OSAdConfig::appcode);
}
std::string OSAdConfigProvider::GetAPIKey() {
    return Read(&OSAdConfig::APIKey);
}
std::string OSAdConfigProvider::GetPackageName() {
    return Read(&OSAdConfig::PackageName);
}
std::string OSAdConfigProvider::GetUserAgreement() {
    return Read(&OSAdConfig::UserAgreement);
}
std::string OSAdConfigProvider::GetUserPrivacy() {
    return Read(&OSAdConfig::UserPrivacy);
}
std::vector<std::string> OSAdConfigProvider::GetMaxRewardAd() {
    return Read(&OSAdConfig::maxRewardAd);
}
std::vector<std::string> OSAdConfigProvider::GetMaxInterAd() {
    return Read(&OSAdConfig::maxInterAd);
}
std::vector<std::string> OSAdConfigProvider::GetMaxBannerAd() {
    return Read(&OSAdConfig::maxBannerAd);
}
std::vector<std::string> OSAdConfigProvider::GetMaxOpenAd() {
    return Read(&OSAdConfig::maxOpenAd);
}
std::vector<std::string> OSAdConfigProvider::GetToponReward() {
    return Read(&OSAdConfig::toponReward);
}
std::vector<std::string> OSAdConfigProvider::GetToponInter() {
    return Read(&OSAdConfig::toponInter);
}

}  // namespace zeph
