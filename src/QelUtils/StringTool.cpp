/*
 * Turns numbers into display texts and cuts UTF-8 texts by character. Both Format overloads and
 * FormatKMBT choose a layout, then hand the digits to FormatNumber or DefaultFormat, the only
 * places that write plain decimals, while timers and very large values are written directly. A
 * display sign is added last, to the finished text. The helpers in the unnamed namespaces keep no
 * state, so calls are independent of each other and of order. Text cutting rests on two helpers
 * that recognise the bytes which start a character.
 */
#include "QelUtils/StringTool.h"

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace zeph {

namespace {

// Index of the byte that starts code point `n` (the size when the text is shorter).
std::size_t CodePointOffset(std::string_view s, std::size_t n) {
    // Bytes of the form 10xxxxxx continue a character and are skipped, so the result lies on a
    // character boundary of valid UTF-8. With n = 1 and a two-byte character followed by "a", byte
    // 0 is counted, byte 1 is skipped and the result is 2.
    std::size_t i = 0;
    for (std::size_t seen = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (seen++ == n) return i;
    }
    return s.size();
}

std::size_t CodePointCount(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Two is a minimum width: 5 gives "05", but 125 stays "125". The format would round a fraction, so
// ParseTimer passes values that are already floored.
std::string TwoDigits(double v) {
    return fmt::format("{:02.0f}", v);
}

std::string Grouped(std::string digits) {
    // digits: optional '-', integer part, optional fraction.
    const std::size_t start = (!digits.empty() && digits[0] == '-') ? 1 : 0;
    std::size_t end = digits.find('.');
    if (end == std::string::npos) end = digits.size();
    std::string grouped = digits.substr(0, start);
    for (std::size_t i = start; i < end; ++i) {
        // A comma goes in wherever a multiple of three digits remains before the decimal point;
        // the i > start test prevents one in front of the first digit. "-1234567.89" has start 1
        // and end 8, so commas land at i = 2 and i = 5, giving "-1,234,567.89".
        if (i > start && (end - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped + digits.substr(end);
}

std::string NoNegativeZero(std::string text) {
    // "-0", "-0.00": a value that rounds to zero shows no sign.
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.,") == std::string::npos)
        return text.substr(1);
    return text;
}

}  // namespace

std::string StringTool::DefaultFormat(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero too, which compares equal to 0 and would otherwise print as "-0".
    if (value == 0) return "0";
    // Shortest round-trip digits; the exponent form (1E+15, 1E-05) outside [1e-5, 1e15).
    const double magnitude = std::abs(value);
    // The split also bounds the length: in fixed form 1e300 would need 301 digits and not fit the
    // 64-byte buffer.
    const bool scientific = magnitude >= 1e15 || magnitude < 1e-5;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      scientific ? std::chars_format::scientific : std::chars_format::fixed);
    // to_chars writes no terminating zero, so the length has to come from result.ptr.
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::string StringTool::FormatNumber(double value, std::string_view format) {
    if (format.empty()) return DefaultFormat(value);
    if (format == "#,0.##") {
        // Grouped whole part, then at most two decimals without trailing zeros.
        if (!std::isfinite(value)) return DefaultFormat(value);
        // Two decimals are always written first, so the point stops the zero stripping before it
        // reaches the whole part: 1200 goes "1200.00", "1200.", "1200" and ends as "1,200", while
        // 1234.5 ends as "1,234.5".
        std::string text = fmt::format("{:.2f}", value);
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        return NoNegativeZero(Grouped(text));
    }
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    // -1 means that no precision was given; each format below then takes its own default, two
    // decimals for F and N and six for E.
    int precision = -1;
    if (format.size() > 1) {
        int p = 0;
        const auto [end, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), p);
        // The whole rest of the format must be a number from 0 to 99. "F2x" and "F100" therefore
        // fall back to the default text instead of being read in part.
        if (ec == std::errc() && end == format.data() + format.size() && p >= 0 && p <= 99)
            precision = p;
        else
            return DefaultFormat(value);
    }
    // Must come before the switch: the E branch parses the digits after "E", and std::stoi would
    // throw on the text of an infinity or NaN.
    if (!std::isfinite(value)) return DefaultFormat(value);
    switch (kind) {
        case 'F':
            return NoNegativeZero(fmt::format("{:.{}f}", value, precision < 0 ? 2 : precision));
        case 'N':
            return NoNegativeZero(Grouped(fmt::format("{:.{}f}", value, precision < 0 ? 2 : precision)));
        case 'E': {
            // Mantissa, "E", sign and at least three exponent digits: 1.5E+015.
            const std::string text = fmt::format("{:.{}E}", value, precision < 0 ? 6 : precision);
            const auto e = text.find('E');
            const int exponent = std::stoi(text.substr(e + 1));
            return fmt::format("{}E{}{:03}", text.substr(0, e), exponent < 0 ? '-' : '+', std::abs(exponent));
        }
        default:
            return DefaultFormat(value);
    }
}

std::string StringTool::ParseTimer(double timer, bool isFullTimer) {
    // Each part is floored, so a running second is not shown before it is complete and no part can
    // round up to 60. 3725.9 gives 1, 2 and 5: "1:02:05" in full, or "62:05" in the short form,
    // where the hours are folded into the minutes.
    const double hours = std::floor(timer / 3600);
    const double minutes = std::floor(std::fmod(timer, 3600) / 60);
    const double seconds = std::floor(std::fmod(timer, 60));
    if (isFullTimer) return fmt::format("{:.0f}:{}:{}", hours, TwoDigits(minutes), TwoDigits(seconds));
    return fmt::format("{}:{}", TwoDigits(hours * 60 + minutes), TwoDigits(seconds));
}

std::string StringTool::GetRankStringSuffix(int rank) {
    if (rank <= 1) return "st";
    if (rank == 2) return "nd";
    if (rank == 3) return "rd";
    return "th";
}

namespace {

// The exponent form of very large values: the mantissa with one decimal, "E", and the exponent without
// its sign or leading zeros (1.5E15, 1.0E20). Clearing everything from "E" to the first "0" instead
// would wipe exponents that end in 0 (1e20 would show "1.0E").
std::string ShortExponent(double value) {
    const std::string text = fmt::format("{:.1E}", value);
    const auto e = text.find('E');
    std::string digits = text.substr(e + 1);
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.erase(0, 1);
    // The min keeps at least one digit should the exponent consist of zeros only.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return text.substr(0, e + 1) + digits;
}

// The unit is chosen by magnitude but the text is made from value, so the caller decides how
// negatives behave. Given the absolute value, -12500 with "F2" becomes "-12.50K"; given the signed
// value, it passes no threshold and prints as "-12500". The tests must run from the largest unit
// down, and K starts at 9999, not 1000.
std::string Kmbt(double value, double magnitude, double maxThreshold, std::string_view format) {
    if (magnitude >= maxThreshold) return "MAX";
    if (magnitude >= 1e15) return ShortExponent(value);
    if (magnitude >= 1e12) return StringTool::FormatNumber(value / 1e12, format) + "T";
    if (magnitude >= 1e9) return StringTool::FormatNumber(value / 1e9, format) + "B";
    if (magnitude >= 1e6) return StringTool::FormatNumber(value / 1e6, format) + "M";
    if (magnitude >= 9999) return StringTool::FormatNumber(value / 1000, format) + "K";
    return StringTool::DefaultFormat(engine::RoundHalfEven(value));
}

}  // namespace

std::string StringTool::FormatKMBT(double _value, std::string_view format, bool showSymbol) {
    std::string text = Kmbt(_value, std::abs(_value), std::numeric_limits<double>::max(), format);
    // Zero gets no plus here, whereas both Format overloads put one on it.
    if (showSymbol && _value > 0) text = "+" + text;
    return text;
}

std::string StringTool::Format(double value, VALUE_TYPE type, bool showSymbol) {
    std::string text;
    switch (type) {
        case VALUE_TYPE::INTEGER:
            text = DefaultFormat(engine::RoundHalfEven(value));
            break;
        case VALUE_TYPE::FIXED_2:
            text = FormatNumber(value, "F2");
            break;
        case VALUE_TYPE::TIMER:
            text = ParseTimer(value, false);
            break;
        case VALUE_TYPE::TIMER_FULL:
            text = ParseTimer(value, true);
            break;
        case VALUE_TYPE::PERCENTAGE:
            // Scaled before rounding, so the result is a whole percent: 0.256 becomes 25.6 and
            // then "26%".
            text = DefaultFormat(engine::RoundHalfEven(value * 100)) + "%";
            break;
        case VALUE_TYPE::KMBT_FIXED2:
            // Compared with the signed value: negative values print in full.
            text = Kmbt(value, value, static_cast<double>(std::numeric_limits<float>::max()), "F2");
            break;
        case VALUE_TYPE::THOUSAND_SEPARATOR:
            text = FormatNumber(engine::RoundHalfEven(value), "N0");
            break;
        case VALUE_TYPE::FIXED_1:
            text = FormatNumber(value, "F1");
            break;
        default:
            // CUSTOMER and values outside the enum end here with an empty text, skipping the sign
            // step below.
            return "";
    }
    // The test reads the original value and not the rounded text: -0.001 as FIXED_2 shows "0.00"
    // without a plus.
    if (showSymbol && value >= 0) text = "+" + text;
    return text;
}

std::string StringTool::Format(float value, VALUE_TYPE type, bool showSymbol) {
    if (type != VALUE_TYPE::PERCENTAGE) return Format(static_cast<double>(value), type, showSymbol);
    // volatile keeps the product a float whatever the compiler's evaluation method.
    const volatile float product = value * 100.0f;
    std::string text = DefaultFormat(engine::RoundHalfEven(static_cast<double>(product))) + "%";
    if (showSymbol && value >= 0) text = "+" + text;
    return text;
}

std::string StringTool::CapLength(std::string_view s, int max) {
    // A limit below 4 leaves the text whole, since three dots plus at least one character need
    // four places.
    if (s.empty() || max < 4 || CodePointCount(s) <= static_cast<std::size_t>(max)) return std::string(s);
    // The dots count towards the limit: "abcdefgh" with max 6 keeps three characters and becomes
    // "abc...".
    return std::string(s.substr(0, CodePointOffset(s, static_cast<std::size_t>(max - 3)))) + "...";
}

std::vector<std::string> StringTool::SplitArray(std::string_view s, int charSize) {
    const std::size_t m = charSize > 1 ? static_cast<std::size_t>(charSize) : 1;
    std::vector<std::string> pieces;
    std::string buffer;
    std::size_t index = 0;
    for (std::size_t i = 0; i < s.size();) {
        // Offset of the second character in the rest of the text, or the end when only one is
        // left, so a multi-byte character is appended whole.
        const std::size_t next = CodePointOffset(s.substr(i), 1) + i;
        buffer.append(s.substr(i, next - i));
        if (index % m == 1) {
            pieces.push_back(buffer);
            buffer.clear();
        }
        ++index;
        i = next;
    }
    return pieces;
}

}  // namespace zeph
