#include "UiTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/widgets/RecyclingListView.h"
#include "engine/ui/widgets/ScrollRect.h"

#include <set>

namespace zeph::engine::testing {
namespace {

// A 400 x 500 viewport over a list of 100-tall rows with 10 between them: 5 rows fit (4.5 plus a part).
class RecyclingListTest : public UiTest {
  protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    RecyclingListView* list = nullptr;
    int made = 0;
    std::vector<int> bound;  // every index bound, in order

    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        Image* view = MakeImage("view", canvas->transform(), 0, 0, 400, 500);
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->inertia = false;
        content = EnsureRectTransform(GameObject::Create("content", view->gameObject()));
        scroll->content = content;
        list = view->gameObject()->AddComponent<RecyclingListView>();
        list->cellSize = 100;
        list->spacing = 10;
    }

    void Build(int count) {
        list->Build(
            count,
            [this](Transform* parent) {
                ++made;
                GameObject* cell = GameObject::Create("cell", parent);
                EnsureRectTransform(cell);
                cell->AddComponent<Image>();
                return cell;
            },
            [this](GameObject* cell, int index) {
                cell->SetName("cell " + std::to_string(index));
                bound.push_back(index);
            });
    }

    int ActiveCells() const {
        int n = 0;
        for (int i = 0; i < content->transform()->ChildCount(); ++i)
            n += content->transform()->GetChild(i)->gameObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(RecyclingListTest, OnlyVisibleCellsExistWhileScrollingThroughAThousandItems) {
    Build(1000);
    StepFrame();
    EXPECT_EQ(list->FirstVisible(), 0);
    EXPECT_EQ(list->LastVisible(), 4);
    const int initial = list->CellCount();
    EXPECT_EQ(initial, 5);
    EXPECT_NEAR(content->rect().height, 1000 * 100 + 999 * 10, 1e-2f);

    std::set<const GameObject*> objects;
    for (int i = 0; i < content->transform()->ChildCount(); ++i)
        objects.insert(content->transform()->GetChild(i)->gameObject());

    // Scroll the whole list in steps that are not a multiple of the row stride.
    for (float y = 0; y <= 1000 * 110 - 10 - 500; y += 37.0f) {
        content->SetAnchoredPosition({0, y});
        StepFrame();
        ASSERT_LE(list->CellCount(), 6) << "at " << y;  // what fits, plus one
        ASSERT_EQ(ActiveCells(), list->LastVisible() - list->FirstVisible() + 1) << "at " << y;
        // Each visible item is shown by exactly one cell, placed where its row is.
        for (int i = list->FirstVisible(); i <= list->LastVisible(); ++i) {
            GameObject* cell = list->CellFor(i);
            ASSERT_NE(cell, nullptr) << "item " << i << " at " << y;
            ASSERT_EQ(cell->Name(), "cell " + std::to_string(i));
            const UiRect b = cell->GetComponent<RectTransform>()->WorldBounds();
            ASSERT_NEAR(b.yMax(), 500 - (110.0f * static_cast<float>(i) - y), 1e-2f);
        }
    }
    EXPECT_EQ(list->LastVisible(), 999);
    EXPECT_LE(made, 6);
    // Cells were moved, not made: the objects that exist now include the first ones.
    int reused = 0;
    for (int i = 0; i < content->transform()->ChildCount(); ++i)
        reused += objects.count(content->transform()->GetChild(i)->gameObject()) > 0 ? 1 : 0;
    EXPECT_GE(reused, initial);
    EXPECT_GT(bound.size(), 990u);
}

TEST_F(RecyclingListTest, ScrollToIndexAndRefreshInPlace) {
    Build(1000);
    StepFrame();
    list->ScrollToIndex(500);
    EXPECT_NEAR(content->anchoredPosition().y, 500 * 110.0f, 1e-2f);
    EXPECT_EQ(list->FirstVisible(), 500);
    ASSERT_NE(list->CellFor(500), nullptr);

    // Past the end it stops with the last row at the bottom of the view.
    list->ScrollToIndex(5000);
    EXPECT_NEAR(content->anchoredPosition().y, 1000 * 110.0f - 10 - 500, 1e-2f);
    EXPECT_EQ(list->LastVisible(), 999);

    const int madeBefore = made;
    bound.clear();
    list->Refresh();
    EXPECT_EQ(made, madeBefore);
    EXPECT_EQ(static_cast<int>(bound.size()), list->LastVisible() - list->FirstVisible() + 1);

    // A shorter list keeps its cells and shows what is left.
    list->SetCount(3);
    StepFrame();
    EXPECT_EQ(list->FirstVisible(), 0);
    EXPECT_EQ(list->LastVisible(), 2);
    EXPECT_EQ(ActiveCells(), 3);
    EXPECT_EQ(made, madeBefore);
}

TEST_F(RecyclingListTest, EmptyListAndMissingFactoryAreHarmless) {
    Build(0);
    StepFrame();
    EXPECT_EQ(list->CellCount(), 0);
    zeph::engine::log::Capture capture;
    list->Build(10, nullptr, nullptr);
    StepFrame();
    EXPECT_EQ(list->CellCount(), 0);
    EXPECT_TRUE(capture.HasPart("no cell factory"));
}

// Items from two named templates: "head" for item 0, "row" for the rest (told apart by a child).
class TemplateListTest : public RecyclingListTest {
  protected:
    std::vector<int> asked;  // every index the factory was asked for, in order

    void SetUp() override {
        RecyclingListTest::SetUp();
        for (const char* name : {"head", "row"}) {
            GameObject* t = GameObject::Create(name, list->gameObject());
            EnsureRectTransform(t);
            GameObject::Create(std::string("mark ") + name, t);
            list->itemTemplates.emplace_back(t);
        }
    }
    void BuildFromTemplates(int count) {
        list->Build(count, [this](RecyclingListView& l, int index) {
            asked.push_back(index);
            GameObject* item = l.NewItem(index == 0 ? "head" : "row");
            if (item != nullptr) item->transform()->GetChild(0)->gameObject()->SetTag(std::to_string(index));
            return item;
        });
    }
    static std::string TemplateOf(const GameObject* item) {
        return item->transform()->GetChild(0)->gameObject()->Name().substr(5);
    }
};

TEST_F(TemplateListTest, ItemsComeFromTheirOwnTemplateAndWaitForIt) {
    BuildFromTemplates(1000);
    StepFrame();
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3, 4}));
    for (const Handle<GameObject>& t : list->itemTemplates) EXPECT_FALSE(t->ActiveSelf());

