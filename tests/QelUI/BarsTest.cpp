/*
 * Checks the progress bars on a test canvas: write a progress or count, run frames where the bar
 * moves over time, then compare fills, widths, colours or child visibility with worked numbers.
 * The two-layer bars ease one layer towards the new value while the other jumps to it, so expected
 * values follow from the frame length. Bars that take their layers from fields are mostly built on
 * an inactive object and switched on once those fields are set. Several tests also write values
 * out of range to pin the clamping.
 */
#include "QelUI/UIAmountBar.h"
#include "QelUI/UIAmountLerpBar.h"
#include "QelUI/UIAnimateBar.h"
#include "QelUI/UIHeartBar.h"
#include "QelUI/UIProgressAmount.h"
#include "QelUI/UISliceLerpBar.h"
#include "QelUI/UISlicedProgressBar.h"
#include "QelUiTest.h"

#include <cmath>
#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;
using engine::Image;

class BarsTest : public QelUiTest {
  protected:
    // The base set-up has to come first, since the canvas made here is the parent of what the
    // tests build.
    void SetUp() override {
        QelUiTest::SetUp();
        canvas = MakeCanvas();
    }
    Image* Filled(const std::string& name) {
        Image* image = MakeImage(name, canvas->transform(), 300, 300, 256, 32);
        // fillAmount only affects how an image is drawn when its type is Filled.
        image->type = Image::Type::Filled;
        return image;
    }
    GameObject* canvas = nullptr;
};

TEST_F(BarsTest, LerpBarLagsTheLossAndCatchesUpTheGain) {
    GameObject* go = MakeRect("bar", canvas->transform(), 300, 300, 256, 32)->gameObject();
    // Inactive until both layers and the colours are assigned, so that the bar finds them when it
    // starts.
    go->SetActive(false);
    auto* bar = go->AddComponent<UIAmountLerpBar>();
    bar->mColorBar1 = Filled("back");
    bar->mColorBar2 = Filled("front");
    bar->damageColor = {1, 0, 0, 1};
    bar->healColor = {0, 1, 0, 1};
    go->SetActive(true);
    EXPECT_EQ(bar->mColorBar2->fillAmount(), 1);

    struct Case {
        float from, to;
        int frames;
        double dt;
        double back, front;  // fills after the frames
    };
    // Each frame the lagging layer covers 2 * dt of the remaining gap: 1/30 at 60 frames a second,
    // so from 1 towards 0.5 it stands at about 0.983 after one frame. A frame of 0.6 s would give
    // 1.2, which is held at 1 and lands on the target. Rising from 0.2 to 0.8, the front reaches
    // 0.22.
    const std::vector<Case> cases = {
        {1, 0.5f, 1, 1.0 / 60, 0.5 + 0.5 * (1 - 1.0 / 30), 0.5},
        {1, 0.5f, 60, 1.0 / 60, 0.5 + 0.5 * std::pow(1 - 1.0 / 30, 60), 0.5},  // about 0.565 after a second
        {1, 0.5f, 1, 0.6, 0.5, 0.5},                                           // the factor clamps to 1
        {0.2f, 0.8f, 1, 1.0 / 60, 0.8, 0.2 + 0.6 / 30},                        // rising: the back jumps
    };
    for (const Case& c : cases) {
        // Puts both layers at the starting value, so that a case does not inherit a gap from the
        // one before.
        bar->ForceSetProgress(c.from);
        bar->progress = c.to;
        Frames(c.frames, c.dt);
        EXPECT_NEAR(bar->mColorBar1->fillAmount(), c.back, 1e-3)
            << c.from << "->" << c.to << " x" << c.frames;
        EXPECT_NEAR(bar->mColorBar2->fillAmount(), c.front, 1e-3)
            << c.from << "->" << c.to << " x" << c.frames;
        EXPECT_EQ(bar->mColorBar1->color, c.to > c.from ? bar->healColor : bar->damageColor);
    }
}

