#pragma once
// URLInfoData: an older form of the device descriptor, kept for its JSON form; DeviceInfo is what is sent.

#include "QelUtils/records/RecordFields.h"

#include <string>
#include <tuple>

namespace zeph {

struct URLInfoData {
    float h = 0.0f;
    float w = 0.0f;
    int dpi = 0;
    std::string bundle;
    int vc = 0;
    std::string vn;
    std::string cid;
    std::string language;
    std::string os;
    std::string osv;
    std::string op;
    std::string locale;
    std::string contype;
    int ts = 0;
    std::string androidid;
    std::string brand;
    std::string vendor;
    std::string model;
    std::string imei;
    std::string imeimd5;
    std::string mac;
    bool adb = true;
    bool root = false;
    bool a11y = false;
    bool vpn = false;
    std::string mcc;
    std::string vs;
    std::string referrer;
    std::string ifa;
    std::string insteller;
    std::string st;
    std::string tz;

    static constexpr auto Fields() {
        using R = URLInfoData;
        return std::tuple{Field("h", &R::h),
                          Field("w", &R::w),
                          Field("dpi", &R::dpi),
                          Field("bundle", &R::bundle),
                          Field("vc", &R::vc),
                          Field("vn", &R::vn),
                          Field("cid", &R::cid),
                          Field("language", &R::language),
                          Field("os", &R::os),
                          Field("osv", &R::osv),
                          Field("op", &R::op),
                          Field("locale", &R::locale),
                          Field("contype", &R::contype),
                          Field("ts", &R::ts),
                          Field("androidid", &R::androidid),
                          Field("brand", &R::brand),
                          Field("vendor", &R::vendor),
                          Field("model", &R::model),
                          Field("imei", &R::imei),
                          Field("imeimd5", &R::imeimd5),
                          Field("mac", &R::mac),
                          Field("adb", &R::adb),
                          Field("root", &R::root),
                          Field("a11y", &R::a11y),
                          Field("vpn", &R::vpn),
                          Field("mcc", &R::mcc),
                          Field("vs", &R::vs),
                          Field("referrer", &R::referrer),
                          Field("ifa", &R::ifa),
                          Field("insteller", &R::insteller),
                          Field("st", &R::st),
                          Field("tz", &R::tz)};
    }
};

}  // namespace zeph
