#pragma once
// OSAdConfigProvider: loads the application configuration asset once and hands out its values. A
// missing asset logs one error per access and reads as empty values; the next access tries again.
// The setting "online.adConfigFile" may name a file to read instead (tooling: a scripted run's own
// configuration); empty, the default, means the shipped asset. A named file that cannot be read or is
// not a JSON object fails like a missing asset, with a line naming it: the asset is not read instead.

#include "QelUtils/Singleton.h"
#include "online/OSAdConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace zeph {

class OSAdConfigProvider : public Singleton<OSAdConfigProvider> {
  public:
    static constexpr std::string_view kPath = "OSAdConfig/OSAdConfig";
    static constexpr std::string_view kFileSetting = "online.adConfigFile";

    // The cached asset, loaded on first use; empty when it could not be loaded.
    const std::optional<OSAdConfig>& GetConfig();

    bool IsTest();
    bool IsDebug();
    std::string GetMaxKey();
    std::string GetToponKey();
    std::string GetToponID();
    std::string GetAppCode();
    std::string GetAPIKey();
    std::string GetPackageName();
    std::string GetUserAgreement();
    std::string GetUserPrivacy();
    std::vector<std::string> GetMaxRewardAd();
    std::vector<std::string> GetMaxInterAd();
    std::vector<std::string> GetMaxBannerAd();
    std::vector<std::string> GetMaxOpenAd();
    std::vector<std::string> GetToponReward();
    std::vector<std::string> GetToponInter();

  private:
    template <class M>
    M Read(M OSAdConfig::*member) {
        const auto& config = GetConfig();
        return config ? (*config).*member : M{};
    }

    std::optional<OSAdConfig> config_;
};

}  // namespace zeph
