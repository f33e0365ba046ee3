#include "online/records/Money.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cstdlib>

namespace zeph {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

MoneyRead Money::Parse(std::string_view text) {
    MoneyRead read;
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;

    // The significant digits without the point, and where the point falls among them.
    std::string digits;
    long long point = 0;
    const std::size_t intStart = i;
    while (i < text.size() && IsDigit(text[i])) {
        if (!(digits.empty() && text[i] == '0')) digits.push_back(text[i]);
        if (!digits.empty()) ++point;
        ++i;
    }
    const std::size_t intDigits = i - intStart;
    if (intDigits == 0 || (intDigits > 1 && text[intStart] == '0')) return read;  // JSON has no "01" or ".5"
    if (i < text.size() && text[i] == '.') {
        ++i;
        const std::size_t fracStart = i;
        while (i < text.size() && IsDigit(text[i])) {
            if (digits.empty() && text[i] == '0') {
                --point;  // a leading zero after the point
            } else {
                digits.push_back(text[i]);
            }
            ++i;
        }
        if (i == fracStart) return read;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
        const std::size_t expStart = i;
        long long exponent = 0;
        while (i < text.size() && IsDigit(text[i])) {
            // Past a million the answer no longer changes: out of range or zero.
            if (exponent < 1'000'000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (i == expStart) return read;
        point += expNegative ? -exponent : exponent;
    }
    if (i != text.size()) return read;

    if (digits.empty()) {
        read.value = Money();
        return read;
    }
    // The value is 0.digits × 10^point; keep the digits down to the sixth decimal.
    if (point > 9) return read;  // a billion or more
    const long long kept = point + 6;
    std::int64_t micros = 0;
    for (long long k = 0; k < kept; ++k)
        micros = micros * 10 + (k < static_cast<long long>(digits.size()) ? digits[k] - '0' : 0);
    if (kept < static_cast<long long>(digits.size())) {
        read.rounded = true;
        // Half to even on what was cut off.
        const std::size_t first = kept < 0 ? 0 : static_cast<std::size_t>(kept);
        const int next = kept < 0 ? 0 : digits[first] - '0';
        bool restNonZero = false;
        for (std::size_t k = first + (kept < 0 ? 0 : 1); k < digits.size(); ++k)
            restNonZero |= digits[k] != '0';
        if (next > 5 || (next == 5 && (restNonZero || micros % 2 == 1))) ++micros;
    }
    if (micros > kMaxMicros) return read;
    read.value = Money(negative ? -micros : micros);
    return read;
}

std::optional<Money> Money::ParseLogged(std::string_view text, std::string_view what) {
    const MoneyRead read = Parse(text);
    if (!read.value) {
        engine::log::Warn("{}: \"{}\" is not an amount below a billion", what, text.substr(0, 40));
    } else if (read.rounded) {
        engine::log::Warn("{}: \"{}\" has more than six decimals; it is rounded to {}", what,
                          text.substr(0, 40), read.value->ToString());
    }
    return read.value;
}

std::string Money::ToString() const {
    const std::uint64_t magnitude =
        micros_ < 0 ? 0 - static_cast<std::uint64_t>(micros_) : static_cast<std::uint64_t>(micros_);
    std::string text = micros_ < 0 ? "-" : "";
    text += std::to_string(magnitude / kMicrosPerUnit);
    std::uint64_t fraction = magnitude % kMicrosPerUnit;
    if (fraction != 0) {
        std::string decimals = std::to_string(fraction);
        decimals.insert(0, 6 - decimals.size(), '0');
        while (decimals.back() == '0') decimals.pop_back();
        text += '.';
        text += decimals;
    }
    return text;
}

double Money::ToDouble() const {
    const std::string text = ToString();
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace zeph
