#include "platform/deviceinfo/AdvertisingIdClient.h"

#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/settings/Settings.h"

#include <fmt/format.h>

namespace zeph::platform {
namespace {

// A version-4 UUID text, as the ad services hand out.
std::string NewId() {
    using engine::Random;
    const std::uint32_t a = Random::Bits();
    const std::uint32_t b = Random::Bits();
    const std::uint32_t c = Random::Bits();
    const std::uint32_t d = Random::Bits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0x0fffu,
                       0x8000u | ((c >> 16) & 0x3fffu), c & 0xffffu, d);
}

}  // namespace

std::optional<AdvertisingIdClient::Info> AdvertisingIdClient::getAdvertisingIdInfo() {
    const std::string mode = engine::Settings::GetString(kModeKey);
    if (mode == "noInfo") return std::nullopt;
    if (mode == "empty") return Info(std::string());
    std::string id = engine::Prefs::GetString(kPrefKey);
    if (id.empty()) {
        id = NewId();
        engine::Prefs::SetString(kPrefKey, id);
    }
    return Info(std::move(id));
}

}  // namespace zeph::platform
