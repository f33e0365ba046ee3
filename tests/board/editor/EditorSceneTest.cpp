// The editor scene through the player loop: the grid it builds, painting under the pointer, the palette
// keys, paste, copy and Init, scrolling, and the entry panel's checks.

#include "EditorFixture.h"

#include "QelUtils/csv/CsvTable.h"
#include "board/editor/EditorLevelText.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>

namespace zeph {
namespace {

using engine::KeyCode;
using testing::EditorTest;

class EditorSceneTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        LoadEditor();
        OpenGrid();
    }
    // Pastes `text` through the grid panel's button.
    static void PasteIntoGrid(const std::string& text) {
        engine::Clipboard::SetText(text);
        Click(std::string(kGridBar) + "PasteBtn");
    }
    static std::string CopyFromGrid() {
        engine::Clipboard::SetText("");
        Click(std::string(kGridBar) + "CopyBtn");
        return engine::Clipboard::GetText();
    }
    static void PressKey(KeyCode key) {
        engine::Input::InjectKeyDown(key);
        Frames(1);
        engine::Input::InjectKeyUp(key);
        Frames(1);
    }
    // The screen point (y up) of a cell's centre.
    static engine::Vec2 CellOnScreen(const std::string& key) {
        const engine::Vec3 p = Cell(key).transform()->Position();
        return {p.x, p.y};
    }
    // The level string the grid should copy back after pasting `text`: the first 550 characters with
    // each even row's 11th as "0", up to the last ball, and the "0" after it when it ends an even row.
    static std::string CopyOf(std::string text) {
        text.resize(std::min(text.size(), EditorLevelText::kKeyCount));
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!EditorLevelText::HasCell(i)) text[i] = '0';
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (text.size() % 22 == 21) text += '0';
        return text;
    }
};

TEST_F(EditorSceneTest, TheGridHoldsFiftyRowsOfCellsAtTheirPlaces) {
    UIEditMain& grid = Grid();
    EXPECT_EQ(grid.cells.size(), 525u);
    EXPECT_EQ(grid.keyList, EditorLevelText::KeyList());
    EXPECT_FLOAT_EQ(grid.cellSize, 96.29999542f);
    EXPECT_EQ(grid.cellSize, std::nextafter(96.3f, 0.0f));
    EXPECT_EQ(grid.boadGrid->ChildCount(), 525);
    // Made in row order and named by key.
    EXPECT_EQ(grid.boadGrid->GetChild(0)->gameObject()->Name(), "1_1");
    EXPECT_EQ(grid.boadGrid->GetChild(11)->gameObject()->Name(), "2_1");
    EXPECT_EQ(grid.boadGrid->GetChild(524)->gameObject()->Name(), "50_10");
    EXPECT_EQ(grid.cells.count("2_11"), 0u);
    const engine::Vec3 first = Cell("1_1").transform()->LocalPosition();
    EXPECT_FLOAT_EQ(first.x, -527.0f + 96.29999542f / 2);
    EXPECT_FLOAT_EQ(first.y, 2455.0f - 96.29999542f / 2);
    const engine::Vec3 even = Cell("2_10").transform()->LocalPosition();
    EXPECT_FLOAT_EQ(even.x, -527.0f + 96.29999542f * 10);
    EXPECT_FLOAT_EQ(even.y, 2455.0f - 96.29999542f / 2 - 96.29999542f * 0.8660254f);
    EXPECT_EQ(grid.selectedIndex, 0);
    EXPECT_EQ(grid.selectBg->Parent(), grid.btnGrid->GetChild(0));
    EXPECT_EQ(grid.KeyCodeText->text, UIEditMain::HelpText());
    EXPECT_EQ(UIEditMain::HelpText(),
              "键位    (两下切换云朵)\n红色 A  黄色 E 蓝色 D 紫色 F 绿色 C \n炸弹 Z 石头 X \n冰块 V 双色 W "
              "激光 S \n"
              "转色 1 闪电 2 数字 3 箭头 4 彩色 5 \n占位符 空格 \n随机 （暂无）\n云朵占位符 Q "
              "(作用等同于空白占位符)");
}

