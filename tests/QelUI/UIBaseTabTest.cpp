/*
 * Tests a tab strip, a button group and three layouts by building small object trees, driving them
 * with clicks or direct calls, and comparing what comes out. The tab tests share one fixture,
 * whose strip writes its callbacks into two fields that the checks read back; the other tests
 * build their own objects and look at active flags, positions or captured log text. Order matters
 * in the setup: where a component acts on activation, it is added to an inactive object,
 * configured, and only then switched on.
 */
#include "QelUI/UIBaseTab.h"
#include "QelUI/UIButtonGroup.h"
#include "QelUI/UICircleLayout.h"
#include "QelUI/UIGridPattern.h"
#include "QelUI/UIGroupTab.h"
#include "QelUI/UILayoutFill.h"
#include "QelUiTest.h"
#include "engine/ui/widgets/Button.h"

#include <cmath>
#include <string>
#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;
using engine::Vec2;

class UIBaseTabTest : public QelUiTest {
  protected:
    // Builds a strip 900 wide centred at x 540, so its left edge is at 90, with tabs 280 wide
    // every 300 units. On return the strip is initialised and its first tab selected.
    UIGroupTab* MakeStrip(int tabs) {
        GameObject* canvas = MakeCanvas();
        GameObject* strip = MakeRect("strip", canvas->transform(), 540, 200, 900, 100)->gameObject();
        for (int i = 0; i < tabs; ++i)
            MakeImage("tab" + std::to_string(i), strip->transform(), 150.0f + 300 * i, 50, 280, 90);
        // Kept inactive while the component is added, so that both callbacks are in place before
        // Init runs and the initial selection reaches onRefreshCell.
        strip->SetActive(false);
        auto* tab = strip->AddComponent<UIGroupTab>();
        tab->onTabChange.AddListener([this](int i) { changes.push_back(i); });
        tab->onRefreshCell = [this](GameObject* cell, bool on) {
            // Cells being switched off are ignored, so the name left here is that of the last cell
            // switched on.
            if (on) selected = cell->Name();
        };
        strip->SetActive(true);
        Frames(1);  // start step: Init
        return tab;
    }
    // Screen point of tab i of a strip made by MakeStrip.
    static Vec2 TabAt(int i) { return {90.0f + 150 + 300 * i, 200}; }
    // Indexes reported by onTabChange, in order. The initial selection adds nothing, so a test
    // starts with this empty.
    std::vector<int> changes;
    std::string selected;
};

TEST_F(UIBaseTabTest, ClicksSelectOtherTabsOnly) {
    UIGroupTab* tab = MakeStrip(3);
    EXPECT_EQ(selected, "tab0");
    Click(TabAt(1));
    // The second click lands on the tab already selected and must not be reported again.
    Click(TabAt(1));
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_EQ(selected, "tab1");
    // ForceToggle skips that check: tab 1 is reported a second time although it is still the
    // current one.
    tab->ForceToggle(1);
    EXPECT_EQ(changes, (std::vector<int>{1, 1}));
}

