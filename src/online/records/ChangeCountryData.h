#pragma once
// The country list, one country the player can switch to, and the change-country request and reply.

#include "online/records/PublicResponseData.h"

#include <vector>

namespace zeph {

struct ChangeCountryData {
    std::vector<std::string> paymentProvidersLogoUrl;
    Text countryCode;
    Text countryName;
    Text nationalFlagUrl;

    static constexpr auto Fields() {
        return std::tuple{Field("paymentProvidersLogoUrl", &ChangeCountryData::paymentProvidersLogoUrl),
                          Field("countryCode", &ChangeCountryData::countryCode),
                          Field("countryName", &ChangeCountryData::countryName),
                          Field("nationalFlagUrl", &ChangeCountryData::nationalFlagUrl)};
    }
};

struct ChangeCountryListData {
    std::vector<ChangeCountryData> detail;

    static constexpr auto Fields() { return std::tuple{Field("detail", &ChangeCountryListData::detail)}; }
};

struct ChangeCountryRequestData {
    Text countryCode;

    static constexpr auto Fields() {
        return std::tuple{Field("countryCode", &ChangeCountryRequestData::countryCode)};
    }
};

// The change-country reply carries the envelope only.
struct CountryResponseData {
    static constexpr auto Fields() { return std::tuple{}; }
};

struct ChangeCountryResponseListData : ResponseData<ChangeCountryListData> {};
struct ChangeCountryResponseData : ResponseData<CountryResponseData> {};

}  // namespace zeph
