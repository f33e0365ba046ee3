// Amount texts: any bytes read as an amount. What reads must be in range, print as a text that reads back
// to the same amount unrounded, and survive the JSON writer and reader of the records.
#include "device_analytics/WireJson.h"
#include "engine/core/Log.h"
#include "online/records/LoginData.h"
#include "online/records/Money.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        zeph::engine::log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zeph::MoneyRead read = zeph::Money::Parse(text);
    if (!read.value) return 0;
    const zeph::Money amount = *read.value;
    if (amount.Micros() > zeph::Money::kMaxMicros || amount.Micros() < -zeph::Money::kMaxMicros) std::abort();
    const zeph::MoneyRead again = zeph::Money::Parse(amount.ToString());
    if (!again.value || *again.value != amount || again.rounded) std::abort();

    zeph::InfoData info;
    info.udAmount = amount;
    const auto parsed = zeph::wire::FromJson<zeph::InfoData>(zeph::wire::ToJson(info));
    if (!parsed.record || parsed.record->udAmount != amount) std::abort();
    return 0;
}
