#pragma once
// The login and user-information replies.

#include "online/records/Money.h"
#include "online/records/PublicResponseData.h"

namespace zeph {

struct LoginData {
    Text accessToken;
    int udCoin = 0;
    Money udAmount;
    Text countryCode;
    Text userNo;
    Text currencyCode;

    static constexpr auto Fields() {
        return std::tuple{
            Field("accessToken", &LoginData::accessToken), Field("udCoin", &LoginData::udCoin),
            Field("udAmount", &LoginData::udAmount),       Field("countryCode", &LoginData::countryCode),
            Field("userNo", &LoginData::userNo),           Field("currencyCode", &LoginData::currencyCode)};
    }
};

struct InfoData {
    int udCoin = 0;
    Money udAmount;
    Text countryCode;
    Text userNo;
    Text currencyCode;

    static constexpr auto Fields() {
        return std::tuple{Field("udCoin", &InfoData::udCoin), Field("udAmount", &InfoData::udAmount),
                          Field("countryCode", &InfoData::countryCode), Field("userNo", &InfoData::userNo),
                          Field("currencyCode", &InfoData::currencyCode)};
    }
};

struct LoginResponseData : ResponseData<LoginData> {};
struct InfoResponseData : ResponseData<InfoData> {};

}  // namespace zeph
