/*
 * Plays the staggered pop-in and pop-out of a panel's children, and lists of joined tween steps,
 * by running the player loop a known number of frames and comparing poses. A frame is 1/60 s, so
 * the expected values follow from plain time arithmetic. The group tests share MakePanel, which
 * leaves the panel and its three images in the fixture; the first frame after it starts the
 * pop-in. The step-list tests build their own object and start it through Act.
 */
#include "QelUI/UIBhvAmn.h"
#include "QelUI/UIGroupAnimate.h"
#include "QelUiTest.h"
#include "engine/ui/CanvasGroup.h"

#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;
using engine::Image;
using engine::Vec3;
using AT = UIGroupAnimate::AnimateType;

class UIGroupAnimateTest : public QelUiTest {
  protected:
    // The panel is inactive while the component is added and set up, so its start step sees the
    // chosen type, ease values and easings. Linear easing makes progress equal to elapsed time
    // over duration.
    UIGroupAnimate* MakePanel(AT type, float e = 1) {
        GameObject* canvas = MakeCanvas();
        panel = MakeRect("panel", canvas->transform(), 540, 960, 600, 600)->gameObject();
        children.clear();
        for (int i = 0; i < 3; ++i)
            children.push_back(
                MakeImage("c" + std::to_string(i), panel->transform(), 100.0f + 200 * i, 300, 100, 100));
        panel->SetActive(false);
        auto* group = panel->AddComponent<UIGroupAnimate>();
        group->animateType = type;
        group->easeValuePopIn = e;
        group->easeValuePopOut = e;
        group->easePopIn = engine::Ease::Linear;
        group->easePopOut = engine::Ease::Linear;
        panel->SetActive(true);
        return group;
    }
    GameObject* panel = nullptr;
    std::vector<Image*> children;
};

TEST_F(UIGroupAnimateTest, FadeStaggersInAndLeavesLastFirst) {
    UIGroupAnimate* group = MakePanel(AT::Fade);
    Frames(1);  // start step: pop in
    // The first child is at 1/60 / 0.5 = 0.033; the comparison counts as 1 for it and as 0 for the
    // two that still wait.
    for (Image* c : children) EXPECT_NEAR(c->color.a, 1.0f / 60 / 0.5f * (c == children[0]), 1e-3);
    // Child i starts after i tenths: at 0.2 s + one frame only the third has just begun.
    Frames(12);
    // 13 frames are 0.217 s, which gives alphas of about 0.43, 0.23 and 0.03.
    EXPECT_GT(children[0]->color.a, children[1]->color.a);
    EXPECT_GT(children[1]->color.a, children[2]->color.a);
    EXPECT_GT(children[2]->color.a, 0.0f);
    Frames(60);
    for (Image* c : children) EXPECT_NEAR(c->color.a, 1, 1e-4);
    group->PopEnd();
    // Delays 0.3, 0.2, 0.1 s: the last child leaves first.
    Frames(15);
    // At 0.25 s the first child still waits, the second is 0.05 s into its fade (alpha 0.9) and
    // the third 0.15 s (alpha 0.7).
    EXPECT_NEAR(children[0]->color.a, 1, 1e-4);
    EXPECT_LT(children[2]->color.a, children[1]->color.a);
    Frames(60);
    for (Image* c : children) EXPECT_NEAR(c->color.a, 0, 1e-4);
}

