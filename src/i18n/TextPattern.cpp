#include "i18n/TextPattern.h"

#include <charconv>

namespace zeph {

std::string TextPattern::Format(std::string_view pattern, std::span<const std::string> args) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '{') {
            const std::size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                const std::string_view digits = pattern.substr(i + 1, close - i - 1);
                std::size_t n = 0;
                const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
                if (ec == std::errc{} && end == digits.data() + digits.size() && n < args.size()) {
                    out += args[n];
                    i = close + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace zeph
