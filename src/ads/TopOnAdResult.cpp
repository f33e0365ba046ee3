/*
 * Turns the SDK's callback JSON into typed fields without throwing on bad input. Read starts from
 * defaults and overwrites a field only when the JSON holds a usable value, with ReadPrice and Text
 * handling values that may be numbers or strings.
 */
#include "ads/TopOnAdResult.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace zeph {

namespace {

std::optional<double> ReadPrice(const nlohmann::json& value) {
    double number = 0.0;
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be a number: "12.5" gives 12.5, while "12.5x", " 12.5" and an empty
        // text give no price.
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // from_chars also accepts texts such as "inf" and "nan", so a successful parse is not enough.
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

// An integer becomes its decimal text, so 123 reads as "123". A missing key, a fraction, a boolean
// or null gives an empty string.
std::string Text(const nlohmann::json& info, const char* key) {
    const auto it = info.find(key);
    if (it == info.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
    return {};
}

}  // namespace

double TopOnAdResult::Ecpm() const {
    return ecpm ? *ecpm : std::numeric_limits<double>::quiet_NaN();
}

TopOnAdResult TopOnAdResult::Read(std::string_view placementId, std::string_view callbackInfo) {
    TopOnAdResult out;
    out.placementId = std::string(placementId);
    out.callbackInfo = std::string(callbackInfo);
    // The last argument turns exceptions off: broken text yields a discarded value, which the next
    // line catches.
    const nlohmann::json info =
        nlohmann::json::parse(callbackInfo.begin(), callbackInfo.end(), nullptr, false);
    if (info.is_discarded() || !info.is_object()) return out;
    if (const auto it = info.find("adsource_price"); it != info.end()) out.ecpm = ReadPrice(*it);
    if (const auto it = info.find("network_firm_id"); it != info.end()) {
        if (it->is_number_integer()) {
            const auto firm = it->get<std::int64_t>();
            // The range is tested before narrowing, so an oversized id leaves the default 0
            // instead of wrapping to another network's number.
            if (firm >= std::numeric_limits<int>::min() && firm <= std::numeric_limits<int>::max())
                out.networkFirmId = static_cast<int>(firm);
        } else if (it->is_string()) {
            const std::string& text = it->get_ref<const std::string&>();
            int firm = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), firm);
            if (error == std::errc() && end == text.data() + text.size()) out.networkFirmId = firm;
        }
    }
    out.adunitId = Text(info, "adunit_id");
    out.adunitFormat = Text(info, "adunit_format");
    out.id = Text(info, "id");
    return out;
}

}  // namespace zeph
