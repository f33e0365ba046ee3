#include "QelUtils/StringTool.h"
#include "QelUtils/ByteXorString.h"
#include "QelUtils/ColorExtend.h"
#include "QelUtils/StringExtensions.h"
#include "QelUtils/StringValidator.h"

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>

namespace zeph {

namespace {

// Index of the byte that starts code point `n` (the size when the text is shorter).
std::size_t CodePointOffset(std::string_view s, std::size_t n) {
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
    if (value == 0) return "0";
    // Shortest round-trip digits; the exponent form (1E+15, 1E-05) outside [1e-5, 1e15).
    const double magnitude = std::abs(value);
    const bool scientific = magnitude >= 1e15 || magnitude < 1e-5;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      scientific ? std::chars_format::scientific : std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::string StringTool::FormatNumber(double value, std::string_view format) {
    if (format.empty()) return DefaultFormat(value);
    if (format == "#,0.##") {
        // Grouped whole part, then at most two decimals without trailing zeros.
        if (!std::isfinite(value)) return DefaultFormat(value);
        std::string text = fmt::format("{:.2f}", value);
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        return NoNegativeZero(Grouped(text));
    }
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    int precision = -1;
    if (format.size() > 1) {
        int p = 0;
        const auto [end, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), p);
        if (ec == std::errc() && end == format.data() + format.size() && p >= 0 && p <= 99)
            precision = p;
        else
            return DefaultFormat(value);
    }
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
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return text.substr(0, e + 1) + digits;
}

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
            return "";
    }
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
    if (s.empty() || max < 4 || CodePointCount(s) <= static_cast<std::size_t>(max)) return std::string(s);
    return std::string(s.substr(0, CodePointOffset(s, static_cast<std::size_t>(max - 3)))) + "...";
}

std::vector<std::string> StringTool::SplitArray(std::string_view s, int charSize) {
    const std::size_t m = charSize > 1 ? static_cast<std::size_t>(charSize) : 1;
    std::vector<std::string> pieces;
    std::string buffer;
    std::size_t index = 0;
    for (std::size_t i = 0; i < s.size();) {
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

std::string StringExtensions::ToFirstCharUpper(std::string_view s) {
    std::string result(s);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const auto c = static_cast<unsigned char>(result[i]);
        result[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    return result;
}

std::vector<std::string> StringExtensions::Split(std::string_view s, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = s.find(separator, start);
        parts.emplace_back(
            s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

std::vector<std::vector<std::string>> StringExtensions::Split2DArray(std::string_view s, char split1,
                                                                     char split2) {
    std::vector<std::vector<std::string>> rows;
    if (s.empty()) return rows;
    for (const std::string& part : Split(s, split2)) rows.push_back(Split(part, split1));
    return rows;
}

std::string ColorExtend::ToHex(const Color& color) {
    const auto channel = [](float v) {
        return std::clamp(engine::RoundToInt(static_cast<double>(v) * 255.0), 0, 255);
    };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b),
                       channel(color.a));
}

Color ColorExtend::FromHex(const Color& color, std::string_view hex) {
    std::string text(hex);
    if (text.starts_with('#')) std::erase(text, '#');
    while (text.size() < 8) text += 'F';
    float channels[4] = {};
    for (int i = 0; i < 4; ++i) {
        std::string_view pair = std::string_view(text).substr(static_cast<std::size_t>(i) * 2, 2);
        while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
        while (!pair.empty() && pair.back() == ' ') pair.remove_suffix(1);
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
        if (pair.empty() || ec != std::errc() || end != pair.data() + pair.size()) {
            engine::log::Warn("ColorExtend.FromHex: \"{}\" is not a hexadecimal colour", hex);
            return color;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

namespace {

constexpr std::string_view kRegions =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x9"
    "1";

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Number(std::string_view digits) {
    int v = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), v);
    return v;
}

bool ValidDate(int year, int month, int day) {
    if (year < 1 || year > 9999) return false;
    const std::chrono::year_month_day ymd{std::chrono::year(year),
                                          std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    return ymd.ok();
}

}  // namespace

bool StringValidator::IsIdNumber(std::string_view text) {
    if (text.size() == 18) return CheckIdNumber18(text);
    if (text.size() == 15) return CheckIdNumber15(text);
    return false;
}

bool StringValidator::CheckIdNumber18(std::string_view text) {
    if (text.size() != 18) return false;
    // Seventeen digits, the first not 0; then a digit or X as the check character.
    if (!AllDigits(text.substr(0, 17)) || text[0] == '0') return false;
    const char last = text[17];
    if (!((last >= '0' && last <= '9') || last == 'x' || last == 'X')) return false;
    if (kRegions.find(text.substr(0, 2)) == std::string_view::npos) return false;
    if (!ValidDate(Number(text.substr(6, 4)), Number(text.substr(10, 2)), Number(text.substr(12, 2))))
        return false;
    static constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static constexpr char kCheck[11] = {'1', '0', 'x', '9', '8', '7', '6', '5', '4', '3', '2'};
    int sum = 0;
    for (int i = 0; i < 17; ++i) sum += (text[static_cast<std::size_t>(i)] - '0') * kWeights[i];
    return kCheck[sum % 11] == static_cast<char>(std::tolower(static_cast<unsigned char>(last)));
}

bool StringValidator::CheckIdNumber15(std::string_view text) {
    if (text.size() != 15 || !AllDigits(text) || text[0] == '0') return false;
    if (kRegions.find(text.substr(0, 2)) == std::string_view::npos) return false;
    // Two-digit years follow the fixed culture's window: 00-29 are 2000-2029, 30-99 are 1930-1999.
    const int yy = Number(text.substr(6, 2));
    const int year = yy <= 29 ? 2000 + yy : 1900 + yy;
    return ValidDate(year, Number(text.substr(8, 2)), Number(text.substr(10, 2)));
}

bool StringValidator::IsAllNonAscii(std::string_view text) {
    // Every byte of a UTF-8 encoded non-ASCII character is above 127, and every ASCII one is not.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
}

std::string ByteXorString::Decode(std::vector<std::uint8_t>& data, const std::vector<std::uint8_t>& key) {
    if (!key.empty())
        for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= key[i % key.size()];
    const auto end = std::find(data.begin(), data.end(), std::uint8_t{0});
    return std::string(data.begin(), end);
}

}  // namespace zeph
