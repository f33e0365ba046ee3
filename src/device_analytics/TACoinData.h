#pragma once
// TACoinData: where the last rewarded ad came from (country, ad format, mediation, network), kept by the
// analytics manager for the get-coin event. The network wrappers fill it; it is never saved.

#include <string>

namespace zeph {

struct TACoinData {
    std::string countryCode;  // the player's country code
    std::string adFormat;     // "REWARDED" or "INTER"
    std::string adSource;     // the mediation: "MAX" or "TopOn"
    std::string networkName;  // the network that served the ad

    friend bool operator==(const TACoinData&, const TACoinData&) = default;
};

}  // namespace zeph
