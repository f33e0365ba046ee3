/*
 * Drives a pager, a display list and a folding drop list through set-up, drags and clicks, and
 * checks where they settle. MakePager returns a pager that builds its pages only when InitPage is
 * called, and its page reports collect in `changes`. Drags are imitated by placing the scroll
 * position before each drag handler, after which frames run until the settle is over. The display
 * list needs no frames, while the drop list is clicked both during and after its movement.
 */
#include "QelUI/UIDisplayList.h"
#include "QelUI/UIDropList.h"
#include "QelUI/UIPageView.h"
#include "QelUiTest.h"
#include "engine/ui/widgets/ScrollRect.h"

#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;

class UIPageViewTest : public QelUiTest {
  protected:
    // The view stays inactive until the pager's fields are set, so activation finds them complete.
    // With manualInit the test chooses the moment and the first page.
    UIPageView* MakePager(int pages) {
        GameObject* canvas = MakeCanvas();
        GameObject* view = MakeImage("view", canvas->transform(), 540, 960, 600, 400)->gameObject();
        engine::RectTransform* content = MakeRect("content", view->transform(), 0, 200, 600, 400);
        content->SetPivot({0, 0.5f});
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        // Without inertia nothing but the pager moves the content after a drag, so the settled
        // position is the pager's own.
        scroll->inertia = false;
        GameObject* cell = MakeImage("cell", canvas->transform(), 0, 0, 500, 300)->gameObject();
        cell->SetActive(false);
        view->SetActive(false);
        auto* pager = view->AddComponent<UIPageView>();
        pager->content = content;
        pager->cellTemplate = cell;
        pager->cellTemplateFillCount = pages;
        pager->manualInit = true;
        pager->OnPageChanged = [this](int p) { changes.push_back(p); };
        view->SetActive(true);
        return pager;
    }
    std::vector<int> changes;
};

TEST_F(UIPageViewTest, InitBuildsThePagesAndShowsThePageAtOnce) {
    UIPageView* pager = MakePager(5);
    pager->InitPage(2, 0);
    Frames(1);  // the page change is a routine that waits for the end of the set-up
    EXPECT_EQ(pager->content->transform()->ChildCount(), 5);
    // Five pages leave four gaps, so the positions are 1/4 apart. Each page is as wide as the view
    // (600), not the cell (500): 5 * 600 = 3000, and the second page is centred at 1.5 * 600 =
    // 900.
    EXPECT_EQ(pager->posList, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_FLOAT_EQ(pager->content->rect().width, 3000);
    EXPECT_NEAR(pager->rect->horizontalNormalizedPosition(), 0.5f, 1e-4);
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_NEAR(pager->content->transform()->GetChild(1)->LocalPosition().x, 900, 1e-3);
}

TEST_F(UIPageViewTest, DragEndsSettleByNearestPageAndFlick) {
    struct Case {
        float from, to;
        int page;
    };
    // Three pages at 0, 0.5 and 1; the span is 1/3.
    for (const Case& c :
         std::vector<Case>{{0, 0.1f, 1}, {0, 0.04f, 0}, {0, 0.3f, 1}, {1, 1.05f, 2}, {0.5f, 0.4f, 0}}) {
        UIPageView* pager = MakePager(3);
        pager->InitPage(0, 0);
        Frames(1);
        engine::PointerEventData data;
        // The start is placed before OnBeginDrag because the result depends on both ends of the
        // drag, not on the final position alone.
        pager->rect->SetHorizontalNormalizedPosition(c.from);
        pager->OnBeginDrag(data);
        pager->rect->SetHorizontalNormalizedPosition(c.to);
        pager->OnEndDrag(data);
        Frames(20);  // a settle takes 0.25 s
        // From 0 to 0.1 the nearest page is still 0, but the flick carries on to page 1; 0.04 is
        // too short and falls back. 0.3 is already nearest to page 1 and goes no further. Past the
        // end, 1.05 stays on page 2, and 0.5 to 0.4 flicks back to page 0.
        EXPECT_EQ(pager->page(), c.page) << c.from << " -> " << c.to;
        EXPECT_NEAR(pager->rect->horizontalNormalizedPosition(),
                    pager->posList[static_cast<std::size_t>(c.page)], 1e-3)
            << c.from << " -> " << c.to;
        engine::PlayerLoop::Shutdown();
        engine::UI::SetScreenSize(static_cast<int>(kScreenW), static_cast<int>(kScreenH));
    }
}

TEST_F(UIPageViewTest, PageRequestsWaitForInit) {
    UIPageView* pager = MakePager(3);
    pager->PageTo(2);
    Frames(2);
    EXPECT_TRUE(changes.empty());
    pager->InitPage(0, 0);
    Frames(1);
    pager->PageTo(2);
    Frames(30);
    // Only the newest report is compared, so whatever InitPage reported does not matter.
    EXPECT_EQ(changes.back(), 2);
    EXPECT_EQ(pager->page(), 2);
    EXPECT_NEAR(pager->rect->horizontalNormalizedPosition(), 1, 1e-3);
}

TEST_F(UIPageViewTest, DisplayListShowsByNameAndPosition) {
    GameObject* box = GameObject::Create("box");
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n, box);
    auto* list = box->AddComponent<UIDisplayList>();
    list->SetDisplay(std::vector<std::string>{"c", "a"});
    EXPECT_EQ(list->GetDisplayObjects().size(), 2u);
    // The first displayed object is taken in sibling order, so "a" comes before "c" although it
    // was requested second.
    EXPECT_EQ(list->GetDisplayFirst()->Name(), "a");
    list->SetDisplay(1);
    EXPECT_EQ(list->GetDisplayFirst()->Name(), "b");
    // The explicit vector type selects the overload for positions; an empty one hides the
    // children, and the first displayed is then null.
    list->SetDisplay(std::vector<int>{});
    EXPECT_EQ(list->GetDisplayFirst(), nullptr);
}

TEST_F(UIPageViewTest, DropListIgnoresClicksWhileFolding) {
    GameObject* canvas = MakeCanvas();
    engine::RectTransform* area = MakeRect("area", canvas->transform(), 540, 960, 400, 600);
    GameObject* go = GameObject::Create("drop", canvas);
    go->SetActive(false);
    auto* drop = go->AddComponent<UIDropList>();
    drop->contentArea = area;
    go->SetActive(true);
    // Activation folds the area to 128; the 600 it was built with is the unfolded height reached
    // later.
    EXPECT_FLOAT_EQ(area->rect().height, 128);
    std::vector<bool> heard;
    drop->onChangeDisplay.AddListener([&](bool shown) { heard.push_back(shown); });
    drop->OnClick();
    Frames(6);
    drop->OnClick();  // ignored: still moving
    Frames(30);
    EXPECT_TRUE(drop->isShow());
    EXPECT_FLOAT_EQ(area->rect().height, 600);
    drop->OnClick();
    Frames(30);
    EXPECT_FALSE(drop->isShow());
    // Two effective clicks give two events, and the ignored one adds none. Unfolding is heard as
    // false and folding as true.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace zeph::testing