TEST_F(BarsTest, SlicedBarWidths) {
    auto* bar = MakeRect("sliced", canvas->transform(), 300, 300, 256, 32)
                    ->gameObject()
                    ->AddComponent<UISlicedProgressBar>();
    // With the pivot on the left edge, a change of width moves only the right end.
    EXPECT_EQ(bar->rect->pivot(), engine::Vec2(0, 0.5f));
    struct Case {
        float progress, width;
    };
    // 0.01 of 256 would be 2.56, but any bar that is not empty here is at least 8 wide; exactly 0
    // still gives 0. Values beyond 0 and 1 are clamped, so 1.5 gives 256 and -1 gives 0.
    for (const Case& c : std::vector<Case>{{0.01f, 8}, {0, 0}, {1.5f, 256}, {0.5f, 128}, {-1, 0}}) {
        bar->SetProgress(c.progress);
        EXPECT_FLOAT_EQ(bar->rect->rect().width, c.width) << c.progress;
        EXPECT_FLOAT_EQ(bar->rect->rect().height, 32);
    }
}

TEST_F(BarsTest, SliceLerpBarDrivesBothLayers) {
    GameObject* go = MakeRect("bar", canvas->transform(), 300, 300, 256, 32)->gameObject();
    go->SetActive(false);
    auto* bar = go->AddComponent<UISliceLerpBar>();
    auto* back =
        MakeImage("back", go->transform(), 0, 0, 256, 32)->gameObject()->AddComponent<UISlicedProgressBar>();
    auto* front =
        MakeImage("front", go->transform(), 0, 0, 256, 32)->gameObject()->AddComponent<UISlicedProgressBar>();
    bar->mBar1 = back;
    bar->mBar2 = front;
    bar->decreaseColor = {1, 0, 0, 1};
    go->SetActive(true);
    // The bar starts full. The front drops to 0.5 in one frame, while the back covers 1/30 of the
    // gap and stands at about 0.983.
    bar->progress = 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(front->progress(), 0.5f);
    EXPECT_NEAR(back->progress(), 0.5f + 0.5f * (1 - 1.0f / 30), 1e-4);
    // The test never assigns mImageBar1; the bar has to find the image that belongs to its first
    // layer.
    EXPECT_EQ(bar->mImageBar1->color, bar->decreaseColor);
}

TEST_F(BarsTest, ProgressAmountPulsesOnlyInDanger) {
    GameObject* go = MakeRect("hp", canvas->transform(), 300, 300, 256, 32)->gameObject();
    go->SetActive(false);
    auto* bar = go->AddComponent<UIProgressAmount>();
    bar->imageBg = MakeImage("bg", go->transform(), 0, 0, 256, 32);
    bar->imageBottom = Filled("bottom");
    bar->imageTop = Filled("top");
    bar->colorBg = {0, 0, 0, 1};
    bar->colorDanger = {1, 0, 0, 1};
    // Low enough to count as danger, and set before activation so that the bar starts there.
    bar->progress = 0.2f;
    go->SetActive(true);
    Frames(1);  // start step
    float reddest = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // The pulse rises and falls, so the highest red over the 30 frames is kept, not the last.
        reddest = std::max(reddest, bar->imageBg->color.r);
    }
    EXPECT_GT(reddest, 0.9f);
    // Out of danger the background must return to its own black, and the top fill must settle on
    // exactly 0.5.
    bar->progress = 0.5f;
    Frames(120);  // the shown value snaps once it is within 0.01
    EXPECT_NEAR(bar->imageBg->color.r, 0, 1e-3);
    EXPECT_FLOAT_EQ(bar->imageTop->fillAmount(), 0.5f);
}

