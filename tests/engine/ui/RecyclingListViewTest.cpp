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

}  // namespace
}  // namespace zeph::engine::testing
