/*
 * Checks a toggle that moves its handle through a list of saved positions and reports each change.
 * The fixture saves the positions by placing the handle and calling SaveHandleState, then records
 * the indexes passed to onToggle and counts onEventToggle. Tests click through the input system or
 * call the toggle directly, then compare the records, the handle and the mark.
 */
#include "QelUI/UIToggle.h"
#include "QelUiTest.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;

class UIToggleTest : public QelUiTest {
  protected:
    UIToggle* MakeToggle(int positions) {
        GameObject* canvas = MakeCanvas();
        engine::Image* body = MakeImage("toggle", canvas->transform(), 300, 300, 200, 80);
        handle = MakeImage("handle", body->transform(), 50, 40, 60, 60);
        mark = MakeImage("mark", body->transform(), 100, 40, 20, 20);
        auto* toggle = body->gameObject()->AddComponent<UIToggle>();
        toggle->handle = handle;
        toggle->mark = mark;
        // Each pass gives the handle its own sprite and place before saving, so state i can be
        // told from the others. The handle is left at the last position, while the toggle still
        // starts at index 0.
        for (int i = 0; i < positions; ++i) {
            handle->sprite = std::make_shared<engine::Sprite>();
            engine::RectTransform* rt = handle->rectTransform();
            rt->SetAnchoredPosition({50.0f + 50 * i, 40});
            toggle->SaveHandleState();
        }
        toggle->onToggle = [this](int i) { reported.push_back(i); };
        toggle->onEventToggle.AddListener([this] { ++events; });
        return toggle;
    }
    engine::Image* handle = nullptr;
    engine::Image* mark = nullptr;
    std::vector<int> reported;
    int events = 0;
};

TEST_F(UIToggleTest, ClicksCycleThroughThePositions) {
    UIToggle* toggle = MakeToggle(3);
    const float x0 = toggle->handleStates[0].position.x;
    std::vector<bool> marks;
    for (int i = 0; i < 4; ++i) {
        Click({300, 300});
        marks.push_back(mark->gameObject()->ActiveSelf());
    }
    // The index goes up by one and wraps: 1, 2, (2 + 1) % 3 = 0, 1. The mark is hidden only at
    // index 0.
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(marks, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(events, 4);
    Frames(2);
    EXPECT_FLOAT_EQ(handle->transform()->LocalPosition().x, x0 + 50);
    EXPECT_EQ(handle->sprite, toggle->handleStates[1].sprite);
}

TEST_F(UIToggleTest, OnePositionStaysAndStillNotifies) {
    UIToggle* toggle = MakeToggle(1);
    toggle->Click();
    toggle->Click();
    EXPECT_EQ(reported, (std::vector<int>{0, 0}));
    EXPECT_EQ(events, 2);
}

TEST_F(UIToggleTest, IndexClampsAndNoPositionsChangesNothing) {
    UIToggle* toggle = MakeToggle(2);
    toggle->SetIndex(7);
    EXPECT_EQ(toggle->index(), 1);
    EXPECT_EQ(handle->sprite, toggle->handleStates[1].sprite);
    toggle->handleStates.clear();
    // With the list empty there is no position to step to, and the index goes from 1 back to 0.
    toggle->Click();
    EXPECT_EQ(toggle->index(), 0);
}

}  // namespace
}  // namespace zeph::testing
