/*
 * Holds the parsed tables in one process-wide map and turns cell text into numbers and booleans
 * for the row readers. Register parses and stores a table and GetTable returns a shared pointer to
 * it, so a table that is replaced or unregistered lives on for whoever still holds it. The
 * converters trim blanks, require the whole cell to be consumed and write `out` only on success.
 * The map has no lock of its own, so threads that share it must take turns.
 */
#include "QelUtils/csv/CSVManager.h"

#include <cerrno>
#include <cstdlib>
#include <map>

namespace zeph {

namespace {

// Built on first use, so a table can be registered during static initialisation; `std::less<>`
// allows lookup by string_view without building a string.
std::map<std::string, std::shared_ptr<CsvTable>, std::less<>>& Tables() {
    static std::map<std::string, std::shared_ptr<CsvTable>, std::less<>> tables;
    return tables;
}

std::string_view Trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

namespace csv_detail {

std::optional<std::string> ConvertInt(std::string_view text, long long min, long long max, long long& out) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Parsed without its sign, because the magnitude of the lowest long long is one more than the
    // highest long long can hold.
    unsigned long long magnitude = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    // A bare sign or trailing text, as in 12a, fails here; a number too long for 64 bits goes on
    // to the range check.
    if (s.empty() || ec == std::errc::invalid_argument || end != s.data() + s.size())
        return "input string '" + std::string(text) + "' was not in a correct format";
    // Adding 1 before negating keeps the lowest long long from overflowing. For min -128 the limit
    // is 127 + 1 = 128, so -128 passes and -129 fails; for min 0 it wraps to 0, so -0 is the one
    // negative accepted.
    const unsigned long long limit =
        negative ? static_cast<unsigned long long>(-(min + 1)) + 1 : static_cast<unsigned long long>(max);
    if (ec == std::errc::result_out_of_range || magnitude > limit || (negative && min == 0 && magnitude != 0))
        return "value '" + std::string(text) + "' was either too large or too small for the field";
    out = negative ? static_cast<long long>(0ULL - magnitude) : static_cast<long long>(magnitude);
    return std::nullopt;
}

std::optional<std::string> ConvertDouble(std::string_view text, double& out) {
    const std::string_view s = Trim(text);
    double v = 0;
    const char* first = s.data();
    // from_chars accepts a leading minus but no plus.
    if (!s.empty() && s.front() == '+') ++first;
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return "input string '" + std::string(text) + "' was not in a correct format";
    out = v;
    return std::nullopt;
}

std::optional<std::string> ConvertBool(std::string_view text, bool& out) {
    const std::string_view s = Trim(text);
    const auto equalsNoCase = [&](std::string_view word) {
        if (s.size() != word.size()) return false;
        // Only the cell is lowered, so `word` must be given in lower case.
        for (std::size_t i = 0; i < s.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(s[i])) != word[i]) return false;
        return true;
    };
    if (equalsNoCase("true"))
        out = true;
    else if (equalsNoCase("false"))
        out = false;
    else
        return "string '" + std::string(text) + "' was not recognized as a valid Boolean";
    return std::nullopt;
}

}  // namespace csv_detail

std::shared_ptr<CsvTable> CSVManager::Register(const std::string& name, std::string_view text, bool hasHeader,
                                               bool keyed) {
    auto table = std::make_shared<CsvTable>(name, text, hasHeader, keyed);
    Tables().insert_or_assign(name, table);
    return table;
}

void CSVManager::Unregister(std::string_view name) {
    if (const auto it = Tables().find(name); it != Tables().end()) Tables().erase(it);
}

bool CSVManager::Contains(std::string_view name) {
    return Tables().find(name) != Tables().end();
}

std::shared_ptr<CsvTable> CSVManager::GetTable(std::string_view name) {
    const auto it = Tables().find(name);
    return it == Tables().end() ? nullptr : it->second;
}

}  // namespace zeph