TEST_F(EditorSceneTest, PointsFindTheirCellsClampedWithTheParityTakenFirst) {
    UIEditMain& grid = Grid();
    struct Case {
        const char* name;
        engine::Vec2 point;
        const char* key;
    };
    const float s = grid.cellSize;
    const Case cases[] = {
        {"centre of 1_1", {-527 + s / 2, 2455 - s / 2}, "1_1"},
        {"centre of 2_10", {-527 + s * 10, 2455 - s / 2 - s * 0.8660254f}, "2_10"},
        {"odd row far right", {2000, 2455 - s / 2}, "1_11"},
        {"even row far right", {2000, 2455 - s / 2 - s * 0.8660254f}, "2_10"},
        {"far left", {-5000, 2455 - s / 2}, "1_1"},
        // Far below, the raw row is 138: even, so the even rows' column rule applies on row 50.
        {"below the last row", {0, -9000}, "50_5"},
        // Above row 1 the raw row is 0, an even row: its column rule is the even one before the row
        // is clamped to 1.
        {"row 0 at the odd row's column 11", {-527 + s / 2 + s * 10, 2455 - s / 2 + s * 0.8660254f}, "1_10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(grid.ToXYFromBallPos(c.point), c.key);
        if (std::string(c.key) != "1_10") continue;
        // The same column on row 1 itself reaches column 11.
        EXPECT_EQ(grid.ToXYFromBallPos({c.point.x, 2455 - s / 2}), "1_11");
    }
    // A key without a cell paints nothing.
    grid.selectedIndex = 3;
    grid.PaintCell("2_11");
    grid.PaintCell("51_1");
    EXPECT_EQ(grid.LevelText(), "");
}

TEST_F(EditorSceneTest, PaletteKeysCycleBetweenTheBallAndItsCloud) {
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;
        std::vector<int> chosen;  // after each key
    };
    const Case cases[] = {
        {"A three times", {KeyCode::A, KeyCode::A, KeyCode::A}, {3, 4, 3}},
        {"A then C", {KeyCode::A, KeyCode::C}, {3, 7}},
        {"Space after a cloud", {KeyCode::V, KeyCode::V, KeyCode::Space, KeyCode::Space}, {31, 32, 0, 0}},
        {"Q twice stays", {KeyCode::Q, KeyCode::Q}, {33, 33}},
        {"F15", {KeyCode::F15, KeyCode::F15}, {1, 2}},
        {"digits 4 and 5", {KeyCode::Alpha4, KeyCode::Alpha5}, {27, 25}},
        {"a key outside the palette", {KeyCode::B}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid().ChooseSelectBg(0);
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            PressKey(c.keys[i]);
            EXPECT_EQ(Grid().selectedIndex, c.chosen[i]) << "after key " << i;
        }
        EXPECT_EQ(Grid().selectBg->Parent(), Grid().btnGrid->GetChild(Grid().selectedIndex));
    }
    // Two palette keys released in one frame: the earlier of the key table decides (Space before A).
    engine::Input::InjectKeyDown(KeyCode::A);
    engine::Input::InjectKeyDown(KeyCode::Space);
    Frames(1);
    Grid().ChooseSelectBg(5);
    engine::Input::InjectKeyUp(KeyCode::A);
    engine::Input::InjectKeyUp(KeyCode::Space);
    Frames(1);
    EXPECT_EQ(Grid().selectedIndex, 0);
}

TEST_F(EditorSceneTest, DraggingPaintsEveryCellUnderThePointerInsideTheBand) {
    PressKey(KeyCode::E);  // yellow
    const float h = engine::UI::ScreenSize().y;
    const engine::Vec2 from = CellOnScreen("3_2");
    const engine::Vec2 to = CellOnScreen("3_4");
    engine::Input::InjectPress(0, {from.x, h - from.y});
    Frames(1);
    engine::Input::InjectMove(0, {(from.x + to.x) / 2, h - from.y});
    Frames(1);
    engine::Input::InjectMove(0, {to.x, h - to.y});
    Frames(1);
    engine::Input::InjectRelease(0);
    Frames(1);
    for (const char* key : {"3_2", "3_3", "3_4"}) {
        EXPECT_EQ(Code(key), "e") << key;
        EXPECT_EQ(Picture(key), 11) << key;
    }
    EXPECT_EQ(Code("3_1"), "0");
    EXPECT_EQ(Code("3_5"), "0");

    // Q paints the empty code with the cloud-placeholder picture, until the grid is loaded again.
    PressKey(KeyCode::Q);
    engine::Input::InjectPress(0, {from.x, h - from.y});
    Frames(1);
    engine::Input::InjectRelease(0);
    Frames(1);
    EXPECT_EQ(Code("3_2"), "0");
    EXPECT_EQ(Picture("3_2"), 33);
    Grid().Init("0");
    EXPECT_EQ(Picture("3_2"), 33);  // Init wrote only 1_1
    Grid().createLevel(std::string(22, '0') + "00");
    EXPECT_EQ(Picture("3_2"), 0);
}

