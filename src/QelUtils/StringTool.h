#pragma once
// Text helpers of the foundation library: number display texts (timer texts, ordinal suffixes, K/M/B/T
// abbreviations, typed formats) and length capping (beside it: StringExtensions, ColorExtend,
// StringValidator, ByteXorString). Numbers are written in the engine's one fixed culture: "." decimals,
// "," groups. Texts are UTF-8; lengths and cuts count characters (code points), never splitting one.

#include "QelUtils/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

class StringTool {
  public:
    enum class VALUE_TYPE {
        INTEGER = 0,
        FIXED_2 = 1,
        TIMER = 2,
        TIMER_FULL = 3,
        PERCENTAGE = 4,
        KMBT_FIXED2 = 5,
        THOUSAND_SEPARATOR = 6,
        FIXED_1 = 7,
        CUSTOMER = 8,
    };

    static std::string ParseTimer(double timer, bool isFullTimer = true);
    static std::string GetRankStringSuffix(int rank);
    // `format` is a standard numeric format: "F<n>" fixed, "N<n>" grouped, "E<n>" exponent.
    static std::string FormatKMBT(double _value, std::string_view format = "F2", bool showSymbol = false);
    static std::string Format(double value, VALUE_TYPE type, bool showSymbol = false);
    // For float values: a percentage rounds the float product (0.015f * 100 is exactly 1.5, so "2%",
    // where the widened double product 1.4999999... would give "1%"). Other types as for double.
    static std::string Format(float value, VALUE_TYPE type, bool showSymbol = false);
    // An integer argument would be ambiguous between the two.
    static std::string Format(int value, VALUE_TYPE type, bool showSymbol = false) {
        return Format(static_cast<double>(value), type, showSymbol);
    }
    static std::string CapLength(std::string_view s, int max);
    static std::vector<std::string> SplitArray(std::string_view s, int charSize = 2);

    // A number in a standard numeric format of the fixed culture ("F2", "N0", "E1"), or in the custom
    // format "#,0.##" (grouped, up to two decimals); anything else gives the shortest round-trip text, as
    // the default format does.
    static std::string FormatNumber(double value, std::string_view format);
    // The default format: shortest round-trip digits, exponent form from 1E+15 on.
    static std::string DefaultFormat(double value);
};

}  // namespace zeph
