// The TopOn SDK's callback info, read as the wrapper reads every event: never throws, and a price it
// keeps is a finite number (reports and analytics carry it; JSON has no other kind).
#include "ads/TopOnAdResult.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zeph::TopOnAdResult result = zeph::TopOnAdResult::Read("placement", text);
    if (result.ecpm && !std::isfinite(*result.ecpm)) std::abort();
    if (result.ecpm && result.Ecpm() != *result.ecpm) std::abort();
    if (!result.ecpm && !std::isnan(result.Ecpm())) std::abort();
    if (result.callbackInfo != text) std::abort();
    return 0;
}
