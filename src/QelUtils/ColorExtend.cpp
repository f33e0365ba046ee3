/*
 * Converts between float channels and pairs of hex digits, one byte per channel. ToHex rounds to
 * whole bytes, so a colour that goes through text and back can differ slightly from the one put
 * in.
 */
#include "QelUtils/ColorExtend.h"

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace zeph {

std::string ColorExtend::ToHex(const Color& color) {
    const auto channel = [](float v) {
        // A channel of 0.2 becomes 51, written as 33.
        return std::clamp(engine::RoundToInt(static_cast<double>(v) * 255.0), 0, 255);
    };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b),
                       channel(color.a));
}

Color ColorExtend::FromHex(const Color& color, std::string_view hex) {
    std::string text(hex);
    // Only a leading '#' starts the removal, but it then takes out every '#' in the text.
    if (text.starts_with('#')) std::erase(text, '#');
    while (text.size() < 8) text += 'F';
    float channels[4] = {};
    for (int i = 0; i < 4; ++i) {
        std::string_view pair = std::string_view(text).substr(static_cast<std::size_t>(i) * 2, 2);
        while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
        while (!pair.empty() && pair.back() == ' ') pair.remove_suffix(1);
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
        // from_chars may stop early, so 1G is refused because its second character was not read.
        if (pair.empty() || ec != std::errc() || end != pair.data() + pair.size()) {
            engine::log::Warn("ColorExtend.FromHex: \"{}\" is not a hexadecimal colour", hex);
            return color;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace zeph
