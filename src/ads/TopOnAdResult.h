#pragma once
// TopOnAdResult: a TopOn event as the game reads it: the placement, the callback info's values, and the
// info text itself. The SDK's "adsource_price" may be missing, a number or a numeric text; `ecpm` is
// then empty, the number, or the text's number (a text that is not one, or a value that is not finite,
// reads as empty).

#include <optional>
#include <string>
#include <string_view>

namespace zeph {

struct TopOnAdResult {
    std::string placementId;
    std::string callbackInfo;
    std::optional<double> ecpm;
    int networkFirmId = 0;
    std::string adunitId;
    std::string adunitFormat;
    std::string id;
    std::string errorCode;
    std::string errorMessage;

    // The bid value: the eCPM, or not a number without one (it then stays out of the bid).
    [[nodiscard]] double Ecpm() const;

    // Never throws; text that is not a JSON object gives empty values (and `callbackInfo` as given).
    [[nodiscard]] static TopOnAdResult Read(std::string_view placementId, std::string_view callbackInfo);
};

}  // namespace zeph