TEST_F(EditorSceneTest, APressOutsideTheBandNeitherPaintsNorReadsTheKeys) {
    PressKey(KeyCode::A);
    UIEditMain& grid = Grid();
    const float h = engine::UI::ScreenSize().y;
    const float top = grid.topPos->Position().y;
    const float bottom = grid.downPos->Position().y;
    // Row 1 lies in the band; scroll it up under the top bar.
    const engine::Vec2 cell = CellOnScreen("1_1");
    ASSERT_LT(cell.y, top);
    for (const float y : {top + 5, bottom - 5}) {
        SCOPED_TRACE(y);
        engine::Input::InjectPress(0, {cell.x, h - y});
        engine::Input::InjectKeyDown(KeyCode::C);
        Frames(1);
        engine::Input::InjectKeyUp(KeyCode::C);
        Frames(1);  // C released while the pointer is held outside the band: not read
        EXPECT_EQ(grid.selectedIndex, 3);
        engine::Input::InjectRelease(0);
        Frames(1);
    }
    EXPECT_EQ(grid.LevelText(), "");
}

TEST_F(EditorSceneTest, PasteClearsThenWritesAndInitOnlyOverwrites) {
    PasteIntoGrid("abcdeabcdeab");  // 12 characters: the 12th is the first of row 2
    EXPECT_EQ(Code("1_11"), "a");
    EXPECT_EQ(Code("2_1"), "b");
    EXPECT_EQ(Picture("2_1"), 5);

    // The 22nd character falls on row 2's missing column 11 and is skipped.
    PasteIntoGrid(std::string(21, '0') + "a" + "c");
    EXPECT_EQ(Code("2_10"), "0");
    EXPECT_EQ(Code("3_1"), "c");
    EXPECT_EQ(Code("1_11"), "0");  // the earlier paste was cleared

    // A paste clears what it does not write; Init writes over the first cells only.
    PasteIntoGrid("aaaaa");
    PasteIntoGrid("dd");
    EXPECT_EQ(CopyFromGrid(), "dd");
    PasteIntoGrid("aaaaa");
    Grid().Init("dd");
    EXPECT_EQ(CopyFromGrid(), "ddaaa");
    EXPECT_EQ(GridMessage(), "");
}

