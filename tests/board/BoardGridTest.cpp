// The grid's geometry, keys and neighbourhoods.
#include "board/BoardGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace zeph {
namespace {

using engine::Vec3;

constexpr Vec3 kStart{-4.62f, 7.3f, 0.0f};

// Turns a list of cells into keys in the same order, so that a failed comparison prints readable
// cells and a change of order counts as a difference.
std::vector<std::string> Keys(std::span<const CellIndex> cells) {
    std::vector<std::string> out;
    for (const CellIndex c : cells) out.push_back(BoardGrid::Key(c));
    return out;
}

// Only for keys that Parse accepts: the result is dereferenced without a check.
CellIndex At(const char* key) {
    return *BoardGrid::Parse(key);
}

TEST(BoardGridTest, IndexesRunRowByRowOverTheWholeGrid) {
    EXPECT_EQ(BoardGrid::Index(1, 1), 0);
    EXPECT_EQ(BoardGrid::Index(1, 11), 10);
    EXPECT_EQ(BoardGrid::Index(2, 1), 11);
    // Odd rows hold 11 cells and even rows 10, so column 11 of row 2 does not exist. Two rows take
    // 21 indexes, and 80 rows take 40 * 21 = 840, which makes 839 the last.
    EXPECT_EQ(BoardGrid::Index(2, 11), kNoCell);
    EXPECT_EQ(BoardGrid::Index(80, 10), 839);
    EXPECT_EQ(BoardGrid::Index(81, 1), kNoCell);
    // Each index must survive the way there and back through row and column, through its key and
    // through its character. That also proves that no two cells share a key or a character.
    for (CellIndex i = 0; i < BoardGrid::kCellCount; ++i) {
        ASSERT_EQ(BoardGrid::Index(BoardGrid::Row(i), BoardGrid::Col(i)), i);
        ASSERT_EQ(BoardGrid::Parse(BoardGrid::Key(i)), i);
        ASSERT_EQ(BoardGrid::CellOfChar(BoardGrid::CharOfCell(i)), i);
    }
}

TEST(BoardGridTest, KeysParseOnlyInPlainDecimals) {
    struct Case {
        const char* key;
        CellIndex cell;
    };
    // 2_10 is 11 + 9 = 20. Leading zeros and signs are refused, so a cell has one spelling only
    // and keys can be compared as text.
    for (const Case& c :
         {Case{"1_1", 0}, Case{"2_10", 20}, Case{"80_10", 839}, Case{"2_11", kNoCell}, Case{"01_1", kNoCell},
          Case{"1_01", kNoCell}, Case{"1_", kNoCell}, Case{"_1", kNoCell}, Case{"1-1", kNoCell},
          Case{"81_1", kNoCell}, Case{"+1_1", kNoCell}, Case{"1_1x", kNoCell}, Case{"", kNoCell}}) {
        EXPECT_EQ(BoardGrid::Parse(c.key).value_or(kNoCell), c.cell) << c.key;
    }
}

TEST(BoardGridTest, CentresFollowTheHexLayout) {
    const Vec3 a = BoardGrid::Centre(kStart, 1, 1);
    EXPECT_FLOAT_EQ(a.x, kStart.x + 0.44f);
    EXPECT_FLOAT_EQ(a.y, kStart.y - 0.44f);
    const Vec3 b = BoardGrid::Centre(kStart, 2, 1);  // even rows sit half a pitch right
    EXPECT_FLOAT_EQ(b.x, kStart.x + 0.88f);
    EXPECT_FLOAT_EQ(b.y, kStart.y - 0.44f - 0.88f * 0.8660254f);
    // Row 3 is odd and has no half-pitch shift; column 11 lies ten pitches right of column 1.
    EXPECT_FLOAT_EQ(BoardGrid::Centre(kStart, 3, 11).x, kStart.x + 0.44f + 10 * 0.88f);
}

TEST(BoardGridTest, EveryCentreMapsBackToItsCell) {
    // Several start corners, since the float rounding of a centre depends on where the grid lies.
    for (const Vec3 start : {kStart, Vec3{0, 0, 0}, Vec3{-3.96f, 40.5f, 0}}) {
        for (CellIndex i = 0; i < BoardGrid::kCellCount; ++i) {
            const GridCell cell = BoardGrid::Nearest(start, BoardGrid::Centre(start, i));
            ASSERT_EQ(cell.index, i) << BoardGrid::Key(i);
            ASSERT_EQ(cell.row, BoardGrid::Row(i));
            ASSERT_EQ(cell.col, BoardGrid::Col(i));
        }
    }
}

// No point gives a row quotient of exactly 2.5 or 3.5 (the subtraction's float grid skips them), so the
// rounding step is pinned on its own, and on points either side of a half.
TEST(BoardGridTest, HalvesGoToTheEvenRowBeforeOneIsAdded) {
    struct Case {
        float quotient;
        std::int64_t rounded;
    };
    // Ties go to the even neighbour, 2.5 to 2 but 3.5 to 4, on the negative side too. The last two
    // cases lie just beside 2.5 and must go to the nearer integer.
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{0.5f, 0}, Case{1.5f, 2}, Case{-0.5f, 0},
                         Case{-1.5f, -2}, Case{2.4999998f, 2}, Case{2.5000002f, 3}}) {
        EXPECT_EQ(BoardGrid::NearestInteger(c.quotient), c.rounded) << c.quotient;
    }
    // Values too large for the integer stop at 2^40 and NaN becomes 0, so a wild position still
    // yields a number that can be clamped to the grid.
    EXPECT_EQ(BoardGrid::NearestInteger(1e30f), std::int64_t{1} << 40);
    EXPECT_EQ(BoardGrid::NearestInteger(std::nanf("")), 0);
    // r = 2.5 gives row 3 and r = 3.5 gives row 5: the rows of points just off the half either way.
    const float h = 0.88f * 0.8660254f;
    // The names below and above refer to the quotient, not to the height: above has the smaller y.
    // For r = 2.5 the quotients 2.499 and 2.501 round to 2 and 3, giving rows 3 and 4; for r = 3.5
    // the rows are 4 and 5.
    for (const float r : {2.5f, 3.5f}) {
        const float below = kStart.y - 0.44f - (r - 0.001f) * h;
        const float above = kStart.y - 0.44f - (r + 0.001f) * h;
        EXPECT_EQ(BoardGrid::Nearest(kStart, {0, below, 0}).row, static_cast<int>(r - 0.5f) + 1) << r;
        EXPECT_EQ(BoardGrid::Nearest(kStart, {0, above, 0}).row, static_cast<int>(r + 0.5f) + 1) << r;
    }
}

