/*
 * Drives a vertical ScrollRect with simulated presses, moves and releases, and checks where its
 * content ends up. The fixture builds the view and a taller content and steps one frame before
 * each test. From there the tests read anchoredPosition().y, which is 0 at the top and grows to
 * 1600 at the bottom (2000 of content less 400 of view).
 */
#include "UiTestSupport.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"

#include <cmath>

namespace zeph::engine::testing {
namespace {

// A 400 x 400 viewport at screen (100, 100) holding a 400 x 2000 column whose top is at the view's top.
class ScrollRectTest : public UiTest {
  protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vec2> changes;

    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        Image* view = MakeImage("view", canvas->transform(), 100, 100, 400, 400);
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        GameObject* contentGo = GameObject::Create("content", view->gameObject());
        content = EnsureRectTransform(contentGo);
        content->SetPivot({0.5f, 1});
        // Both anchors lie on the view's top edge and span its width, so the 400 width comes from
        // the view and only the 2000 height is given. With the pivot at the top, y 0 means the
        // tops line up.
        content->Set({0, 1}, {1, 1}, {0, 0}, {0, 2000});
        scroll->content = content;
        scroll->onValueChanged.AddListener([this](Vec2 p) { changes.push_back(p); });
        StepFrame();
    }
};

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointer) {
    Press({300, 200});
    MoveTo({300, 230});  // past the threshold: the drag starts here
    MoveTo({300, 330});
    // Only travel after the drag has started counts: 330 - 230 = 100, without the 30 that passed
    // the threshold.
    EXPECT_NEAR(content->anchoredPosition().y, 100, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f);
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_FALSE(changes.empty());
    // Moving sideways does nothing to a vertical-only view.
    MoveTo({380, 330});
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAfterReleaseAndDecays) {
    Press({300, 150});
    for (int i = 1; i <= 6; ++i) MoveTo({300, 150.0f + 40.0f * static_cast<float>(i)});
    const float released = content->anchoredPosition().y;
    Release();
    const float speed0 = scroll->velocity().y;
    ASSERT_GT(speed0, 100.0f);
    StepFrames(10);
    const float speed1 = scroll->velocity().y;
    EXPECT_GT(content->anchoredPosition().y, released);
    EXPECT_LT(speed1, speed0);
    EXPECT_GT(speed1, 0.0f);
    // Per second the speed keeps decelerationRate of itself.
    EXPECT_NEAR(speed1 / speed0, std::pow(0.135f, 10.0f / 60.0f), 0.02f);
    StepFrames(600);
    // Pure decay would still leave a tiny speed after 600 frames, so an exact zero needs the
    // velocity to be cut off. The content must then stand perfectly still.
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    const float rest = content->anchoredPosition().y;
    StepFrames(5);
    EXPECT_EQ(content->anchoredPosition().y, rest);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackPastTheEdgeAndClampedStops) {
    // Dragged down from the top: the content may follow, but less than the pointer.
    Press({300, 380});
    MoveTo({300, 350});
    MoveTo({300, 230});
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    // The pointer went 150 down from the press, 120 of it after the drag started.
    EXPECT_GT(pulled, -150.0f);
    Release();
    StepFrames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    Press({300, 380});
    MoveTo({300, 350});
    MoveTo({300, 230});
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
    Release();
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    // The range is 1600 and position 1 is the top, so y is (1 - position) * 1600: 0 gives 1600 and
    // 0.25 gives 1200.
    EXPECT_NEAR(content->anchoredPosition().y, 1600.0f, 1e-2f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition().y, 1200.0f, 1e-2f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, DragStartedOnAButtonInsideScrollsAndDoesNotClick) {
    // The content's bottom starts at screen y 500 - 2000 = -1500, so the button spans y 200 to 400
    // and the press at 350 lands on it.
    Image* img = MakeImage("button", content->transform(), 50, 1700, 300, 200);
    int clicks = 0;
    img->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    StepFrame();
    Press({300, 350});
    MoveTo({300, 370});
    MoveTo({300, 410});
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content->anchoredPosition().y, 30.0f);

    // Leftover inertia could carry the button away from the point worked out next. That point is
    // read from the current bounds because the drag has moved the button.
    scroll->StopMovement();
    const Vec2 at{300, img->rectTransform()->WorldBounds().center().y};
    Click(at);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace zeph::engine::testing
