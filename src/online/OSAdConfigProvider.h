#pragma once
// OSAdConfigProvider: loads the application configuration asset once and hands out its values. A
// missing asset logs one error per access and reads as empty values; the next access tries again.

#include "QelUtils/Singleton.h"
#include "online/OSAdConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace zeph {

class OSAdConfigProvider : public Singleton<OSAdConfigProvider> {
  public:
    static constexpr std::string_view kPath = "OSAdConfig/OSAdConfig";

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
