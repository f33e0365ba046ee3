#pragma once
// The public IP lookup's plain JSON answer, and the reply record the client wraps it in.

#include "online/records/PublicResponseData.h"

namespace zeph {

struct IpInfo {
    Text ip;
    Text city;
    Text region;
    Text country;
    Text loc;
    Text org;
    Text postal;
    Text timezone;

    static constexpr auto Fields() {
        return std::tuple{Field("ip", &IpInfo::ip),         Field("city", &IpInfo::city),
                          Field("region", &IpInfo::region), Field("country", &IpInfo::country),
                          Field("loc", &IpInfo::loc),       Field("org", &IpInfo::org),
                          Field("postal", &IpInfo::postal), Field("timezone", &IpInfo::timezone)};
    }
};

struct IpInfoResponseData : ResponseData<zeph::IpInfo> {};

}  // namespace zeph
