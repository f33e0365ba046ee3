/*
 * Keeps the settings as one plain record and lists them in a table that pairs names with members.
 * The table lets the JSON reader fill the record without separate code for each setting.
 * OSAdConfigProvider parses the document into this record and copies single members out of it.
 */
#pragma once
// OSAdConfig: the application's identity and ad-network settings, the configuration asset
// "OSAdConfig/OSAdConfig" that each build fills in (package name, app code, analytics ids, test units).

#include "QelUtils/records/RecordFields.h"

#include <string>
#include <tuple>
#include <vector>

namespace zeph {

// Plain data without checks: a default-made record has both flags false and its texts and lists
// empty, which is also what the provider's getters answer when nothing is loaded.
struct OSAdConfig {
    bool Test = false;
    bool Debug = false;
    std::string maxKey;
    std::vector<std::string> maxRewardAd;
    std::vector<std::string> maxInterAd;
    std::vector<std::string> maxBannerAd;
    std::vector<std::string> maxOpenAd;
    std::string isKey;
    std::string toponKey;
    std::string toponID;
    std::vector<std::string> toponReward;
    std::vector<std::string> toponInter;
    std::string Admob;
    std::string appID;
    std::string serverURL;
    std::string appcode;
    std::string APIKey;
    std::vector<std::string> TenjinSymbol;
    std::string UserAgreement;
    std::string UserPrivacy;
    std::string ProductName;
    std::string PackageName;
    std::string Version;
    std::string BuildVersion;

    // A new setting needs a member above and a row here; with the member alone it would keep its
    // default after loading.
    static constexpr auto Fields() {
        using R = OSAdConfig;
        // The quoted text is the name in the document and is not tied to the member's name by the
        // compiler, so renaming a member leaves existing documents readable.
        return std::tuple{Field("Test", &R::Test),
                          Field("Debug", &R::Debug),
                          Field("maxKey", &R::maxKey),
                          Field("maxRewardAd", &R::maxRewardAd),
                          Field("maxInterAd", &R::maxInterAd),
                          Field("maxBannerAd", &R::maxBannerAd),
                          Field("maxOpenAd", &R::maxOpenAd),
                          Field("isKey", &R::isKey),
                          Field("toponKey", &R::toponKey),
                          Field("toponID", &R::toponID),
                          Field("toponReward", &R::toponReward),
                          Field("toponInter", &R::toponInter),
                          Field("Admob", &R::Admob),
                          Field("appID", &R::appID),
                          Field("serverURL", &R::serverURL),
                          Field("appcode", &R::appcode),
                          Field("APIKey", &R::APIKey),
                          Field("TenjinSymbol", &R::TenjinSymbol),
                          Field("UserAgreement", &R::UserAgreement),
                          Field("UserPrivacy", &R::UserPrivacy),
                          Field("ProductName", &R::ProductName),
                          Field("PackageName", &R::PackageName),
                          Field("Version", &R::Version),
                          Field("BuildVersion", &R::BuildVersion)};
    }
};

}  // namespace zeph
