/*
 * Checks 15- and 18-character identity numbers by their structure: digits, region prefix, calendar
 * date and, for the longer form, a check character. IsIdNumber picks the check by byte length, and
 * each check tests its own length again because it can be called directly. The digit test comes
 * first, since the region search and the number parsing rely on it.
 */
#include "QelUtils/StringValidator.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>

namespace zeph {

namespace {

// Two-digit codes kept apart by "x". The separator stops a search from matching the end of one
// code plus the start of the next, provided the searched text is two digits.
constexpr std::string_view kRegions =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x9"
    "1";

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects digits only, at most four as used here, so the parse cannot overflow.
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
    // ok() knows month lengths and leap years, so 30 February and month 13 are both refused.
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
    // The year is at positions 6 to 9, the month at 10 and 11, the day at 12 and 13.
    if (!ValidDate(Number(text.substr(6, 4)), Number(text.substr(10, 2)), Number(text.substr(12, 2))))
        return false;
    static constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static constexpr char kCheck[11] = {'1', '0', 'x', '9', '8', '7', '6', '5', '4', '3', '2'};
    int sum = 0;
    for (int i = 0; i < 17; ++i) sum += (text[static_cast<std::size_t>(i)] - '0') * kWeights[i];
    // The remainder of the weighted sum picks the expected character: a sum of 123 leaves 2, which
    // selects 'x'. The table is lower case, so the last character is lowered before comparing.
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

// An empty text gives true.
bool StringValidator::IsAllNonAscii(std::string_view text) {
    // Every byte of a UTF-8 encoded non-ASCII character is above 127, and every ASCII one is not.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
}

}  // namespace zeph