    // Down the whole list and back to the top: the head item leaves and comes back as itself.
    std::vector<float> stops;
    for (float y = 0; y <= 1000 * 110 - 10 - 500; y += 37.0f) stops.push_back(y);
    for (float y = 1000 * 110 - 510; y >= 0; y -= 53.0f) stops.push_back(y);
    stops.push_back(0);
    for (const float y : stops) {
        asked.clear();
        content->SetAnchoredPosition({0, y});
        StepFrame();
        for (int i = list->FirstVisible(); i <= list->LastVisible(); ++i) {
            GameObject* item = list->CellFor(i);
            ASSERT_NE(item, nullptr) << "item " << i << " at " << y;
            ASSERT_EQ(TemplateOf(item), i == 0 ? "head" : "row") << "item " << i;
            ASSERT_EQ(list->TemplateOf(item), TemplateOf(item));
            ASSERT_EQ(item->transform()->GetChild(0)->gameObject()->Tag(), std::to_string(i));
            ASSERT_NEAR(item->GetComponent<RectTransform>()->WorldBounds().yMax(),
                        500 - (110.0f * static_cast<float>(i) - y), 1e-2f);
        }
        // Only items that came into view were asked for.
        for (const int i : asked) ASSERT_TRUE(i >= list->FirstVisible() && i <= list->LastVisible()) << i;
    }
    EXPECT_EQ(TemplateOf(list->CellFor(0)), "head");
    // One head item, and rows for what fits plus one.
    int heads = 0;
    for (int i = 0; i < content->transform()->ChildCount(); ++i)
        heads += TemplateOf(content->transform()->GetChild(i)->gameObject()) == "head" ? 1 : 0;
    EXPECT_EQ(heads, 1);
    EXPECT_LE(list->CellCount(), 7);
}

TEST_F(TemplateListTest, AnUnknownTemplateShowsNothingAndSaysSo) {
    log::Capture capture;
    list->Build(10, [](RecyclingListView& l, int) { return l.NewItem("missing"); });
    StepFrame();
    EXPECT_EQ(list->CellCount(), 0);
    EXPECT_TRUE(capture.HasPart("no item template 'missing'"));
}

TEST_F(TemplateListTest, MoveToAnItemWithAnOffsetStaysWithinTheList) {
    struct Case {
        bool bottomToTop;
        int index;
        float offset;
        float scrolled;  // distance from the list's start
    };
    const float end = 1000 * 110.0f - 10 - 500;
    const Case cases[] = {
        {false, 500, 0, 500 * 110.0f},
        {false, 500, 200, 500 * 110.0f - 200},
        {false, 0, 600, 0},
        {false, 999, 0, end},
        {true, 500, 200, 500 * 110.0f - 200},
        {true, 2, 600, 0},
        {true, 998, 100, end},
        {true, 5000, 0, end},
    };
    for (const Case& c : cases) {
        list->bottomToTop = c.bottomToTop;
        BuildFromTemplates(1000);
        list->MoveToIndex(c.index, c.offset);
        StepFrame();
        const float y = content->anchoredPosition().y;
        EXPECT_NEAR(c.bottomToTop ? -y : y, c.scrolled, 1e-2f) << c.index << " " << c.offset;
        if (c.index >= 1000 || c.scrolled == 0 || c.scrolled == end) continue;
        // The item's leading edge sits `offset` into the view: below the top, or above the bottom.
        const UiRect b = list->CellFor(c.index)->GetComponent<RectTransform>()->WorldBounds();
        if (c.bottomToTop)
            EXPECT_NEAR(b.yMin(), c.offset, 1e-2f);
        else
            EXPECT_NEAR(b.yMax(), 500 - c.offset, 1e-2f);
    }
    // Bottom to top, item 0 sits on the bottom edge at the start.
    list->bottomToTop = true;
    BuildFromTemplates(1000);
    list->MoveToIndex(0, 0);
    StepFrame();
    EXPECT_NEAR(list->CellFor(0)->GetComponent<RectTransform>()->WorldBounds().yMin(), 0, 1e-2f);
    EXPECT_EQ(TemplateOf(list->CellFor(0)), "head");
}

}  // namespace
}  // namespace zeph::engine::testing
