/*
 * Finds the configuration document, turns it into one cached record and answers the getters from
 * it. A getter goes through Read to GetConfig, which returns the cache or, while that is empty,
 * picks the source by the file setting, checks for a JSON object and parses it. Once a record is
 * cached, a later change of the setting has no effect.
 */
#include "online/OSAdConfigProvider.h"

#include "device_analytics/WireJson.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/settings/Settings.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zeph {

namespace {

// The configuration from the file the setting names; empty, with the reason logged, when it cannot be
// used. The shipped asset is not a fallback: a run that names a file means that file.
std::optional<nlohmann::json> LoadNamedFile(const std::string& file) {
    // With an error code, is_regular_file reports a bad path as false instead of throwing.
    std::error_code ec;
    std::ifstream in;
    // A folder or a missing path is not opened, so the one is_open test below covers these and a
    // failed open alike.
    if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        engine::log::Error("OSAdConfigProvider: cannot read the configuration file '{}' ({})", file,
                           OSAdConfigProvider::kFileSetting);
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last argument turns parse exceptions off, so broken text comes back as a discarded
    // value. Valid JSON of another kind, such as [1, 2], is refused by the object test.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::log::Error("OSAdConfigProvider: the configuration file '{}' ({}) is not a JSON object", file,
                           OSAdConfigProvider::kFileSetting);
        return std::nullopt;
    }
    return json;
}

}  // namespace

const std::optional<OSAdConfig>& OSAdConfigProvider::GetConfig() {
    if (config_) return config_;
    const std::string file = engine::Settings::GetString(kFileSetting);
    const auto json = file.empty() ? engine::Resources::LoadJson(kPath) : LoadNamedFile(file);
    // The object test is needed for the asset, which has not passed through LoadNamedFile. The
    // document goes back to text because the record reader takes text; if that yields no record,
    // the cache stays empty.
    if (json && json->is_object()) config_ = wire::FromJson<OSAdConfig>(json->dump()).record;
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
