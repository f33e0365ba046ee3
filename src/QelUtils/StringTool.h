#pragma once
// Text helpers of the foundation library: number display texts (timer texts, ordinal suffixes, K/M/B/T
// abbreviations, typed formats), length capping and splitting (StringTool, StringExtensions), colours as
// hexadecimal text (ColorExtend), identity-number checks (StringValidator) and XOR-decoded texts
// (ByteXorString). Numbers are written in the engine's one fixed culture: "." decimals, "," groups.
// Texts are UTF-8; lengths and cuts count characters (code points), never splitting one.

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
    static std::string CapLength(std::string_view s, int max);
    static std::vector<std::string> SplitArray(std::string_view s, int charSize = 2);

    // A number in a standard numeric format of the fixed culture ("F2", "N0", "E1"; anything else gives
    // the shortest round-trip text, as the default format does).
    static std::string FormatNumber(double value, std::string_view format);
    // The default format: shortest round-trip digits, exponent form from 1E+15 on.
    static std::string DefaultFormat(double value);
};

class StringExtensions {
  public:
    // First character upper-cased, all others lower-cased (ASCII letters; other characters stay).
    static std::string ToFirstCharUpper(std::string_view s);
    static std::vector<std::vector<std::string>> Split2DArray(std::string_view s, char split1 = ',',
                                                              char split2 = ';');
    // Here split1 separates the rows and split2 the cells.
    static std::vector<std::vector<std::string>> SplitTwice(std::string_view s, char split1, char split2) {
        return Split2DArray(s, split2, split1);
    }
    static std::string CapLength(std::string_view s, int max) { return StringTool::CapLength(s, max); }
    // Every piece between separators, empty pieces kept.
    static std::vector<std::string> Split(std::string_view s, char separator);
};

class ColorExtend {
  public:
    // Eight upper-case hex digits r, g, b, a; channels outside 0..1 are clamped.
    static std::string ToHex(const Color& color);
    // A colour parsed from `hex` ("#" dropped, padded with F to eight digits). A text that does not
    // parse is logged and gives `color` back.
    static Color FromHex(const Color& color, std::string_view hex);
};

class StringValidator {
  public:
    static bool IsIdNumber(std::string_view text);
    static bool CheckIdNumber18(std::string_view text);
    static bool CheckIdNumber15(std::string_view text);
    static bool IsAllNonAscii(std::string_view text);
};

class ByteXorString {
  public:
    // Each byte XORed in place with key[position % key length]; the text before the first NUL.
    static std::string Decode(std::vector<std::uint8_t>& data, const std::vector<std::uint8_t>& key);
};

}  // namespace zeph