// The default maximum uses three of the four hearts. Half of three is 1.5, so the first is full,
// the second half full and the third empty, and the spare fourth is hidden.
TEST_F(BarsTest, HeartBarFillsHeartsInTurn) {
    GameObject* row = MakeRect("hearts", canvas->transform(), 300, 300, 300, 100)->gameObject();
    std::vector<Image*> fills;
    for (int i = 0; i < 4; ++i) {
        Image* heart = MakeImage("heart" + std::to_string(i), row->transform(), 50.0f + 100 * i, 50, 90, 90);
        // The fill is a child of its heart, and it is the fill's amount that the bar drives.
        Image* fill = MakeImage("fill", heart->transform(), 45, 45, 80, 80);
        fill->type = Image::Type::Filled;
        fills.push_back(fill);
    }
    auto* bar = row->AddComponent<UIHeartBar>();
    bar->SetProgress(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(fills[0]->fillAmount(), 1);
    EXPECT_FLOAT_EQ(fills[1]->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(fills[2]->fillAmount(), 0);
    EXPECT_FALSE(row->transform()->GetChild(3)->gameObject()->ActiveSelf());
}

TEST_F(BarsTest, AmountBarSizesToItsSlots) {
    GameObject* go = MakeRect("amount", canvas->transform(), 300, 300, 100, 40)->gameObject();
    GameObject* slots = GameObject::Create("slots", go);
    GameObject* filled = GameObject::Create("filled", go);
    // Ten children in each row, as many as the highest count the bar is expected to store.
    for (int i = 0; i < 10; ++i) {
        GameObject::Create("s", slots);
        GameObject::Create("f", filled);
    }
    auto* amount = slots->AddComponent<UISwitchChild>();
    amount->mode = UISwitchChild::MODE::DISPLAY_COUNT;
    auto* index = filled->AddComponent<UISwitchChild>();
    index->mode = UISwitchChild::MODE::DISPLAY_COUNT;
    auto* bar = go->AddComponent<UIAmountBar>();
    bar->amountSwitchChild = amount;
    bar->indexSwitchChild = index;
    auto* rt = go->GetComponent<engine::RectTransform>();
    struct Case {
        int written, stored;
        float width;
    };
    // The width is 100 plus 40 for each slot: 4 slots give 260 and 10 give 500. A count of 15 is
    // stored as 10 and -2 as 0, which leaves the bare 100.
    for (const Case& c : std::vector<Case>{{4, 4, 260}, {15, 10, 500}, {-2, 0, 100}}) {
        bar->SetMaxCount(c.written);
        EXPECT_EQ(bar->maxCount(), c.stored);
        EXPECT_FLOAT_EQ(rt->rect().width, c.width);
        EXPECT_EQ(amount->index(), c.stored);
    }
    bar->SetMaxCount(10);
    // The current count is limited by the maximum just set, so 12 becomes 10.
    bar->SetCurCount(12);
    EXPECT_EQ(bar->curCount(), 10);
    bar->SetCurCount(3);
    EXPECT_EQ(index->index(), 3);
}

TEST_F(BarsTest, AnimateBarCutsTheTextureAndScrolls) {
    auto* raw = MakeRect("raw", canvas->transform(), 300, 300, 256, 32)
                    ->gameObject()
                    ->AddComponent<engine::RawImage>();
    // A uv width of 2 repeats the texture twice, so the cut below must scale from 2 and not from
    // 1.
    raw->uvRect = {0, 0, 2, 1};
    auto* bar = raw->gameObject()->AddComponent<UIAnimateBar>();
    bar->m_barUI = raw;
    // Cleared after the image is assigned, so that the explicit Init works with it.
    bar->m_isInit = false;
    bar->Init();
    bar->m_speed = 0.1f;
    // A quarter fill narrows the object to 0.25 and the uv width to 2 * 0.25 = 0.5 together, so
    // the picture is cut off and not squeezed.
    bar->SetFillAmount(0.25f);
    EXPECT_FLOAT_EQ(raw->transform()->LocalScale().x, 0.25f);
    EXPECT_FLOAT_EQ(raw->uvRect.width, 0.5f);
    Frames(3, 0.5);  // per frame, not per second
    // Three frames at 0.1 each give -0.3; scaled by the 1.5 s that passed it would have been
    // -0.15.
    EXPECT_NEAR(raw->uvRect.x, -0.3f, 1e-5);
}

}  // namespace
}  // namespace zeph::testing
