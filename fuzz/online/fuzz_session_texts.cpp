// Texts the online session takes from outside: the device-information plugin's answer (read into the
// run's DeviceInfo and written back, as the start-up logs it), the number texts of a reward reply, and a
// server notice made plain for the toast. The plain notice must be valid UTF-8 without control
// characters and at most 200 characters; an amount read must lie in its range.
#include "device_analytics/DeviceInfo.h"
#include "device_analytics/WireJson.h"
#include "engine/core/Log.h"
#include "online/OSGameManager.h"
#include "online/SessionWindows.h"
#include "online/records/Money.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Code points of valid UTF-8, not counting the zero-width spaces that break tags; -1 when invalid or a
// control character is found.
long PlainLength(std::string_view text) {
    long points = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80           ? 1
                             : (c >> 5) == 0x6  ? 2
                             : (c >> 4) == 0xE  ? 3
                             : (c >> 3) == 0x1E ? 4
                                                : 0;
        if (length == 0 || i + length > text.size()) return -1;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return -1;
        }
        if (length == 1 && (c < 0x20 || c == 0x7F)) return -1;
        if (text.substr(i, length) != "\xE2\x80\x8B") ++points;
        i += length;
    }
    return points;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        zeph::engine::log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const auto parsed = zeph::wire::FromJson<zeph::DeviceInfo>(input);
    if (parsed.record) (void)zeph::wire::ToJson(*parsed.record);

    if (const auto amount = zeph::OSGameManager::ReadAmount(input);
        amount && (amount->Micros() > zeph::Money::kMaxMicros || amount->Micros() < -zeph::Money::kMaxMicros))
        __builtin_trap();
    (void)zeph::OSGameManager::ReadCoin(input);

    const std::string plain = zeph::SessionWindows::PlainMessage(input);
    const long points = PlainLength(plain);
    if (points < 0 || points > static_cast<long>(zeph::SessionWindows::kMessageLimit)) __builtin_trap();
    return 0;
}
