// The editor's level text without a scene: the grid's keys, the string a copy writes, the paste check
// and the palette's codes.

#include "board/editor/EditorLevelText.h"
#include "board/editor/EditorPalette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeph {
namespace {

// The 525 codes of a grid in cell order, "0" except the given cells.
std::vector<std::string> Grid(const std::vector<std::pair<std::string, std::string>>& filled) {
    std::vector<std::string> codes;
    for (std::size_t i = 0; i < EditorLevelText::kKeyCount; ++i) {
        // Skips the eleventh key of the even rows, which has no cell, so a code's position in the
        // result is not its key index: 3_1 has key index 22 but comes 22nd, at position 21.
        if (!EditorLevelText::HasCell(i)) continue;
        std::string code = "0";
        for (const auto& [key, value] : filled)
            if (EditorLevelText::KeyList()[i] == key) code = value;
        codes.push_back(code);
    }
    return codes;
}

std::string Copy(const std::vector<std::string>& codes) {
    // The views point into codes, which outlives the call, so no text is copied before Copy builds
    // its string.
    return EditorLevelText::Copy(std::vector<std::string_view>(codes.begin(), codes.end()));
}

TEST(EditorLevelTextTest, KeysRunRowByRowWithTheEvenRowsMissingColumn) {
    const auto& keys = EditorLevelText::KeyList();
    // 50 rows of 11 keys. The 25 even rows have one key without a cell, which leaves the 525 codes
    // checked at the end.
    ASSERT_EQ(keys.size(), 550u);
    EXPECT_EQ(keys[0], "1_1");
    EXPECT_EQ(keys[11], "2_1");
    EXPECT_EQ(keys[21], "2_11");
    EXPECT_FALSE(EditorLevelText::HasCell(21));
    EXPECT_TRUE(EditorLevelText::HasCell(22));
    EXPECT_EQ(keys[549], "50_11");
    EXPECT_FALSE(EditorLevelText::HasCell(549));
    EXPECT_EQ(Grid({}).size(), 525u);
}

TEST(EditorLevelTextTest, CopyEndsAtTheLastBallAndFillsEachEvenRowEnd) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> filled;
        std::string expected;
    };
    // 2_10 has key index 20, so twenty zeros come before its code, and one more zero fills the
    // missing eleventh column. 3_1 therefore needs 22 zeros before it, the filler included.
    // Nothing is written after the last ball otherwise: 1_1 alone gives a single character.
    const Case cases[] = {
        {"empty grid", {}, ""},
        {"only 1_1", {{"1_1", "a"}}, "a"},
        {"only 2_10", {{"2_10", "b"}}, std::string(20, '0') + "b0"},
        {"only 3_1", {{"3_1", "c"}}, std::string(22, '0') + "c"},
        {"a code outside the palette", {{"1_2", "#"}}, "0#"},
        {"last cell", {{"50_10", "N"}}, std::string(548, '0') + "N0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Copy(Grid(c.filled));
        EXPECT_EQ(text, c.expected);
    }
    EXPECT_EQ(Copy(Grid({{"2_10", "b"}})).size(), 22u);
}

TEST(EditorLevelTextTest, PasteCheckRefusesWhatIsNoLevelString) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Positions in the messages count bytes from 1, so the line break after "aab" is character 4.
    // The first offending byte is the one reported: of the two-byte letter just 0xC3 is named.
    const Case cases[] = {
        {"", "Nothing pasted: the clipboard holds no text"},
        {" \r\n\t ", "Nothing pasted: the clipboard holds no text"},
        {std::string(551, 'a'), "Nothing pasted: the text has 551 characters, the grid holds 550"},
        {"Meet me at noon", "Nothing pasted: not a level string (a space at character 5)"},
        {"aab\nccd", "Nothing pasted: not a level string (a line break at character 4)"},
        {"aa\tb", "Nothing pasted: not a level string (a tab at character 3)"},
        {"ab\x07", "Nothing pasted: not a level string (the control character 0x07 at character 3)"},
        {"a\xC3\xA9", "Nothing pasted: not a level string (the non-ASCII byte 0xC3 at character 2)"},
        {"https://example.com/a b", "Nothing pasted: not a level string (a space at character 22)"},
    };
    for (const Case& c : cases) {
        // Cut to 30 characters so that the 551-character case does not flood the failure output.
        SCOPED_TRACE(c.text.substr(0, 30));
        const auto check = EditorLevelText::CheckPaste(c.text, 550, "grid");
        EXPECT_FALSE(check.ok);
        EXPECT_EQ(check.message, c.message);
    }
}

