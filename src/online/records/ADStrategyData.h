#pragma once
// The ad strategy: its request (scene and an IP record that is never filled) and the reply's data, the
// ad units and SDK keys per network. The session store keeps the reply across runs.

#include "online/records/IpInfo.h"
#include "online/records/PublicResponseData.h"

#include <vector>

namespace zeph {

struct ADStrategyRequestData {
    Text scene;
    std::optional<zeph::IpInfo> ipInfo;

    static constexpr auto Fields() {
        return std::tuple{Field("scene", &ADStrategyRequestData::scene),
                          Field("ipInfo", &ADStrategyRequestData::ipInfo)};
    }
};

// Unit ids by ad format; MAXID, TopOn and BiGo share this shape.
template <class Self>
struct AdUnitIds {
    std::vector<std::string> BANNER;
    std::vector<std::string> REWARDED_VIDEO;
    std::vector<std::string> INTERSTITIAL;
    std::vector<std::string> SPLASH;

    static constexpr auto Fields() {
        return std::tuple{
            Field("BANNER", &AdUnitIds::BANNER), Field("REWARDED_VIDEO", &AdUnitIds::REWARDED_VIDEO),
            Field("INTERSTITIAL", &AdUnitIds::INTERSTITIAL), Field("SPLASH", &AdUnitIds::SPLASH)};
    }
};

struct MAXID : AdUnitIds<MAXID> {};
struct TopOn : AdUnitIds<TopOn> {};
struct BiGo : AdUnitIds<BiGo> {};

struct AdConf {
    std::vector<std::string> IRONSOURCE;
    std::optional<zeph::MAXID> MAX_ID;
    std::optional<zeph::TopOn> TOPON_ID;
    std::optional<zeph::BiGo> BIGO_ID;
    Text maxAppKey;
    Text ironSourceAppKey;
    Text topOnAppKey;
    Text topOnAppId;
    Text bigoAppId;

    static constexpr auto Fields() {
        return std::tuple{
            Field("IRONSOURCE", &AdConf::IRONSOURCE),   Field("MAX_ID", &AdConf::MAX_ID),
            Field("TOPON_ID", &AdConf::TOPON_ID),       Field("BIGO_ID", &AdConf::BIGO_ID),
            Field("maxAppKey", &AdConf::maxAppKey),     Field("ironSourceAppKey", &AdConf::ironSourceAppKey),
            Field("topOnAppKey", &AdConf::topOnAppKey), Field("topOnAppId", &AdConf::topOnAppId),
            Field("bigoAppId", &AdConf::bigoAppId)};
    }
};

struct ADStrategyData {
    int earningSwitch = 0;
    int dsaSw = 0;
    Text interactiveAdUrl;
    Text groupLink;
    std::optional<zeph::AdConf> adConf;
    std::vector<std::string> stopSubAdSrc;

    static constexpr auto Fields() {
        return std::tuple{Field("earningSwitch", &ADStrategyData::earningSwitch),
                          Field("dsaSw", &ADStrategyData::dsaSw),
                          Field("interactiveAdUrl", &ADStrategyData::interactiveAdUrl),
                          Field("groupLink", &ADStrategyData::groupLink),
                          Field("adConf", &ADStrategyData::adConf),
                          Field("stopSubAdSrc", &ADStrategyData::stopSubAdSrc)};
    }
};

struct ADStrategyResponseData : ResponseData<ADStrategyData> {};

}  // namespace zeph