TEST_F(EditorSceneTest, ACopyAfterAPasteGivesBackEveryShippedLevel) {
    std::ifstream file(std::string(ZEPH_SOURCE_DIR) + "/assets/CSVRoot/CSVLevel.csv", std::ios::binary);
    const std::string csv((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(csv.empty());
    CsvTable table("CSVLevel", csv);
    ASSERT_GT(table.RowCount(), 170);
    int checked = 0;
    for (int row = 1; row < table.RowCount(); ++row) {
        const std::string& map = table.GetCell(row, "map");
        if (map.empty() || !std::isdigit(static_cast<unsigned char>(table.GetCell(row, "level")[0])))
            continue;
        engine::Clipboard::SetText(map);
        Grid().ClickPasteBtn();
        Grid().ClickCopyBtn();
        ASSERT_EQ(engine::Clipboard::GetText(), CopyOf(map)) << "row " << row;
        ++checked;
    }
    EXPECT_GT(checked, 170);
}

TEST_F(EditorSceneTest, ARefusedPasteSaysWhyAndLeavesTheGridAsItIs) {
    PasteIntoGrid("abcz");
    const std::string before = CopyFromGrid();
    ASSERT_EQ(before, "abcz");
    struct Case {
        std::string clipboard;
        std::string message;
    };
    const Case cases[] = {
        {"", "Nothing pasted: the clipboard holds no text"},
        {"\r\n", "Nothing pasted: the clipboard holds no text"},
        {"Call me back at 5", "Nothing pasted: not a level string (a space at character 5)"},
        {std::string(600, 'a'), "Nothing pasted: the text has 600 characters, the grid holds 550"},
        {"abc\xE2\x80\x8B", "Nothing pasted: not a level string (the non-ASCII byte 0xE2 at character 4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        engine::log::Capture capture;
        PasteIntoGrid(c.clipboard);
        EXPECT_EQ(GridMessage(), c.message);
        EXPECT_TRUE(capture.HasPart(c.message));
        EXPECT_EQ(CopyFromGrid(), before);
    }
    // Characters outside the palette are kept and copied back, with one warning.
    engine::log::Capture capture;
    PasteIntoGrid("\n  a#b?  \n");
    EXPECT_EQ(GridMessage(), "Pasted with 2 characters outside the palette, the first '#' at character 2");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(Code("1_2"), "#");
    EXPECT_EQ(Picture("1_2"), 0);
    EXPECT_EQ(CopyFromGrid(), "a#b?");
}

TEST_F(EditorSceneTest, TwoQuickScrollPressesScrollOnceWithinTheLimits) {
    engine::Transform* grid = Grid().boadGrid.Get();
    const float start = grid->LocalPosition().y;
    Click(std::string(kGridBar) + "DownBtn");
    Click(std::string(kGridBar) + "DownBtn");
    EXPECT_TRUE(Grid().isMoving);
    Frames(40);
    EXPECT_FALSE(Grid().isMoving);
    EXPECT_FLOAT_EQ(grid->LocalPosition().y, start - 500);
    // At -2000 the grid is below -1580: down does nothing more.
    ASSERT_FLOAT_EQ(start - 500, -2000);
    Grid().ClickMoveBtn(true);
    EXPECT_FALSE(Grid().isMoving);
    // Up steps of 500 while below 850: -1500, ..., 1000, then no more.
    int steps = 0;
    for (int i = 0; i < 10; ++i) {
        Grid().ClickMoveBtn(false);
        if (!Grid().isMoving) break;
        ++steps;
        Frames(31);
    }
    EXPECT_EQ(steps, 6);
    EXPECT_FLOAT_EQ(grid->LocalPosition().y, 1000);
    // The default ease is out: ahead of a linear move early on.
    Grid().ClickMoveBtn(true);
    Frames(8);
    EXPECT_LT(grid->LocalPosition().y, 1000 - 500 * 8.0f / 30.0f - 50);
}

TEST_F(EditorSceneTest, BackShowsTheEntryPanelAndTheGridKeepsItsCells) {
    PasteIntoGrid("abc");
    Click(std::string(kGridBar) + "BackBtn");
    EXPECT_TRUE(Entry().gameObject()->ActiveSelf());
    EXPECT_FALSE(Grid().gameObject()->ActiveSelf());
    OpenGrid();  // with an empty field: the grid as it was
    EXPECT_EQ(CopyFromGrid(), "abc");
}

// ---- the entry panel

class EntryPanelTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        LoadEditor();
    }
    static constexpr const char* kEntry = "EditorCanvas/UIlevel/";
};

TEST_F(EntryPanelTest, TheFieldOpensInTheGridWithoutClearingIt) {
    EXPECT_TRUE(Entry().gameObject()->ActiveSelf());
    EXPECT_FALSE(Grid().gameObject()->ActiveSelf());
    engine::Clipboard::SetText(" abcdeabcdeab\n");
    Click(std::string(kEntry) + "PasteBtn");
    EXPECT_EQ(Field().text(), "abcdeabcdeab");
    // The grid is shown and filled in one frame, before its own start.
    OpenGrid();
    EXPECT_FALSE(Entry().gameObject()->ActiveSelf());
    EXPECT_EQ(Code("2_1"), "b");
    EXPECT_EQ(Grid().LevelText(), "abcdeabcdeab");
}

TEST_F(EntryPanelTest, RefusedTextsLeaveTheFieldAndOpenNothing) {
    Field().SetText("aabb");
    engine::Clipboard::SetText("Lunch at one?");
    Click(std::string(kEntry) + "PasteBtn");
    EXPECT_EQ(Field().text(), "aabb");
    EXPECT_EQ(EntryMessage(), "Nothing pasted: not a level string (a space at character 6)");
    engine::Clipboard::SetText(std::string(881, 'a'));
    Click(std::string(kEntry) + "PasteBtn");
    EXPECT_EQ(EntryMessage(), "Nothing pasted: the text has 881 characters, the board holds 880");
    EXPECT_EQ(Field().text(), "aabb");

    // Longer than the grid: the editor does not open.
    Field().SetText(std::string(551, 'a'));
    OpenGrid();
    EXPECT_TRUE(Entry().gameObject()->ActiveSelf());
    EXPECT_FALSE(Grid().gameObject()->ActiveSelf());
    EXPECT_EQ(EntryMessage(), "Not opened: the level has 551 characters, the grid holds 550");

    // Longer than the board: nothing starts.
    Field().SetText(std::string(881, 'a'));
    Click(std::string(kEntry) + "TryPlayBtn");
    EXPECT_EQ(EntryMessage(), "Not started: the level has 881 characters, the board holds 880");
    EXPECT_FALSE(UIlevel::TryPlayFlag);
    EXPECT_EQ(UIlevel::LastEditBoard, "");
    Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "Editor");
}

TEST_F(EntryPanelTest, TryPlayWithAnEmptyFieldDoesNothing) {
    UIlevel::LoadSceneName = "Editor";
    Click(std::string(kEntry) + "TryPlayBtn");
    Frames(2);
    EXPECT_FALSE(UIlevel::TryPlayFlag);
    EXPECT_EQ(UIlevel::LastEditBoard, "");
    EXPECT_EQ(UIlevel::LoadSceneName, "Editor");
    EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "Editor");
}

}  // namespace
}  // namespace zeph
