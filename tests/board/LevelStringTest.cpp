// Level strings: the cells they fill, the codes, the double ball's colours and the ball count; and the
// insertion order of the board's dictionaries.
#include "board/BallCode.h"
#include "board/CellDictionary.h"
#include "board/LevelString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeph {
namespace {

// Writes each filled cell as key=code in string order, so one comparison covers place, code and
// order.
std::vector<std::string> Placed(std::string_view map) {
    std::vector<std::string> out;
    for (const LevelCell& c : LevelString::Cells(map)) out.push_back(BoardGrid::Key(c.cell) + "=" + c.code);
    return out;
}

TEST(LevelStringTest, CharactersFillRowsOfElevenAndSkipAnEvenRowsEleventh) {
    // The 12th character has index 11, and the first row takes eleven, so b lands on 2_1.
    EXPECT_EQ(Placed("a0000000000b"), (std::vector<std::string>{"1_1=a", "2_1=b"}));
    // "0" or "a" as an even row's 11th character: the same board.
    const std::string row1(11, '0');
    // Both strings put d at index 22, which is 3_1. The character before it takes up a place in
    // the string but fills no cell.
    EXPECT_EQ(Placed(row1 + "c000000000" + "0" + "d"), Placed(row1 + "c000000000" + "a" + "d"));
    EXPECT_EQ(Placed(row1 + "c000000000a0"), (std::vector<std::string>{"2_1=c"}));
    EXPECT_TRUE(LevelString::Cells("").empty());
}

TEST(LevelStringTest, NothingPastTheEightieth) {
    bool truncated = false;
    const std::string full(880, 'a');
    // 80 rows of 11 make 880 characters, and the 40 even rows drop one each: 880 - 40 = 840 cells.
    EXPECT_EQ(LevelString::Cells(full, &truncated).size(), 840u);
    EXPECT_FALSE(truncated);
    // Four characters too many fill no cell, but the flag tells the caller that the string was
    // cut.
    EXPECT_EQ(LevelString::Cells(full + "bbbb", &truncated).size(), 840u);
    EXPECT_TRUE(truncated);
}

// Anything that is not exactly one known code reads as a plain red ball without a cloud. So "AB"
// is no cloud although A is, and "0" reads as red too: whoever decodes must first sort out the
// empty cells.
TEST(LevelStringTest, CodesDecodeOnTheWholeText) {
    struct Case {
        const char* code;
        BallColor color;
        bool cloud;
    };
    for (const Case& c : {
             Case{"a", BallColor::red, false},
             Case{"A", BallColor::red, true},
             Case{"e", BallColor::yellow, false},
             Case{"f", BallColor::bomb, false},
             Case{"L", BallColor::arrows, true},
             Case{"m", BallColor::stone, false},
             Case{"N", BallColor::ice, true},
             Case{"y", BallColor::random, false},
             Case{"Y", BallColor::random, true},
             Case{"z", BallColor::doubleball, false},
             Case{"Z", BallColor::doubleball, true},
             Case{"0", BallColor::red, false},
             Case{"o", BallColor::red, false},
             Case{"X", BallColor::red, false},
             Case{"!", BallColor::red, false},
             Case{"ab", BallColor::red, false},
             Case{"AB", BallColor::red, false},
             Case{"", BallColor::red, false},
         }) {
        EXPECT_EQ(BallCode::ToColor(std::string_view(c.code)), c.color) << c.code;
        EXPECT_EQ(BallCode::IsCloud(std::string_view(c.code)), c.cloud) << c.code;
    }
    // The way back from colour to code must return the same character for each plain code.
    for (const char c : BallCode::kPlainCodes) EXPECT_EQ(BallCode::CodeOf(BallCode::ToColor(c)), c);
}

TEST(LevelStringTest, DoubleBallColoursInFirstOccurrenceOrderFromTheWholeString) {
    // "0" decodes as red but is an empty cell; unknown characters read as red; random and specials do not
    // count.
    EXPECT_EQ(LevelString::Colours("0d0y0fbd"), (std::vector<BallColor>{BallColor::blue, BallColor::violet}));
    // The cloud code E counts as its colour, yellow, and the unknown x as red.
    EXPECT_EQ(LevelString::Colours("00E0x"), (std::vector<BallColor>{BallColor::yellow, BallColor::red}));
    EXPECT_TRUE(LevelString::Colours("0000fgzy").empty());
}

TEST(LevelStringTest, BallCountCountsEveryCharacterButZero) {
    EXPECT_EQ(LevelString::BallCount("0000"), 0);
    EXPECT_EQ(LevelString::BallCount(""), 0);
    // The a, the ! and the x count, whether or not they are known codes.
    EXPECT_EQ(LevelString::BallCount("a0!0000000000x"), 3);  // also an even row's 11th
}

// Walking order is insertion order, not cell order. Cell 5 is added first, removed and added
// again, so it moves from the front to the end.
TEST(CellDictionaryTest, WalksInInsertionOrderAndAReAddedCellGoesLast) {
    CellDictionary<int> dic;
    for (const CellIndex c : {CellIndex{5}, CellIndex{2}, CellIndex{9}, CellIndex{839}}) dic.Set(c, c * 10);
    dic.Set(2, 21);  // a present cell keeps its place
    // TryAdd refuses a present cell and leaves its value, so 9 is still 90 in the walk below.
    EXPECT_FALSE(dic.TryAdd(9, 0));
    dic.Remove(5);
    dic.Set(5, 51);
    // 839 is the last cell of the board; 840 is refused and stores nothing.
    EXPECT_FALSE(dic.Set(840, 1));
    EXPECT_FALSE(dic.Remove(3));
    std::vector<std::pair<int, int>> seen;
    dic.ForEach([&](CellIndex c, int v) {
        seen.emplace_back(c, v);
        if (c == 9) dic.Remove(9);  // removing the visited cell is allowed
    });
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 21}, {9, 90}, {839, 8390}, {5, 51}}));
    EXPECT_EQ(dic.Count(), 3);
    EXPECT_FALSE(dic.Contains(9));
    // An absent cell reads as 0, the same as a stored 0, so Contains is needed to tell them apart.
    EXPECT_EQ(dic.Get(9), 0);
    dic.Clear();
    EXPECT_TRUE(dic.Empty());
    EXPECT_EQ(dic.First(), kNoCell);
}

}  // namespace
}  // namespace zeph