TEST(BoardGridTest, PointsOffTheGridMapToTheNearestExistingCell) {
    struct Case {
        Vec3 offset;  // from the start corner
        const char* key;
    };
    const float rowStep = 0.88f * 0.8660254f;
    for (const Case& c : {
             // The column follows the row before it is clamped. An offset of 5.0 gives the
             // quotient -5.44 / 0.762 = -7.14, so row -6, an even one with centres at 0.88 and
             // 1.76, and x = 2.0 falls in column 2. By row 1's own centres, 1.32 and 2.20, it
             // would be column 3.
             Case{{2.0f, 5.0f, 0}, "1_2"},                      // above row 1
             Case{{-3.0f, -0.44f, 0}, "1_1"},                   // left of row 1
             Case{{30.0f, -0.44f - rowStep, 0}, "2_10"},        // far right on an even row
             Case{{30.0f, -0.44f, 0}, "1_11"},                  // far right on an odd row
             Case{{30.0f, -0.44f - 80 * rowStep, 0}, "80_10"},  // below the grid, unclamped row 81
             Case{{30.0f, -0.44f - 81 * rowStep, 0}, "80_10"},  // unclamped row 82
             Case{{-30.0f, -1e6f, 0}, "80_1"},
             Case{{1e30f, 1e30f, 0}, "1_11"},
             Case{{-1e30f, -1e30f, 0}, "80_1"},
         }) {
        const GridCell cell = BoardGrid::Nearest(kStart, kStart + c.offset);
        EXPECT_EQ(BoardGrid::Key(cell.index), c.key) << c.offset.x << "," << c.offset.y;
        // The row and column returned must be the clamped ones too and name the same cell as the
        // index.
        EXPECT_EQ(BoardGrid::Key(cell.row, cell.col), c.key);
    }
}