TEST_F(UIGroupAnimateTest, StartPosesByTypeAndEaseValue) {
    struct Case {
        AT type;
        float e;
        float scale;
        float dy;  // start local y minus rest y
    };
    // The start scale is 1 minus the ease value, held between 0 and 1: 0.3 gives 0.7, 1.5 gives 0
    // and -1 gives 1.
    for (const Case& c : std::vector<Case>{{AT::Scale, 0.3f, 0.7f, 0},
                                           {AT::Scale, 1.5f, 0, 0},
                                           {AT::Scale, -1, 1, 0},
                                           {AT::MoveBottomToTop, 1, 1, -400}}) {
        MakePanel(c.type, c.e);
        // Read before the first frame, because the start step moves the child away from its rest.
        const Vec3 rest = children[2]->transform()->LocalPosition();
        Frames(1);
        engine::Transform* t = children[2]->transform();  // third child: still waiting for its delay
        EXPECT_NEAR(t->LocalScale().x, c.scale, 1e-4);
        EXPECT_NEAR(t->LocalPosition().y - rest.y, c.dy, 1e-3);
        if (c.type == AT::MoveBottomToTop) {
            EXPECT_EQ(t->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
        }
        Frames(60);
        EXPECT_NEAR(t->LocalPosition().y, rest.y, 1e-3);
        engine::PlayerLoop::Shutdown();
        engine::UI::SetScreenSize(static_cast<int>(kScreenW), static_cast<int>(kScreenH));
    }
}

TEST_F(UIGroupAnimateTest, SecondPopStartUsesTheFirstRecordedRest) {
    UIGroupAnimate* group = MakePanel(AT::MoveBottomToTop);
    Frames(80);
    const Vec3 rest = children[0]->transform()->LocalPosition();
    children[0]->rectTransform()->SetAnchoredPosition(children[0]->rectTransform()->anchoredPosition() +
                                                      engine::Vec2{0, 50});
    group->PopStart();
    Frames(1);
    // One frame is 1/30 of the 0.5 s move, so the child has risen 13.3 from 400 below the recorded
    // rest. The shift of 50 made above has no part in it.
    EXPECT_NEAR(children[0]->transform()->LocalPosition().y, rest.y - 400 + 400.0f / 30, 1e-2);
    Frames(80);
    EXPECT_NEAR(children[0]->transform()->LocalPosition().y, rest.y, 1e-3);
    EXPECT_EQ(group->restStates.size(), 3u);
}

class UIBhvAmnTest : public QelUiTest {};

TEST_F(UIBhvAmnTest, EmptyListCallsBackAtOnce) {
    auto* amn = GameObject::Create("star")->AddComponent<UIBhvAmn>();
    int calls = 0;
    EXPECT_EQ(amn->Act([&] { ++calls; }), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(UIBhvAmnTest, JoinedStepsRunTogetherAndTheCallbackEndsTheLongest) {
    GameObject* star = GameObject::Create("star");
    auto* amn = star->AddComponent<UIBhvAmn>();
    UIBhvAmnItem scale;
    scale.actionType = UIBhvAmnActionType::Scale;
    scale.from = {0, 0, 0};
    scale.to = {1, 1, 1};
    scale.joinType = UIBhvAmnJoinType::Append;
    scale.runTime = 0.3f;
    scale.priority = 1;
    UIBhvAmnItem move;
    move.actionType = UIBhvAmnActionType::Move;
    move.from = {0, -100, 0};
    move.to = {0, 0, 0};
    move.joinType = UIBhvAmnJoinType::Join;
    move.runTime = 0.5f;
    move.priority = 2;
    // The joining step stands first here; it has something to join only once sorting has put the
    // appended one before it.
    amn->bhvItemArr = {move, scale};  // sorted by priority when played
    int calls = 0;
    int callFrame = 0;
    // The steps overlap, so the length is the longer of 0.3 and 0.5, not their sum. The start
    // values are in place when Act returns, before a frame has run.
    EXPECT_FLOAT_EQ(amn->Act([&] { ++calls; }), 0.5f);
    EXPECT_EQ(star->transform()->LocalScale(), Vec3::Zero());
    EXPECT_EQ(star->transform()->LocalPosition(), Vec3(0, -100, 0));
    // The bound of 40 ends the loop even if the callback stays away; 0.5 s is frame 30.
    for (int f = 1; f <= 40 && calls == 0; ++f) {
        Frames(1);
        if (f == 3) {
            // Both steps have begun.
            EXPECT_GT(star->transform()->LocalScale().x, 0);
            EXPECT_GT(star->transform()->LocalPosition().y, -100);
        }
        callFrame = f;
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callFrame, 30);
    EXPECT_NEAR(star->transform()->LocalPosition().y, 0, 1e-3);
}

}  // namespace
}  // namespace zeph::testing
