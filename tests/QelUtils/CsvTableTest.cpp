/*
 * Checks CSV parsing, lookups in a table, and the filling of plain structs from table rows. Text
 * is parsed into rows of cells, a table then finds rows by first cell and columns by header name,
 * and CSVManager reads a named table into a struct through its Fields() tuple. Tables are
 * registered by name through static calls, so tests use names of their own and the fixture
 * registers its table again before each test. Log output is checked through a Capture, which has
 * to exist before the call that logs.
 */
#include "QelUtils/csv/CSVManager.h"
#include "QelUtils/csv/CsvTable.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

using Rows = std::vector<CsvTable::Row>;

// One parser case. The name becomes the test's suffix, so it must be unique and hold only letters,
// digits or underscores, as GoogleTest requires.
struct ParseCase {
    const char* name;
    std::string text;
    Rows rows;
};
class CsvParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CsvParse, GivesTheRows) {
    // The empty table is only there to call Parse on, whose rows come back as its result. The two
    // false arguments turn off header and key lookups, which this test does not use.
    CsvTable table("t", "", false, false);
    EXPECT_EQ(table.Parse(GetParam().text), GetParam().rows);
}

// A quote switches quoted mode on or off wherever it stands, and a doubled quote inside quotes is
// one literal quote. In StrayQuoteRunsToTheNext the quote after a opens, so the comma and the
// break are cell text until the quote after d, giving "ab,c\nde" and "f". A closing line break
// ends the last row without starting another, while a last line of "1,2," still keeps its empty
// third cell.
INSTANTIATE_TEST_SUITE_P(
    Table, CsvParse,
    ::testing::Values(
        ParseCase{"CrLf", "h1,h2\r\n1,2\r\n", {{"h1", "h2"}, {"1", "2"}}},
        ParseCase{"Lf", "h1,h2\n1,2\n", {{"h1", "h2"}, {"1", "2"}}},
        ParseCase{"Cr", "h1,h2\r1,2\r", {{"h1", "h2"}, {"1", "2"}}},
        ParseCase{"MixedEndings", "a\r\nb\nc\rd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        ParseCase{"QuotedDelimiter", "\"x,y\",z", {{"x,y", "z"}}},
        ParseCase{"DoubledQuote", "\"a\"\"b\"", {{"a\"b"}}},
        ParseCase{"QuotedLineBreak", "\"l1\nl2\",x\ny", {{"l1\nl2", "x"}, {"y"}}},
        ParseCase{"PartlyQuoted", "\"a\"b,c", {{"ab", "c"}}},
        ParseCase{"StrayQuoteRunsToTheNext", "a\"b,c\nd\"e,f", {{"ab,c\nde", "f"}}},
        ParseCase{"UnclosedQuoteRunsToTheEnd", "a,\"b,c\nd", {{"a", "b,c\nd"}}},
        ParseCase{"BlankLine", "a,b\n\nc", {{"a", "b"}, {""}, {"c"}}},
        ParseCase{"LastLineEmptyCellKept", "1,2,", {{"1", "2", ""}}},
        ParseCase{"LastLineAfterRowsEmptyCellKept", "a\n1,2,", {{"a"}, {"1", "2", ""}}},
        ParseCase{"LastLineQuotedEmptyCell", "a\n\"\"", {{"a"}, {""}}},
        ParseCase{"LastLineWithoutBreak", "1,2", {{"1", "2"}}},
        ParseCase{"TrailingBreakNoExtraRow", "1,2,\n", {{"1", "2", ""}}},
        ParseCase{"ByteOrderMarkDropped", "\xEF\xBB\xBFlevel,map\n1,x", {{"level", "map"}, {"1", "x"}}},
        ParseCase{"Empty", "", {}}, ParseCase{"Utf8Cells", "名字,ไทย\n", {{"名字", "ไทย"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvTable, AQuoteNeverClosedIsOneWarningNamingTheTableAndItsLine) {
    const struct {
        const char* name;
        std::string text;
        const char* says;  // nullptr: no warning
    } cases[] = {
        {"ClosedQuotes", "a,\"b\"\n\"c\r\nd\",e\n", nullptr},
        {"OpenOnLine3", "h1,h2\r\n1,2\r\n3,\"lost\n4,5\n", "line 3 is never closed"},
        {"OpenAfterAQuotedLineBreak", "\"x\ny\",1\r2,\"z", "line 3 is never closed"},
        {"ControlBytesEscaped", "k,\"\x1b[31m\xff\n", "\\x1B[31m\\xFF\\x0A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::log::Capture capture;
        // The constructor parses the text, so the capture is already in place. The bell byte in
        // the name shows that table names are escaped in the log as well as cell text.
        CsvTable table("words\x07", c.text);
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.says ? 1u : 0u);
        // Without a warning there may be no captured line, so the checks below, which read
        // Lines()[0], must not run.
        if (!c.says) continue;
        EXPECT_TRUE(capture.HasPart("CsvTable words\\x07: the quote opened on ")) << capture.Lines()[0].text;
        EXPECT_TRUE(capture.HasPart(c.says)) << capture.Lines()[0].text;
        for (const auto& line : capture.Lines()) {
            // Where char is signed, bytes from 0x80 up are negative and would fail the bound
            // without the cast.
            for (const char byte : line.text) EXPECT_GE(static_cast<unsigned char>(byte), 0x20u) << line.text;
        }
    }
}

// The first line break decides, even when later ones differ, and text without a break gives None.
// Appending CRLF text to a table that began with LF leaves the answer at LF.
TEST(CsvTable, DetectsTheFirstTextsLineEnding) {
    const struct {
        const char* text;
        CsvLineEnding ending;
    } cases[] = {{"a\r\nb\nc", CsvLineEnding::CRLF},
                 {"a\rb\nc", CsvLineEnding::CR},
                 {"a\nb", CsvLineEnding::LF},
                 {"ab", CsvLineEnding::None}};
    for (const auto& c : cases) EXPECT_EQ(CsvTable("t", c.text).LineEnding(), c.ending) << c.text;
    CsvTable table("t", "a\nb");
    table.AppendText("c\r\nd");
    EXPECT_EQ(table.LineEnding(), CsvLineEnding::LF);
}

// Both duplicates resolve to the later one: "name" heads columns 1 and 2 and gives 2, and "k"
// starts rows 1 and 2 and gives 2. The lookup of "f" therefore reads column 2 of row 3, not "e" in
// column 1.
TEST(CsvTable, HeaderAndKeysLaterEntriesWin) {
    CsvTable table("t", "id,name,name\nk,a,b\nk,c,d\nm,e,f\n");
    EXPECT_EQ(table.RowCount(), 4);  // the header row counts
    EXPECT_EQ(table.ColumnIndex("name"), 2);
    EXPECT_EQ(table.FindRowByKey("k"), 2);
    EXPECT_EQ(table.FindRowByKey("id"), 0);  // the header's first cell is a key of row 0
    EXPECT_EQ(table.GetCell(3, "name"), "f");
    EXPECT_EQ(table.FindRowByKey("missing"), -1);
    EXPECT_EQ(table.ColumnIndex(""), -1);
}

TEST(CsvTable, CellsOutOfRangeAreEmpty) {
    CsvTable table("t", "a,b\nc\n");
    // Row 1 has one cell while the header has two, so {1, 1} is outside the row though inside the
    // header's width. The same gap is read by name below with "b".
    const struct {
        int row;
        int column;
    } outside[] = {{-1, 0}, {0, -1}, {2, 0}, {1, 1}, {0, 2}, {100, 100}};
    for (const auto& c : outside) EXPECT_EQ(table.GetCell(c.row, c.column), "") << c.row << "," << c.column;
    EXPECT_EQ(table.GetCell(1, "b"), "");
    EXPECT_EQ(table.GetCell(-1, "a"), "");
    EXPECT_EQ(table.GetCell(0, "nope"), "");
    EXPECT_EQ(table.GetCell(1, 0), "c");
}

// Turning the lookups off only removes names and keys; cells stay reachable by number, and the
// first line is an ordinary row 0.
TEST(CsvTable, WithoutHeaderOrKeysLookupsAnswerNothing) {
    CsvTable table("t", "a,b\n1,2\n", false, false);
    EXPECT_EQ(table.ColumnIndex("a"), -1);
    EXPECT_EQ(table.FindRowByKey("1"), -1);
    EXPECT_EQ(table.GetCell(1, 1), "2");
}

TEST(CsvTable, InsertTextPlacesRowsAndKeysThem) {
    CsvTable table("t", "h\na\nb\n");
    table.InsertText(1, "x\ny\n");
    EXPECT_EQ(table.GetCell(1, 0), "x");
    EXPECT_EQ(table.GetCell(2, 0), "y");
    EXPECT_EQ(table.GetCell(3, 0), "a");
    EXPECT_EQ(table.FindRowByKey("y"), 2);
    // Rows that were there keep their old entries.
    EXPECT_EQ(table.FindRowByKey("a"), 1);
    // Positions are clamped to the table: 99 appends z as row 5, after h, x, y, a and b. Empty
    // text adds no row, even at a negative position, so the count stays 6.
    table.InsertText(99, "z");
    EXPECT_EQ(table.GetCell(table.RowCount() - 1, 0), "z");
    table.InsertText(-5, "");
    EXPECT_EQ(table.RowCount(), 6);
}

// The defaults differ from what the good cells hold, so a field that was not filled shows up.
// Fields() pairs a column name with a member, and its order differs on purpose from the fixture's
// column order, since binding goes by name.
struct LevelRow {
    int level = -1;
    int ballNum = -1;
    std::string map = "none";
    bool locked = false;
    static constexpr auto Fields() {
        return std::tuple{Field("level", &LevelRow::level), Field("ballNum", &LevelRow::ballNum),
                          Field("map", &LevelRow::map), Field("locked", &LevelRow::locked)};
    }
};

enum class Kind { A, B };
// Text has no conversion to Kind, so this field can only keep its default. B is the default
// because the cell says A, which makes a wrongly converted value visible.
struct KindRow {
    Kind kind = Kind::B;
    int n = 0;
    static constexpr auto Fields() {
        return std::tuple{Field("kind", &KindRow::kind), Field("n", &KindRow::n)};
    }
};

class CsvRows : public ::testing::Test {
  protected:
    void SetUp() override {
        // Row 0 is the header and row 1 has only its first cell filled. Row 2 has blanks around
        // values and an upper-case TRUE, row 3 a level that is no number, and row 4 a bad bool, a
        // number too big for int and a signed number.
        CSVManager::Register("CsvRowsLevel",
                             "map,locked,ballNum,level\r\n"
                             "comment,,,\r\n"
                             "abc, TRUE , 25 ,3\r\n"
                             "def,false,-7,x\r\n"
                             "ghi,maybe,99999999999,+4\r\n");
    }
};

TEST_F(CsvRows, FieldsComeFromTheirOwnColumns) {
    const auto row = CSVManager::ReadRow<LevelRow>("CsvRowsLevel", 2);
    EXPECT_EQ(row.level, 3);
    EXPECT_EQ(row.ballNum, 25);
    EXPECT_EQ(row.map, "abc");
    EXPECT_TRUE(row.locked);
}

// Each unreadable cell logs one error and leaves its field at the default, while the rest of the
// row is still read. Row 3 fails on "x" alone; row 4 fails on "maybe" and 99999999999 but accepts
// "+4".
TEST_F(CsvRows, ABadCellCostsOnlyItsField) {
    engine::log::Capture capture;
    const auto row = CSVManager::ReadRow<LevelRow>("CsvRowsLevel", 3);
    EXPECT_EQ(row.level, -1);
    EXPECT_EQ(row.ballNum, -7);
    EXPECT_EQ(row.map, "def");
    EXPECT_FALSE(row.locked);
    ASSERT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Lines()[0].text.starts_with("Csv padding data error! "));

    // The count for row 4 must not include the error from row 3.
    capture.Clear();
    const auto bad = CSVManager::ReadRow<LevelRow>("CsvRowsLevel", 4);
    EXPECT_EQ(bad.level, 4);
    EXPECT_EQ(bad.ballNum, -1);  // out of int range
    EXPECT_FALSE(bad.locked);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
}

TEST_F(CsvRows, EmptyCellsAndMissingRowsKeepDefaults) {
    const auto comment = CSVManager::ReadRow<LevelRow>("CsvRowsLevel", 1);
    EXPECT_EQ(comment.level, -1);
    EXPECT_EQ(comment.map, "comment");
    for (int row : {-1, 6, 1000}) EXPECT_EQ(CSVManager::ReadRow<LevelRow>("CsvRowsLevel", row).map, "none");
    EXPECT_EQ(CSVManager::ReadRow<LevelRow>("NoSuchTable", 2).map, "none");
    EXPECT_EQ(CSVManager::ReadRowByKey<LevelRow>("NoSuchTable", "abc").map, "none");
}

// Reading starts at row 2 unless told otherwise, which gives rows 2 to 4 here. Starting at 0 takes
// the header and the comment row as data too, five in all. A start past the last row gives an
// empty list, not an error.
TEST_F(CsvRows, ReadRowsStartsAtTheGivenRow) {
    EXPECT_EQ(CSVManager::ReadRows<LevelRow>("CsvRowsLevel").size(), 3u);
    EXPECT_EQ(CSVManager::ReadRows<LevelRow>("CsvRowsLevel", 0).size(), 5u);
    EXPECT_TRUE(CSVManager::ReadRows<LevelRow>("NoSuchTable").empty());
    CSVManager::Register("CsvRowsTwo", "a\nb\n");
    EXPECT_TRUE(CSVManager::ReadRows<LevelRow>("CsvRowsTwo", 2).empty());
    EXPECT_EQ(CSVManager::ReadRowByKey<LevelRow>("CsvRowsLevel", "def").ballNum, -7);
}

TEST_F(CsvRows, FieldsOfTypesTextDoesNotConvertToAreLogged) {
    CSVManager::Register("CsvRowsKind", "kind,n\nA,5\n");
    engine::log::Capture capture;
    const auto row = CSVManager::ReadRow<KindRow>("CsvRowsKind", 1);
    EXPECT_EQ(row.kind, Kind::B);
    EXPECT_EQ(row.n, 5);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

// Registering a name again swaps the table that later lookups get; whoever holds the earlier
// pointer keeps the old rows. An unknown name gives null.
TEST(CSVManager, RegisterReplacesByName) {
    const auto first = CSVManager::Register("CsvReplace", "a\n1\n");
    const auto second = CSVManager::Register("CsvReplace", "b\n");
    EXPECT_TRUE(CSVManager::Contains("CsvReplace"));
    EXPECT_EQ(CSVManager::GetTable("CsvReplace"), second);
    EXPECT_EQ(first->RowCount(), 2);  // a table still held stays usable
    EXPECT_EQ(CSVManager::GetTable("CsvNothing"), nullptr);
}

}  // namespace
}  // namespace zeph