TEST(EditorLevelTextTest, PasteCheckTrimsTheEndsAndWarnsOnceOfUnknownCodes) {
    auto check = EditorLevelText::CheckPaste("  aab0c\r\n", 550, "grid");
    EXPECT_TRUE(check.ok);
    EXPECT_EQ(check.text, "aab0c");
    EXPECT_EQ(check.message, "");

    // Exactly at the limit once trimmed.
    check = EditorLevelText::CheckPaste(std::string(550, 'a') + "\n", 550, "grid");
    // The input had 551 characters with its line break, so the ends must be trimmed before the
    // length is checked.
    EXPECT_TRUE(check.ok);

    // An address without blanks is kept, its unknown characters counted; the even row's 11th character
    // (position 22) is skipped whatever it holds.
    std::string level = std::string(21, 'a') + "#" + "ab%:";
    // The '#' is character 22, the even row's place without a cell, and is not counted. 'a' and
    // 'b' are known, so '%' at 25 and ':' at 26 make the two.
    check = EditorLevelText::CheckPaste(level, 550, "grid");
    EXPECT_TRUE(check.ok);
    EXPECT_EQ(check.unknown, 2u);
    EXPECT_EQ(check.message, "Pasted with 2 characters outside the palette, the first '%' at character 25");

    // Limit and noun come from the caller, so the same check serves a larger board under its own
    // name.
    check = EditorLevelText::CheckPaste(std::string(881, 'a'), 880, "board");
    EXPECT_EQ(check.message, "Nothing pasted: the text has 881 characters, the board holds 880");
}

TEST(EditorPaletteTest, CodesAndPicturesOfEveryIndex) {
    // Order of the palette's letters. Letter k takes index 2k + 1 in lower case and 2k + 2 in
    // upper case: 'y' is 1 and 'Y' is 2, 'a' is 3, and 'N' ends the run at 32.
    const std::string lower = "yabcdezfghijklmn";
    EXPECT_EQ(EditorPalette::CodeOf(0), "0");
    // Index 33 writes the same code as index 0, so it does not survive a round trip: "0" reads
    // back as 0.
    EXPECT_EQ(EditorPalette::CodeOf(33), "0");
    for (int k = 0; k < 16; ++k) {
        const std::string odd(1, lower[static_cast<std::size_t>(k)]);
        const std::string even(1, static_cast<char>(odd[0] - 'a' + 'A'));
        EXPECT_EQ(EditorPalette::CodeOf(2 * k + 1), odd);
        EXPECT_EQ(EditorPalette::CodeOf(2 * k + 2), even);
        EXPECT_EQ(EditorPalette::IndexOf(odd), 2 * k + 1);
        EXPECT_EQ(EditorPalette::IndexOf(even), 2 * k + 2);
    }
    // Outside the palette the index itself is written as a decimal number.
    EXPECT_EQ(EditorPalette::CodeOf(34), "34");
    EXPECT_EQ(EditorPalette::CodeOf(-1), "-1");
    // Codes without a picture, the empty string and longer strings all read as index 0, the same
    // as an empty cell.
    for (const char* other : {"0", "o", "O", "x", "#", "", "ab"})
        EXPECT_EQ(EditorPalette::IndexOf(other), 0) << other;
}

}  // namespace
}  // namespace zeph
