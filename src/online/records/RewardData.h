#pragma once
// The ad-reward report and its reply. The reply's numbers come as texts and stay texts; their readers
// parse them.

#include "online/records/PublicResponseData.h"

namespace zeph {

struct RewardRequestData {
    Text scene;
    float ecpm = 0.0f;
    Text atid;
    Text auid;
    std::int64_t pbTs = 0;
    std::int64_t peTs = 0;
    std::int64_t pDur = 0;
    Text adPlatform;
    Text adFormat;
    Text adNetwork;
    Text userSrc;
    Text lastC;
    Text tatid;

    static constexpr auto Fields() {
        using R = RewardRequestData;
        return std::tuple{Field("scene", &R::scene),       Field("ecpm", &R::ecpm),
                          Field("atid", &R::atid),         Field("auid", &R::auid),
                          Field("pbTs", &R::pbTs),         Field("peTs", &R::peTs),
                          Field("pDur", &R::pDur),         Field("adPlatform", &R::adPlatform),
                          Field("adFormat", &R::adFormat), Field("adNetwork", &R::adNetwork),
                          Field("userSrc", &R::userSrc),   Field("lastC", &R::lastC),
                          Field("tatid", &R::tatid)};
    }
};

struct RewardData {
    Text udAmount;
    Text rewardAmount;
    Text udCoin;
    Text rewardCoin;
    Text currencyCode;
    Text doubleSwitch;

    static constexpr auto Fields() {
        using R = RewardData;
        return std::tuple{Field("udAmount", &R::udAmount),
                          Field("rewardAmount", &R::rewardAmount),
                          Field("udCoin", &R::udCoin),
                          Field("rewardCoin", &R::rewardCoin),
                          Field("currencyCode", &R::currencyCode),
                          Field("doubleSwitch", &R::doubleSwitch)};
    }
};

struct RewardResponseData : ResponseData<RewardData> {};

}  // namespace zeph
