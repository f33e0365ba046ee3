#include "UiTestSupport.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace zeph::engine::testing {
namespace {

class LayoutTest : public UiTest {
  protected:
    // The group: a 600 x 400 rect with its bottom-left at screen (0, 0).
    RectTransform* group = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        group = MakeRect("group", canvas->transform(), 0, 0, 600, 400);
    }
    RectTransform* Child(float w, float h, float preferredW = -1, float preferredH = -1,
                         float flexibleW = -1) {
        RectTransform* rt = MakeRect("child", group->transform(), 0, 0, w, h);
        if (preferredW >= 0 || preferredH >= 0 || flexibleW >= 0) {
            auto* e = rt->gameObject()->AddComponent<LayoutElement>();
            e->preferredWidthValue = preferredW;
            e->preferredHeightValue = preferredH;
            e->flexibleWidthValue = flexibleW;
        }
        return rt;
    }
    // Screen bounds of each child, as x, y, w, h.
    std::vector<UiRect> Bounds(const std::vector<RectTransform*>& children) {
        UI::Refresh();
        std::vector<UiRect> out;
        for (RectTransform* c : children) out.push_back(c->WorldBounds());
        return out;
    }
};

void ExpectRects(const std::vector<UiRect>& got, const std::vector<UiRect>& want, const char* name) {
    ASSERT_EQ(got.size(), want.size()) << name;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3f) << name << " child " << i << " x";
        EXPECT_NEAR(got[i].y, want[i].y, 1e-3f) << name << " child " << i << " y";
        EXPECT_NEAR(got[i].width, want[i].width, 1e-3f) << name << " child " << i << " w";
        EXPECT_NEAR(got[i].height, want[i].height, 1e-3f) << name << " child " << i << " h";
    }
}

struct LineCase {
    const char* name;
    bool vertical;
    bool control;  // control child size, both axes
    bool expand;   // force expand, both axes
    ChildAlignment alignment;
    std::vector<UiRect> expected;
};

// Three children 100 x 50, 200 x 80 and 50 x 120 (as sizes, or as preferred sizes when controlled),
// padding left 10, right 20, top 30, bottom 40, spacing 5.
TEST_F(LayoutTest, HorizontalAndVerticalGroupsPlaceChildren) {
    const LineCase cases[] = {
        {"row, own sizes, upper left",
         false,
         false,
         false,
         ChildAlignment::UpperLeft,
         {{10, 400 - 30 - 50, 100, 50}, {115, 400 - 30 - 80, 200, 80}, {320, 400 - 30 - 120, 50, 120}}},
        {"row, own sizes, middle center",
         false,
         false,
         false,
         ChildAlignment::MiddleCenter,
         // 360 wide in a 570-wide inner area: 105 to each side; each child centred in 330 of height.
         {{115, 40 + 140, 100, 50}, {220, 40 + 125, 200, 80}, {425, 40 + 105, 50, 120}}},
        {"row, controlled, expanded",
         false,
         true,
         true,
         ChildAlignment::UpperLeft,
         // 210 of surplus shared three ways; heights fill the 330 of inner height.
         {{10, 40, 170, 330}, {185, 40, 270, 330}, {460, 40, 120, 330}}},
        {"column, own sizes, lower right",
         true,
         false,
         false,
         ChildAlignment::LowerRight,
         // 260 tall in 330: 70 left over above; each child right-aligned in 570 of width.
         {{480, 250, 100, 50}, {380, 165, 200, 80}, {530, 40, 50, 120}}},
        {"column, controlled, not expanded",
         true,
         true,
         false,
         ChildAlignment::UpperLeft,
         {{10, 400 - 30 - 50, 100, 50},
          {10, 400 - 30 - 50 - 5 - 80, 200, 80},
          {10, 400 - 30 - 50 - 5 - 80 - 5 - 120, 50, 120}}},
    };
    for (const LineCase& c : cases) {
        ResetAll();
        SetUp();
        HorizontalOrVerticalLayoutGroup* g;
        if (c.vertical)
            g = group->gameObject()->AddComponent<VerticalLayoutGroup>();
        else
            g = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
        g->padding = {10, 20, 30, 40};
        g->spacing = 5;
        g->childAlignment = c.alignment;
        g->childControlWidth = g->childControlHeight = c.control;
        g->childForceExpandWidth = g->childForceExpandHeight = c.expand;
        std::vector<RectTransform*> kids;
        if (c.control) {
            kids = {Child(1, 1, 100, 50), Child(1, 1, 200, 80), Child(1, 1, 50, 120)};
        } else {
            kids = {Child(100, 50), Child(200, 80), Child(50, 120)};
        }
        ExpectRects(Bounds(kids), c.expected, c.name);
    }
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    int children;
    std::vector<Vec2> expected;  // bottom-left corners
};

