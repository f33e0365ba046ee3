#pragma once
// The custom data that travels, encrypted, with every MAX show and every TopOn load, so that the ad
// network's server-side callbacks can be tied to a device and a show. Members are written in
// declaration order.

#include "QelUtils/records/RecordFields.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace zeph {

struct MaxCustomData {
    std::string bundle;
    int vc = 0;
    std::string atid;
    std::int64_t ts = 0;
    std::string androidid;

    static constexpr auto Fields() {
        using R = MaxCustomData;
        return std::tuple{Field("bundle", &R::bundle), Field("vc", &R::vc), Field("atid", &R::atid),
                          Field("ts", &R::ts), Field("androidid", &R::androidid)};
    }
};

struct TopOnCustomData {
    std::string bundle;
    int vc = 0;
    std::string atid;
    std::int64_t ts = 0;
    std::string androidid;
    std::string gaid;

    static constexpr auto Fields() {
        using R = TopOnCustomData;
        return std::tuple{Field("bundle", &R::bundle),       Field("vc", &R::vc),
                          Field("atid", &R::atid),           Field("ts", &R::ts),
                          Field("androidid", &R::androidid), Field("gaid", &R::gaid)};
    }
};

// Nothing sends it: the ironSource side has no SDK here.
struct IronSourceCustomData {
    std::string bundle;
    int vc = 0;
    std::string atid;
    std::int64_t ts = 0;
    std::string auctionId;
    std::string adUnit;
    std::string adNetwork;
    std::string instanceName;
    std::string instanceId;
    std::string country;
    std::string precision;
    std::string lifetimeRevenue;
    float revenue = 0.0f;
    std::string gaid;
    std::string androidid;

    static constexpr auto Fields() {
        using R = IronSourceCustomData;
        return std::tuple{Field("bundle", &R::bundle),
                          Field("vc", &R::vc),
                          Field("atid", &R::atid),
                          Field("ts", &R::ts),
                          Field("auctionId", &R::auctionId),
                          Field("adUnit", &R::adUnit),
                          Field("adNetwork", &R::adNetwork),
                          Field("instanceName", &R::instanceName),
                          Field("instanceId", &R::instanceId),
                          Field("country", &R::country),
                          Field("precision", &R::precision),
                          Field("lifetimeRevenue", &R::lifetimeRevenue),
                          Field("revenue", &R::revenue),
                          Field("gaid", &R::gaid),
                          Field("androidid", &R::androidid)};
    }
};

// MaxADRevenueData: kept for the scene's sake; it holds nothing.
struct MaxADRevenueData {};

}  // namespace zeph