TEST(BoardGridTest, NeighbourListsKeepTheTableOrder) {
    struct Case {
        const char* cell;
        int ring;  // 6, 17 or 18
        std::vector<std::string> keys;
    };
    // Cells off the grid are left out and the rest close up in the same order: 1_1 keeps only its
    // right and lower right neighbours. The order differs between odd and even rows, so both are
    // pinned. Ring 17 looks sideways and upwards only: two cells beside, then four, five and six
    // in the three rows above.
    const std::vector<Case> cases{
        {"1_1", 6, {"1_2", "2_1"}},
        {"2_10", 6, {"1_11", "3_11", "2_9", "1_10", "3_10"}},
        {"5_5", 6, {"4_4", "6_4", "5_4", "5_6", "4_5", "6_5"}},
        {"4_5", 6, {"3_6", "5_6", "4_4", "4_6", "3_5", "5_5"}},
        {"4_9",
         18,
         {"3_10", "5_10", "4_8", "4_10", "3_9", "5_9", "3_8", "5_8", "4_7", "3_11", "5_11", "2_8", "2_9",
          "2_10", "6_8", "6_9", "6_10"}},
        {"5_10",
         18,
         {"4_9", "6_9", "5_9", "5_11", "4_10", "6_10", "4_8", "6_8", "5_8", "3_9", "3_10", "3_11", "7_9",
          "7_10", "7_11"}},
        {"1_5", 17, {"1_4", "1_6"}},
        {"4_1", 17, {"4_2", "3_1", "3_2", "3_3", "2_1", "2_2", "2_3", "1_1", "1_2", "1_3", "1_4"}},
        {"80_1", 6, {"79_2", "80_2", "79_1"}},
    };
    for (const Case& c : cases) {
        const CellIndex cell = At(c.cell);
        const auto got = c.ring == 6    ? Keys(BoardGrid::Near6(cell).view())
                         : c.ring == 17 ? Keys(BoardGrid::Near17(cell).view())
                                        : Keys(BoardGrid::Near18(cell).view());
        EXPECT_EQ(got, c.keys) << c.cell << " ring " << c.ring;
    }
}

TEST(BoardGridTest, RingsNestContactIsMutualAndNoListRepeats) {
    for (CellIndex i = 0; i < BoardGrid::kCellCount; ++i) {
        const auto six = BoardGrid::Near6(i).view();
        const auto eighteen = BoardGrid::Near18(i).view();
        const auto thirtySix = BoardGrid::Near36(i).view();
        // The smaller ring must be the exact beginning of the larger one, not merely contained in
        // it, so code may read the first entries of a larger list as the inner ring.
        ASSERT_TRUE(std::equal(six.begin(), six.end(), eighteen.begin()));
        ASSERT_TRUE(std::equal(eighteen.begin(), eighteen.end(), thirtySix.begin()));
        for (const CellIndex n : six) {
            const auto back = BoardGrid::Near6(n).view();
            ASSERT_NE(std::find(back.begin(), back.end(), i), back.end())
                << BoardGrid::Key(i) << " / " << BoardGrid::Key(n);
        }
        // Near18 needs no check of its own, being the beginning of Near36.
        for (const auto list : {six, BoardGrid::Near17(i).view(), thirtySix}) {
            const std::set<CellIndex> distinct(list.begin(), list.end());
            ASSERT_EQ(distinct.size(), list.size()) << BoardGrid::Key(i);
            ASSERT_EQ(distinct.count(i), 0u);
        }
    }
    // Far from the edges nothing is cut off, so the lists have their full length, 6 + 12 + 18 =
    // 36, on an even and on an odd row.
    EXPECT_EQ(BoardGrid::Near36(At("20_5")).count, 36);
    EXPECT_EQ(BoardGrid::Near36(At("21_5")).count, 36);
    EXPECT_EQ(BoardGrid::Near17(At("21_5")).count, 17);
}

}  // namespace
}  // namespace zeph
