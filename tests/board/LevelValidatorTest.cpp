// The level validator: the faults it names, and the shipped table passing it.
#include "board/LevelValidator.h"

#include "engine/res/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zeph {
namespace {

// Gives rule or rule@cell and leaves out the message, so rewording a message does not break the
// expectations.
std::vector<std::string> Named(const std::vector<LevelProblem>& problems) {
    std::vector<std::string> out;
    for (const auto& p : problems) out.push_back(p.cell.empty() ? p.rule : p.rule + "@" + p.cell);
    return out;
}

// The first row holds the board up. A ball lower down must connect to it, and a special in that
// row needs a neighbour. The level as a whole needs a colour ball, for which a random ball counts
// but a double or a bomb does not.
TEST(LevelValidatorTest, LevelStringFaults) {
    const std::string row(11, '0');
    struct Case {
        std::string map;
        std::vector<std::string> problems;
    };
    // Characters map to cells by index: in "a0b" plus eight zeros plus "0000c" the c has index 15,
    // which is 2_5. Its neighbours above are 1_5 and 1_6, both empty, so it floats.
    const std::vector<Case> cases{
        {"aaaaaaaaaaa", {}},
        {"y", {}},
        {"fa", {}},                         // a special held by a colour ball
        {"aaaaaaaaaaabbbbbbbbbb0ccc", {}},  // ends inside a row
        {"aaaaaaaaaaabbbbbbbbbbb", {"even-row-end@2_11"}},
        {"a?", {"alphabet@1_2"}},
        {"a\n", {"alphabet@1_2"}},
        {"a" + row.substr(1) + row + "b", {"floating@3_1"}},
        {"a0b" + row.substr(3) + "0000c", {"floating@2_5"}},  // 2_5 touches neither 1_1 nor 1_3
        {"f", {"lone-top@1_1", "no-colour"}},
        {"a000m", {"lone-top@1_5"}},
        {"a000z", {}},  // a lone double is fine
        {"ff", {"no-colour"}},
        {"z", {"no-colour"}},
        {"", {"no-colour"}},
    };
    // The whole list is compared, so an extra problem or a changed order fails too.
    for (const Case& c : cases) EXPECT_EQ(Named(LevelValidator::CheckLevel(c.map)), c.problems) << c.map;
}

TEST(LevelValidatorTest, LengthLimits) {
    // The format check does not look at colours, so a string of zeros passes here although
    // CheckLevel would report no-colour. 880 is 80 rows of 11.
    EXPECT_EQ(Named(LevelValidator::CheckFormat(std::string(880, '0'))), std::vector<std::string>{});
    EXPECT_EQ(Named(LevelValidator::CheckFormat(std::string(881, '0'))), std::vector<std::string>{"length"});
    // 551 characters are within the general limit but one too many for the editor's.
    EXPECT_EQ(Named(LevelValidator::CheckFormat(std::string(551, '0'), LevelValidator::kEditorLimit)),
              std::vector<std::string>{"length"});
}

// A table of `rows` good rows, with `edit` applied to the lines (0 the header).
std::string Table(int rows, const std::function<void(std::vector<std::string>&)>& edit = {}) {
    std::vector<std::string> lines{"level,ballNum,map", "level index,balls to shoot,board"};
    // Two heading lines come first, so level i stands in table row i + 2.
    for (int i = 0; i < rows; ++i) lines.push_back(std::to_string(i) + ",20,aaaaaaaaaaa");
    if (edit) edit(lines);
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

TEST(LevelValidatorTest, TableFaultsNameTheirRowAndLevel) {
    // A -1 stands for a row or level that cannot be named, such as the row of a missing level or
    // the level of a row whose number is not readable.
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> edit;
        std::vector<std::string> problems;  // "row:level:rule[@cell]"
    };
    const std::vector<Case> cases{
        {"good", {}, {}},
        {"header", [](auto& l) { l[0] = "level,map,ballNum"; }, {"0:-1:header"}},
        {"duplicate level", [](auto& l) { l[5] = "2,20,aaaaaaaaaaa"; }, {"5:2:numbering", "-1:3:numbering"}},
        {"level out of range", [](auto& l) { l[7] = "171,20,a"; }, {"7:171:numbering", "-1:5:numbering"}},
        {"level text", [](auto& l) { l[7] = "x,20,a"; }, {"7:-1:numbering", "-1:5:numbering"}},
        {"ballNum 0", [](auto& l) { l[3] = "1,0,a"; }, {"3:1:ballNum"}},
        {"ballNum text", [](auto& l) { l[3] = "1,2.5,a"; }, {"3:1:ballNum"}},
        {"bad map", [](auto& l) { l[4] = "2,20,aaaaaaaaaaab0000000001"; }, {"4:2:even-row-end@2_11"}},
        {"floating", [](auto& l) { l[4] = "2,20,a0000000000000000000000c"; }, {"4:2:floating@3_2"}},
        {"too few rows", [](auto& l) { l.pop_back(); }, {"-1:-1:row-count"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const auto& p : LevelValidator::CheckTable(Table(171, c.edit)))
            got.push_back(std::to_string(p.tableRow) + ":" + std::to_string(p.level) + ":" + p.rule +
                          (p.cell.empty() ? "" : "@" + p.cell));
        EXPECT_EQ(got, c.problems) << c.what;
    }
    // Checking stops at the first heading line that is missing, so an empty text does not also
    // report the description or the rows.
    EXPECT_EQ(Named(LevelValidator::CheckTable("")), std::vector<std::string>{"header"});
    EXPECT_EQ(Named(LevelValidator::CheckTable("level,ballNum,map\n")),
              std::vector<std::string>{"description"});
}

TEST(LevelValidatorTest, ProblemsReadAsOneLine) {
    const LevelProblem p{5, 3, "2_11", "even-row-end", "must be \"0\""};
    EXPECT_EQ(p.ToString(), "row 5, level 3, cell 2_11: even-row-end: must be \"0\"");
    // Parts that are -1 or empty are left out of the line, along with their commas.
    EXPECT_EQ((LevelProblem{-1, -1, "", "no-colour", "none"}).ToString(), "no-colour: none");
}

TEST(LevelValidatorTest, TheShippedTablePasses) {
    engine::Resources::SetRoot(std::filesystem::path(ZEPH_SOURCE_DIR) / "assets");
    const auto asset = engine::Resources::LoadText("CSVRoot/CSVLevel");
    // Stops the test here when the asset is not found, because the next line dereferences it.
    ASSERT_TRUE(asset.has_value());
    const auto problems = LevelValidator::CheckTable(asset->text);
    // Adds one failure per problem, so a single run lists all faults of the table with their row
    // and cell.
    for (const auto& p : problems) ADD_FAILURE() << p.ToString();
    engine::Resources::SetRoot({});
}

}  // namespace
}  // namespace zeph
