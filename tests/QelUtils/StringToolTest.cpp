/*
 * Pins the exact output of the text, colour, identity-number and byte-decoding helpers. Two
 * parameterised suites feed number formatting one row at a time, so each row is reported as its
 * own test; the other tests use local tables or single calls. Many number rows are exact halves
 * such as 2.5 and 0.125, since those tell rounding to even from rounding away from zero. The
 * helpers are called as static functions, and the tests share no state.
 */
#include "QelUtils/ByteXorString.h"
#include "QelUtils/ColorExtend.h"
#include "QelUtils/StringExtensions.h"
#include "QelUtils/StringTool.h"
#include "QelUtils/StringValidator.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <limits>

namespace zeph {
namespace {

using VT = StringTool::VALUE_TYPE;

struct FormatCase {
    double value;
    VT type;
    bool symbol;
    const char* text;
};
class StringToolFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(StringToolFormat, GivesTheText) {
    const auto& c = GetParam();
    EXPECT_EQ(StringTool::Format(c.value, c.type, c.symbol), c.text) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Table, StringToolFormat,
    ::testing::Values(
        FormatCase{3, VT::INTEGER, false, "3"}, FormatCase{2.5, VT::INTEGER, false, "2"},
        FormatCase{3.5, VT::INTEGER, false, "4"}, FormatCase{-2.5, VT::INTEGER, false, "-2"},
        FormatCase{-0.4, VT::INTEGER, false, "0"}, FormatCase{0, VT::INTEGER, true, "+0"},
        FormatCase{1.005, VT::FIXED_2, false, "1.00"}, FormatCase{0.125, VT::FIXED_2, false, "0.12"},
        FormatCase{2.25, VT::FIXED_1, false, "2.2"}, FormatCase{65, VT::TIMER, false, "01:05"},
        FormatCase{3725, VT::TIMER_FULL, false, "1:02:05"}, FormatCase{0.256, VT::PERCENTAGE, false, "26%"},
        FormatCase{0.125, VT::PERCENTAGE, false, "12%"},
        FormatCase{1234567.5, VT::THOUSAND_SEPARATOR, false, "1,234,568"},
        FormatCase{-1234.5, VT::THOUSAND_SEPARATOR, false, "-1,234"},
        FormatCase{999, VT::THOUSAND_SEPARATOR, true, "+999"},
        FormatCase{-3000000, VT::KMBT_FIXED2, false, "-3000000"},
        FormatCase{9998.5, VT::KMBT_FIXED2, false, "9998"},
        FormatCase{1500000, VT::KMBT_FIXED2, true, "+1.50M"}, FormatCase{1e39, VT::KMBT_FIXED2, false, "MAX"},
        FormatCase{5, VT::CUSTOMER, true, ""}));

struct KmbtCase {
    double value;
    bool symbol;
    const char* text;
};
class StringToolKmbt : public ::testing::TestWithParam<KmbtCase> {};

TEST_P(StringToolKmbt, GivesTheText) {
    EXPECT_EQ(StringTool::FormatKMBT(GetParam().value, "F2", GetParam().symbol), GetParam().text);
}

// 9999 is already shortened: 9.999 at two decimals rounds up to 10.00K, while 9998 stays whole.
// 7.125 is an exact half and goes to the even 7.12T. The rows from 1.5e15 up expect exponent form,
// with one decimal even for 1.0E20. Unlike Format with INTEGER, a zero gets no plus here.
INSTANTIATE_TEST_SUITE_P(
    Table, StringToolKmbt,
    ::testing::Values(KmbtCase{9998, false, "9998"}, KmbtCase{9999, false, "10.00K"},
                      KmbtCase{1500000, false, "1.50M"}, KmbtCase{-2000000, false, "-2.00M"},
                      KmbtCase{2.5e9, false, "2.50B"}, KmbtCase{7.125e12, false, "7.12T"},
                      KmbtCase{1.5e15, false, "1.5E15"}, KmbtCase{1e20, false, "1.0E20"},
                      KmbtCase{1e30, false, "1.0E30"}, KmbtCase{2.5e100, false, "2.5E100"},
                      KmbtCase{-1.5e15, false, "-1.5E15"}, KmbtCase{5, true, "+5"}, KmbtCase{0, true, "0"},
                      KmbtCase{-5, true, "-5"},
                      KmbtCase{std::numeric_limits<double>::infinity(), false, "MAX"}));

// A float percentage rounds the float product; the widened double product is off an exact half.
TEST(StringTool, FloatPercentagesRoundTheFloatProduct) {
    struct Case {
        float value;
        bool symbol;
        const char* text;
    };
    // In float, 0.015f times 100 is exactly 1.5 and goes up to the even 2; 0.025f gives 2.5 and
    // goes down to 2.
    const Case cases[] = {
        {0.015f, false, "2%"},   {0.355f, false, "36%"}, {0.575f, false, "58%"},
        {0.285f, false, "28%"},  {0.025f, false, "2%"},  {0.125f, true, "+12%"},
        {-0.015f, false, "-2%"}, {0.256f, false, "26%"}, {1.0f, false, "100%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringTool::Format(c.value, VT::PERCENTAGE, c.symbol), c.text) << c.value;
    // The double overload keeps the double product, and other types are as for double.
    EXPECT_EQ(StringTool::Format(static_cast<double>(0.015f), VT::PERCENTAGE), "1%");
    EXPECT_EQ(StringTool::Format(2.5f, VT::INTEGER), "2");
    EXPECT_EQ(StringTool::Format(1.5f, VT::FIXED_2, true), "+1.50");
}

TEST(StringTool, KmbtTakesOtherFormats) {
    // The format applies to the scaled number, not to the input: 12345 becomes 12.345, which F0
    // rounds to 12 before the K is added.
    EXPECT_EQ(StringTool::FormatKMBT(12345, "F0"), "12K");
    EXPECT_EQ(StringTool::FormatKMBT(1234567890123.0, "N3"), "1.235T");
}

TEST(StringTool, GroupedTwoDecimalFormat) {
    struct Case {
        double value;
        const char* text;
    };
    // The two # places are optional, so 12.1 keeps one decimal and 120 none. Rounding can carry
    // into a new group (999.999 gives 1,000), and -0.001 rounds to a 0 without its minus.
    for (const Case c : {Case{0, "0"}, Case{120, "120"}, Case{1234567, "1,234,567"}, Case{1234.5, "1,234.5"},
                         Case{0.126, "0.13"}, Case{12.1, "12.1"}, Case{-9876.543, "-9,876.54"},
                         Case{-0.001, "0"}, Case{999.999, "1,000"}}) {
        EXPECT_EQ(StringTool::FormatNumber(c.value, "#,0.##"), c.text) << c.value;
    }
}

TEST(StringTool, TimerTexts) {
    // Fractions of a second are cut, not rounded: 59.9 gives 00:59. Without the hour field minutes
    // run past 59, so 3725 s is 62:05 (62 * 60 + 5).
    const struct {
        double t;
        bool full;
        const char* text;
    } cases[] = {{0, true, "0:00:00"},      {59.9, false, "00:59"}, {600, false, "10:00"},
                 {36000, true, "10:00:00"}, {3725, false, "62:05"}, {9.99, true, "0:00:09"}};
    for (const auto& c : cases) EXPECT_EQ(StringTool::ParseTimer(c.t, c.full), c.text) << c.t;
}

TEST(StringTool, RankSuffixes) {
    const std::pair<int, const char*> cases[] = {{0, "st"}, {1, "st"},  {2, "nd"}, {3, "rd"},
                                                 {4, "th"}, {11, "th"}, {21, "th"}};
    for (const auto& [rank, suffix] : cases) EXPECT_EQ(StringTool::GetRankStringSuffix(rank), suffix) << rank;
}

TEST(StringTool, CapLengthCountsCharacters) {
    // The limit includes the three dots, so 6 leaves room for three letters. At a limit of 3 the
    // dots would fill it, and the text comes back whole.
    EXPECT_EQ(StringTool::CapLength("abcdefgh", 6), "abc...");
    EXPECT_EQ(StringTool::CapLength("abcdefgh", 3), "abcdefgh");
    EXPECT_EQ(StringTool::CapLength("abcdefgh", 8), "abcdefgh");
    EXPECT_EQ(StringTool::CapLength("", 5), "");
    // Multi-byte characters are never cut in half.
    EXPECT_EQ(StringExtensions::CapLength("日本語のテキスト", 5), "日本...");
    // Three characters fit a limit of 4 although they take nine bytes in UTF-8.
    EXPECT_EQ(StringExtensions::CapLength("日本語", 4), "日本語");
}

TEST(StringTool, SplitArrayPieces) {
    using V = std::vector<std::string>;
    EXPECT_EQ(StringTool::SplitArray("A1B2C"), (V{"A1", "B2"}));
    // The short piece comes first here: 8 characters at size 3 split as 2 + 3 + 3.
    EXPECT_EQ(StringTool::SplitArray("abcdefgh", 3), (V{"ab", "cde", "fgh"}));
    EXPECT_TRUE(StringTool::SplitArray("abc", 1).empty());
}

TEST(StringExtensions, SplitsAndCapitalises) {
    using G = std::vector<std::vector<std::string>>;
    EXPECT_EQ(StringExtensions::Split2DArray("a,b;c"), (G{{"a", "b"}, {"c"}}));
    // An empty row stays as a row with one empty string, so the rows after it keep their index; a
    // wholly empty text gives no rows.
    EXPECT_EQ(StringExtensions::Split2DArray("a;;b"), (G{{"a"}, {""}, {"b"}}));
    EXPECT_TRUE(StringExtensions::Split2DArray("").empty());
    EXPECT_EQ(StringExtensions::SplitTwice("a,b;c,d", ';', ','), (G{{"a", "b"}, {"c", "d"}}));
    EXPECT_EQ(StringExtensions::ToFirstCharUpper("hELLO wORLD"), "Hello world");
}

TEST(ColorExtend, HexTexts) {
    EXPECT_EQ(ColorExtend::ToHex({1, 0, 0, 1}), "FF0000FF");
    EXPECT_EQ(ColorExtend::ToHex({1, 1, 1, 1}), "FFFFFFFF");
    EXPECT_EQ(ColorExtend::ToHex({0.5f, 2, -1, 0}), "80FF0000");  // 127.5 rounds to even 128; clamped
    // Missing digits act as F: F00 reads as F00FFFFF, so red is F0 (240), green 0F (15), blue and
    // alpha full. Digits past the eighth are ignored, so #0000FF00ABC is blue with alpha 0.
    const struct {
        const char* hex;
        Color color;
    } cases[] = {{"#00FF00", {0, 1, 0, 1}},
                 {"FF0000", {1, 0, 0, 1}},
                 {"F00", {240 / 255.0f, 15 / 255.0f, 1, 1}},
                 {"00000080", {0, 0, 0, 128 / 255.0f}},
                 {"#0000FF00ABC", {0, 0, 1, 0}}};
    for (const auto& c : cases) EXPECT_EQ(ColorExtend::FromHex({}, c.hex), c.color) << c.hex;
    // The capture has to exist before the bad text is parsed, or the warning could not be counted.
    engine::log::Capture capture;
    const Color fallback{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(ColorExtend::FromHex(fallback, "zz0000"), fallback);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
}

TEST(StringValidator, IdentityNumbers) {
    // The 18-character form ends in a check digit, where x and X both count as ten. The 30
    // February row has a matching check digit, so the date alone rejects it. The 15-digit form has
    // a two-digit year and no check digit; its year 00 accepts 29 February, a day 1900 did not
    // have.
    const std::pair<const char*, bool> cases[] = {
        {"11010519491231002X", true},  {"11010519491231002x", true},  {"110105194912310021", false},
        {"11010519491231002", false},  {"01010519491231002X", false}, {"99010519491231002X", false},
        {"11010519491331002X", false}, {"110105194902300020", false}, {"1101051949123100 X", false},
        {"110105491231002", true},     {"110105491331002", false},    {"990105491231002", false},
        {"110105000229002", true}};
    for (const auto& [id, valid] : cases) EXPECT_EQ(StringValidator::IsIdNumber(id), valid) << id;
}

TEST(StringValidator, NonAsciiTexts) {
    EXPECT_TRUE(StringValidator::IsAllNonAscii("中文"));
    EXPECT_FALSE(StringValidator::IsAllNonAscii("中a文"));
    EXPECT_TRUE(StringValidator::IsAllNonAscii(""));
}

TEST(ByteXorString, DecodesUpToTheTerminator) {
    const std::vector<std::uint8_t> key{0x21, 0x42};
    // The two-byte key repeats over the data: the third byte, 0x21, meets key byte 0x21 and
    // decodes to the terminator, so the x after it stays out of the result.
    std::vector<std::uint8_t> data{'h' ^ 0x21, 'i' ^ 0x42, 0 ^ 0x21, 'x' ^ 0x42};
    EXPECT_EQ(ByteXorString::Decode(data, key), "hi");
    // Decoding happens in place: this byte was 0x49 before the call. Decoding the same buffer
    // again would turn it back.
    EXPECT_EQ(data[0], 'h');
}

}  // namespace
}  // namespace zeph
