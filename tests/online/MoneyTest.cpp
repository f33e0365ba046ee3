// Amounts of money: read from the number's text (never through a float), rounded half to even past six
// decimals, summed exactly, and written back as the same JSON number by the wire records and the store.

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "device_analytics/WireJson.h"
#include "engine/core/Log.h"
#include "online/OSDataSave.h"
#include "online/records/LoginData.h"
#include "online/records/Money.h"
#include "online/records/WithdrawalData.h"

namespace zeph {
namespace {

namespace log = engine::log;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A refused text
// marks the test as failed and the default amount lets it run on.
Money M(std::string_view text) {
    const MoneyRead read = Money::Parse(text);
    EXPECT_TRUE(read.value) << text;
    return read.value.value_or(Money());
}

TEST(Money, ReadsDecimalTextsExactlyAndRoundsHalfToEvenPastSixDecimals) {
    // In millionths, 0.00000251 is 2.51, which is past the tie and so becomes 3, while 2.5e-6 is
    // the same tie as 0.0000025 written with an exponent. Amounts must stay below a billion after
    // rounding. The forms "+1", ".5", "01", "1." and "1e" are refused as they are by the JSON
    // number grammar.
    const struct {
        const char* text;
        const char* read;  // the amount's text, or nullptr when refused
        bool rounded;
    } cases[] = {
        {"1500000.55", "1500000.55", false},  // a float reads 1500000.5
        {"0.3", "0.3", false},
        {"1500", "1500", false},
        {"2.50", "2.5", false},
        {"-0.25", "-0.25", false},
        {"-0", "0", false},
        {"0.0000025", "0.000002", true},  // half to even: down to 2
        {"0.0000035", "0.000004", true},  // half to even: up to 4
        {"0.00000251", "0.000003", true},
        {"1.1234564", "1.123456", true},
        {"0.00000049", "0", true},
        {"2.5e-6", "0.000002", true},
        {"1.5E3", "1500", false},
        {"1e-400", "0", true},
        {"999999999.999999", "999999999.999999", false},
        {"999999999.9999995", nullptr, true},  // rounds up to a billion
        {"1e9", nullptr, false},
        {"1e400", nullptr, false},
        {"12,5", nullptr, false},
        {"", nullptr, false},
        {"abc", nullptr, false},
        {" 1", nullptr, false},
        {"+1", nullptr, false},
        {".5", nullptr, false},
        {"01", nullptr, false},
        {"1.", nullptr, false},
        {"1e", nullptr, false},
        {"nan", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const MoneyRead read = Money::Parse(c.text);
        // For a refused text the rounded flag is not compared, so its value in those rows has no
        // effect.
        if (c.read == nullptr) {
            EXPECT_FALSE(read.value);
            continue;
        }
        ASSERT_TRUE(read.value);
        EXPECT_EQ(read.value->ToString(), c.read);
        EXPECT_EQ(read.rounded, c.rounded);
    }
}

TEST(Money, SumsAndComparesInMicroUnits) {
    // The sum is done on whole millionths: 100000 + 200000 = 300000. With doubles, 0.1 + 0.2 would
    // not equal 0.3.
    EXPECT_EQ((M("0.1") + M("0.2")).ToString(), "0.3");
    EXPECT_EQ(M("0.1") + M("0.2"), M("0.3"));
    EXPECT_EQ((M("0.05") * 3).ToString(), "0.15");
    EXPECT_EQ((M("1500000.55") - M("0.55")).ToString(), "1500000");
    EXPECT_LT(M("0.000001"), M("0.000002"));
    EXPECT_EQ(M("-1.5").Micros(), -1'500'000);
}

// The C++ side of a decimal-comma locale, for machines that have none of the C library's installed.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(Money, TextsIgnoreTheProcessLocale) {
    // The name is copied into a string because a later setlocale call may overwrite the buffer it
    // returns.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The first installed name wins. If none is installed the C locale stays as it was, and the
    // C++ locale set below still provides a decimal comma.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) break;
    }
    // The locale takes ownership of the facet, so there is no delete. This combined locale has no
    // name, so making it global leaves the C library's locale from the loop in place.
    const std::locale previousGlobal =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(M("12.5").ToString(), "12.5");
    EXPECT_FALSE(Money::Parse("12,5").value);
    // The 14 characters are 10 for {"amount": and 4 for 12.5, so a comma written in place of the
    // point would show.
    EXPECT_EQ(wire::ToJson(WithdrawalRecordData{.amount = M("12.5")}).substr(0, 14), R"({"amount":12.5)");
    // Making a named locale global also sets the C library's locale, so the C library's own
    // setting is restored last.
    std::locale::global(previousGlobal);
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(Money, WireRecordsReadTheSourceTextAndWriteTheSameNumber) {
    // The written column is the JSON form and may differ from the amount's own text: 0.000002 is
    // written as 2e-06 and 1500 as 1500.0. Rounding costs one warning. A quoted number or one out
    // of range also costs one, and the amount then reads as 0.
    const struct {
        const char* name;
        const char* amount;  // as the server wrote it
        const char* read;
        const char* written;
        std::size_t warnings;
    } cases[] = {
        {"Exact", "1500000.55", "1500000.55", "1500000.55", 0},
        {"Tiny", "0.0000025", "0.000002", "2e-06", 1},
        {"SevenDecimals", "1.2345675", "1.234568", "1.234568", 1},
        {"Whole", "1500", "1500", "1500.0", 0},
        {"WrongType", "\"12.5\"", "0", "0.0", 1},
        {"OutOfRange", "1e12", "0", "0.0", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log::Capture capture;
        // The amount is spliced in as raw text, so the parser meets the very digits of the table
        // and the quoted case arrives as a JSON string.
        const std::string text = std::string(R"({"data":{"udAmount":)") + c.amount + "}}";
        const auto parsed = wire::FromJson<LoginResponseData>(text);
        ASSERT_TRUE(parsed.record && parsed.record->data);
        EXPECT_EQ(parsed.record->data->udAmount.ToString(), c.read);
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.warnings);
        const std::string out = wire::ToJson(*parsed.record->data);
        // The trailing comma ends the number, so 1500.0 would not match a longer one such as
        // 1500.05.
        EXPECT_NE(out.find(std::string(R"("udAmount":)") + c.written + ","), std::string::npos) << out;
    }
}

TEST(Money, TheStoredBalanceComesBackUnchanged) {
    OSDataSave saved;
    saved.udAmount = M("1500000.55");
    const std::string text = wire::ToJson(saved);
    const auto again = wire::FromJson<OSDataSave>(text);
    ASSERT_TRUE(again.record);
    EXPECT_EQ(again.record->udAmount, M("1500000.55"));
    // Writing the reloaded record gives the same text, so repeated loads and saves do not make the
    // balance drift.
    EXPECT_EQ(wire::ToJson(*again.record), text);
}

}  // namespace
}  // namespace zeph