// SetInteractable reaches every button of the strip, those on inactive objects below it too: a locked
// strip takes no click, and unlocked it takes them again.
TEST_F(UIBaseTabTest, SetInteractableLocksEveryButtonBelowTheStrip) {
    UIGroupTab* tab = MakeStrip(3);
    // Placed under the third tab, so a search that stopped at the strip's direct children would
    // miss this button.
    GameObject* hidden = GameObject::Create("hidden", tab->transform()->GetChild(2));
    auto* hiddenButton = hidden->AddComponent<engine::Button>();
    hidden->SetActive(false);
    tab->SetInteractable(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(
            tab->transform()->GetChild(i)->gameObject()->GetComponent<engine::Button>()->IsInteractable());
    EXPECT_FALSE(hiddenButton->IsInteractable());
    Click(TabAt(1));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(selected, "tab0");
    tab->SetInteractable(true);
    EXPECT_TRUE(hiddenButton->IsInteractable());
    Click(TabAt(1));
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_EQ(selected, "tab1");
}

TEST_F(UIBaseTabTest, NextBackAndToggleClampAtTheEnds) {
    UIGroupTab* tab = MakeStrip(3);
    // Writing curIndex moves the position without a report, so changes stays empty until a real
    // switch happens.
    tab->curIndex = 2;
    tab->NextTab();
    EXPECT_TRUE(changes.empty());
    tab->ToggleTab(7);
    EXPECT_TRUE(changes.empty());  // 7 clamps to the tab already selected
    // From tab 0 the same call is a real switch: 7 clamps to 2, the last of three tabs, and is
    // reported as 2.
    tab->curIndex = 0;
    tab->ToggleTab(7);
    EXPECT_EQ(changes, std::vector<int>{2});
    tab->BackTab();
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
}

TEST_F(UIBaseTabTest, InitTwiceBindsOnce) {
    UIGroupTab* tab = MakeStrip(3);
    // MakeStrip has already let Init run, so these are repeat calls; one click must still give one
    // report.
    tab->Init();
    tab->Init();
    Click(TabAt(2));
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(UIBaseTabTest, ButtonGroupReportsByNameOrPosition) {
    GameObject* canvas = MakeCanvas();
    GameObject* group = MakeRect("group", canvas->transform(), 540, 200, 900, 100)->gameObject();
    for (int i = 0; i < 3; ++i)
        MakeImage("b" + std::to_string(i), group->transform(), 150.0f + 300 * i, 50, 280, 90);
    auto* buttons = group->AddComponent<UIButtonGroup>();
    std::vector<int> indexes;
    std::vector<std::string> names;
    buttons->OnButtonDownIndex.AddListener([&](int i) { indexes.push_back(i); });
    buttons->OnButtonDown.AddListener([&](std::string n) { names.push_back(n); });
    Click(TabAt(2));
    // The mode is read at click time: the first click went to the index event only, this next one
    // goes to the name event only.
    buttons->mode = UIButtonGroup::Mode::Name;
    Click(TabAt(1));
    EXPECT_EQ(indexes, std::vector<int>{2});
    EXPECT_EQ(names, std::vector<std::string>{"b1"});
    // The last selection is kept in Name mode too, as both position and object.
    EXPECT_EQ(buttons->lastSelectIndex, 1);
    EXPECT_EQ(buttons->lastSelectObject->Name(), "b1");
}

TEST_F(UIBaseTabTest, LayoutFillAddsCopiesOrHidesTheRest) {
    struct Case {
        int children, maxCount;
        const char* active;
    };
    // Surplus children are hidden and missing ones are copied: 5 children with a maximum of 6 gain
    // one, 1 with a maximum of 3 gains two.
    for (const Case& c : std::vector<Case>{{5, 2, "11000"}, {5, 6, "111111"}, {1, 3, "111"}}) {
        GameObject* box = GameObject::Create("box");
        for (int i = 0; i < c.children; ++i) GameObject::Create("cell", box);
        box->SetActive(false);
        auto* fill = box->AddComponent<UILayoutFill>();
        // Must be set before activation, because the fill happens inside SetActive(true), with no
        // frame run in between.
        fill->maxCount = c.maxCount;
        box->SetActive(true);
        std::string active;
        for (int i = 0; i < box->transform()->ChildCount(); ++i) {
            active += box->transform()->GetChild(i)->gameObject()->ActiveSelf() ? '1' : '0';
            // Copies carry the template's name unchanged, with no suffix.
            EXPECT_EQ(box->transform()->GetChild(i)->gameObject()->Name(), "cell");
        }
        EXPECT_EQ(active, c.active) << c.children << " over " << c.maxCount;
        engine::DestroyImmediate(box);
    }
    GameObject* empty = GameObject::Create("empty");
    // Starts before the component is added, since on an active object the message is logged during
    // AddComponent itself.
    engine::log::Capture capture;
    empty->AddComponent<UILayoutFill>();
    EXPECT_TRUE(capture.HasPart("template object must be set"));
}

TEST_F(UIBaseTabTest, ForEachChildCountsActiveChildrenOnly) {
    GameObject* box = GameObject::Create("box");
    for (int i = 0; i < 3; ++i) GameObject::Create("c" + std::to_string(i), box);
    box->transform()->GetChild(1)->gameObject()->SetActive(false);
    box->SetActive(false);
    auto* fill = box->AddComponent<UILayoutFill>();
    // With filling off, activation leaves the children's active flags alone and c1 stays hidden.
    fill->fillOnCreate = false;
    box->SetActive(true);
    std::vector<std::string> seen;
    fill->ForEachChild(
        [&](int i, engine::Transform* t) { seen.push_back(std::to_string(i) + t->gameObject()->Name()); });
    // The index counts visited children, not sibling positions: c2 is third in the box but gets 1.
    EXPECT_EQ(seen, (std::vector<std::string>{"0c0", "1c2"}));
    // An empty callback is accepted; the check is simply that the call returns.
    fill->ForEachChild(nullptr);
}

TEST_F(UIBaseTabTest, GridPatternPlacesCellsAndHidesTheRest) {
    GameObject* grid = GameObject::Create("grid");
    for (int i = 0; i < 8; ++i) GameObject::Create("cell", grid);
    auto* pattern = grid->AddComponent<UIGridPattern>();
    pattern->LoadFromData("111,000,111", 0);
    // Cells are 70 apart around the middle of the 3 by 3 pattern: row 0, column 0 lands at (-70,
    // 70). The row of zeros takes up space but uses no child, so the fourth child goes to y -70.
    const std::vector<engine::Vec3> expected = {{-70, 70, 0},  {0, 70, 0},  {70, 70, 0},
                                                {-70, -70, 0}, {0, -70, 0}, {70, -70, 0}};
    for (int k = 0; k < 8; ++k) {
        engine::Transform* child = grid->transform()->GetChild(k);
        EXPECT_EQ(child->gameObject()->ActiveSelf(), k < 6);
        if (k < 6) {
            EXPECT_EQ(child->LocalPosition(), expected[static_cast<std::size_t>(k)]) << k;
        }
    }
    // More cells than children: the first child is copied.
    pattern->LoadFromData("1111,1111,1111", 0);
    // Three rows of four need 12 cells, so four copies join the 8 children.
    EXPECT_EQ(grid->transform()->ChildCount(), 12);
    engine::log::Capture capture;
    pattern->LoadFromData("", 0);
    EXPECT_TRUE(capture.HasPart("no cells"));
    // A load that reports no cells also hides what the previous load had shown.
    EXPECT_FALSE(grid->transform()->GetChild(0)->gameObject()->ActiveSelf());
}

TEST_F(UIBaseTabTest, GridPatternRowsAndRotation) {
    struct Case {
        const char* pattern;
        int angle;
        std::vector<std::vector<int>> rows;
    };
    // Rows run from top to bottom. A trailing comma adds no row, a leading one gives an empty row,
    // and a character that is not a digit reads as 0. At 90 the pattern turns clockwise, moving
    // the top left 1 to the top right; 45 leaves it unturned.
    for (const Case& c : std::vector<Case>{{"111,000,111", 0, {{1, 1, 1}, {0, 0, 0}, {1, 1, 1}}},
                                           {"12,", 0, {{1, 2}}},
                                           {",1", 0, {{}, {1}}},
                                           {"1x", 0, {{1, 0}}},
                                           {"10,00", 90, {{0, 1}, {0, 0}}},
                                           {"10,00", 45, {{1, 0}, {0, 0}}}}) {
        EXPECT_EQ(UIGridPattern::GetArrayData(c.pattern, c.angle), c.rows) << c.pattern << " at " << c.angle;
    }
    GameObject* empty = GameObject::Create("empty");
    auto* p = empty->AddComponent<UIGridPattern>();
    engine::log::Capture capture;
    // Two cells are asked for, but there is no first child to copy, so the load logs a message
    // instead.
    p->LoadFromData("11", 0);
    EXPECT_TRUE(capture.HasPart("no child"));
}

TEST_F(UIBaseTabTest, CircleLayoutGoesUpLeftDownRight) {
    GameObject* ring = GameObject::Create("ring");
    ring->transform()->SetPosition({10, 20, 0});
    for (int i = 0; i < 4; ++i) GameObject::Create("c", ring);
    auto* circle = ring->AddComponent<UICircleLayout>();
    circle->radius = 100;
    circle->ManualUpdateLayout();
    // Child i of n stands i/n of a turn counterclockwise from straight up, around the ring's own
    // position. With centre (10, 20) and radius 100, child 1 of 4 is at (10 - 100, 20).
    const std::vector<engine::Vec3> expected = {{10, 120, 0}, {-90, 20, 0}, {10, -80, 0}, {110, 20, 0}};
    for (int i = 0; i < 4; ++i) {
        const engine::Vec3 p = ring->transform()->GetChild(i)->Position();
        EXPECT_NEAR(p.x, expected[static_cast<std::size_t>(i)].x, 1e-3) << i;
        EXPECT_NEAR(p.y, expected[static_cast<std::size_t>(i)].y, 1e-3) << i;
    }
}

// The layout follows its children: one moved in or out, or reordered, is placed at once, with no
// manual update.
TEST_F(UIBaseTabTest, CircleLayoutRedoesItselfWhenItsChildrenChange) {
    GameObject* ring = GameObject::Create("ring");
    ring->transform()->SetPosition({10, 20, 0});
    auto* circle = ring->AddComponent<UICircleLayout>();
    // Set before any child arrives, so the automatic layouts below already use 100.
    circle->radius = 100;
    std::vector<GameObject*> kids;
    for (int i = 0; i < 4; ++i) {
        kids.push_back(GameObject::Create("c"));
        kids.back()->transform()->SetParent(ring->transform());
    }
    const auto at = [](GameObject* go) { return go->transform()->Position(); };
    // Four children: up, left, down, right.
    EXPECT_NEAR(at(kids[0]).y, 120, 1e-3);
    EXPECT_NEAR(at(kids[1]).x, -90, 1e-3);
    EXPECT_NEAR(at(kids[3]).x, 110, 1e-3);
    // One out: three children a third of a turn apart, the first still up.
    kids[3]->transform()->SetParent(nullptr);
    EXPECT_NEAR(at(kids[0]).y, 120, 1e-3);
    // 2.0943951 is 120 degrees in radians, which puts the second child near (-76.6, -30).
    EXPECT_NEAR(at(kids[1]).x, 10 - 100 * std::sin(2.0943951f), 1e-3);
    EXPECT_NEAR(at(kids[1]).y, 20 + 100 * std::cos(2.0943951f), 1e-3);
    // Reordered: the one now first goes up.
    kids[2]->transform()->SetAsFirstSibling();
    EXPECT_NEAR(at(kids[2]).x, 10, 1e-3);
    EXPECT_NEAR(at(kids[2]).y, 120, 1e-3);
}

}  // namespace
}  // namespace zeph::testing