// Cells 100 x 50 with spacing 10 x 20 and padding 5 on every side, in the 600 x 400 group.
TEST_F(LayoutTest, GridPlacesChildrenInCells) {
    using G = GridLayoutGroup;
    const float top = 400 - 5 - 50;  // the first row's bottom
    const GridCase cases[] = {
        {"two columns",
         G::Constraint::FixedColumnCount,
         2,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         3,
         {{5, top}, {115, top}, {5, top - 70}}},
        {"flexible fits five across",
         G::Constraint::Flexible,
         0,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         6,
         {{5, top}, {115, top}, {225, top}, {335, top}, {445, top}, {5, top - 70}}},
        {"two rows, filled by column",
         G::Constraint::FixedRowCount,
         2,
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         3,
         {{5, top}, {5, top - 70}, {115, top}}},
        {"from the upper right",
         G::Constraint::FixedColumnCount,
         2,
         G::Corner::UpperRight,
         G::Axis::Horizontal,
         3,
         {{115, top}, {5, top}, {115, top - 70}}},
    };
    for (const GridCase& c : cases) {
        ResetAll();
        SetUp();
        auto* g = group->gameObject()->AddComponent<GridLayoutGroup>();
        g->cellSize = {100, 50};
        g->spacing = {10, 20};
        g->padding = {5, 5, 5, 5};
        g->constraint = c.constraint;
        g->constraintCount = c.count;
        g->startCorner = c.corner;
        g->startAxis = c.axis;
        std::vector<RectTransform*> kids;
        for (int i = 0; i < c.children; ++i) kids.push_back(Child(1, 1));
        std::vector<UiRect> want;
        for (Vec2 p : c.expected) want.push_back({p.x, p.y, 100, 50});
        ExpectRects(Bounds(kids), want, c.name);
    }
}

TEST_F(LayoutTest, SizeFitterWrapsAGroupOfFittedChildren) {
    auto* g = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    g->childControlWidth = g->childControlHeight = true;
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    g->padding = {10, 10, 10, 10};
    g->spacing = 4;
    auto* fitter = group->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Child(1, 1, 120, 30);
    Child(1, 1, 80, 40);
    RectTransform* ignored = Child(1, 1, 999, 999);
    ignored->gameObject()->GetComponent<LayoutElement>()->ignoreLayout = true;
    UI::Refresh();
    EXPECT_NEAR(group->rect().width, 140, 1e-3f);
    EXPECT_NEAR(group->rect().height, 10 + 30 + 4 + 40 + 10, 1e-3f);
    // A child that leaves (inactive) no longer counts.
    group->transform()->GetChild(1)->gameObject()->SetActive(false);
    UI::Refresh();
    EXPECT_NEAR(group->rect().height, 10 + 30 + 10, 1e-3f);
}

// A group that counts its layouts, to see when the refresh runs it.
class CountingGroup : public ComponentT<CountingGroup, VerticalLayoutGroup> {
  public:
    void SetLayout() override {
        ++layouts;
        VerticalLayoutGroup::SetLayout();
    }
    int layouts = 0;
};

// The loop lays a canvas out once the frame's changes are made, and not at all in a frame in which
// nothing the layout reads changed: not its settings, its children, their sizes nor their order.
TEST_F(LayoutTest, CanvasIsLaidOutOnlyWhenWhatItsLayoutReadsChanges) {
    auto* counting = group->gameObject()->AddComponent<CountingGroup>();
    counting->childControlWidth = false;
    counting->childForceExpandHeight = false;
    RectTransform* a = Child(100, 50, -1, 50);
    RectTransform* b = Child(100, 50, -1, 70);
    auto layoutsAfter = [&](auto change) {
        const int before = counting->layouts;
        change();
        StepFrame();
        return counting->layouts - before;
    };
    StepFrames(2);
    EXPECT_EQ(layoutsAfter([] {}), 0);
    EXPECT_NEAR(b->WorldBounds().y, 400 - 50 - 70, 1e-3f);

    const struct {
        const char* name;
        std::function<void()> change;
        float bottomOfB;  // where b ends up
    } cases[] = {
        {"a public setting", [&] { counting->spacing = 10; }, 400 - 50 - 10 - 70},
        {"a child's preferred size",
         [&] { a->gameObject()->GetComponent<LayoutElement>()->preferredHeightValue = 20; },
         400 - 20 - 10 - 70},
        {"the children's order", [&] { b->transform()->SetSiblingIndex(0); }, 400 - 70},
        {"a child gone", [&] { a->gameObject()->SetActive(false); }, 400 - 70},
        {"a child's rect set by hand",
         [&] {
             b->SetAnchoredPosition({0, 0});
         },
         400 - 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layoutsAfter(c.change), 1);
        EXPECT_NEAR(b->WorldBounds().y, c.bottomOfB, 1e-3f);
        EXPECT_EQ(layoutsAfter([] {}), 0);
    }
}

// A raycast lays out what changed since the frame's refresh, so a press between frames hits the new place.
TEST_F(LayoutTest, RaycastSeesChangesMadeSinceTheLastFrame) {
    group->gameObject()->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
    RectTransform* a = Child(600, 100, -1, 100);
    RectTransform* b = Child(600, 100, -1, 100);
    b->gameObject()->AddComponent<Image>();
    StepFrame();
    EXPECT_EQ(EventSystem::RaycastTop({300, 250}), b->gameObject());
    a->gameObject()->GetComponent<LayoutElement>()->preferredHeightValue = 250;
    EXPECT_EQ(EventSystem::RaycastTop({300, 250}), nullptr);
    EXPECT_EQ(EventSystem::RaycastTop({300, 100}), b->gameObject());
}

}  // namespace
}  // namespace zeph::engine::testing
