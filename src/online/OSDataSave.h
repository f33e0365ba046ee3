#pragma once
// OSDataSave: the online session's saved record (token, mirrored balance, saved ad strategy, SDK keys and
// start-up flags), stored as JSON under "OS" + "OSDataSave". The access token is kept in the clear, as
// earlier builds stored it; the preference file is private to the user (mode 0600).

#include "online/records/ADStrategyData.h"
#include "online/records/Money.h"

#include <cstdint>
#include <string_view>

namespace zeph {

struct OSDataSave {
    static constexpr std::string_view FullName = "OSDataSave";

    Text access_token;
    int st = 0;
    int udCoin = 0;
    Money udAmount;
    Text cid = std::string();
    std::optional<ADStrategyResponseData> aDStrategyResponseData;
    int passLvNotShowADNum = 0;
    int failNum_Ad = 0;
    int resetNum_Ad = 0;
    bool isTutorial_WithDraw = false;
    bool isRate = false;
    bool isLogin = false;
    bool isFistLookAd = false;
    std::int64_t fistGameTime = 0;
    int tenjinConnectCount = 0;
    Text maxAppKey = std::string();
    Text topOnAppKey = std::string();
    bool loginRecordStrategy = false;

    static constexpr auto Fields() {
        using R = OSDataSave;
        return std::tuple{Field("access_token", &R::access_token),
                          Field("st", &R::st),
                          Field("udCoin", &R::udCoin),
                          Field("udAmount", &R::udAmount),
                          Field("cid", &R::cid),
                          Field("aDStrategyResponseData", &R::aDStrategyResponseData),
                          Field("passLvNotShowADNum", &R::passLvNotShowADNum),
                          Field("failNum_Ad", &R::failNum_Ad),
                          Field("resetNum_Ad", &R::resetNum_Ad),
                          Field("isTutorial_WithDraw", &R::isTutorial_WithDraw),
                          Field("isRate", &R::isRate),
                          Field("isLogin", &R::isLogin),
                          Field("isFistLookAd", &R::isFistLookAd),
                          Field("fistGameTime", &R::fistGameTime),
                          Field("tenjinConnectCount", &R::tenjinConnectCount),
                          Field("maxAppKey", &R::maxAppKey),
                          Field("topOnAppKey", &R::topOnAppKey),
                          Field("loginRecordStrategy", &R::loginRecordStrategy)};
    }
};

}  // namespace zeph
