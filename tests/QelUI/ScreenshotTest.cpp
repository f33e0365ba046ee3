// Screenshots for a person to look at, left under the build folder: every pop-up motion at 0, 0.25 and
// 0.5 s into its pop-in (one row per motion, one column per time), and a gallery of the kit's bars,
// toggle, tabs, page dots and text widgets. Each frame is also checked for what must be on it.

#include "QelUI/UIAmountLerpBar.h"
#include "QelUI/UIBaseTab.h"
#include "QelUI/UIGroupTab.h"
#include "QelUI/UIHeartBar.h"
#include "QelUI/UIPageHandle.h"
#include "QelUI/UIPageView.h"
#include "QelUI/UIPopAnimate.h"
#include "QelUI/UIProgressAmount.h"
#include "QelUI/UIRollNumber.h"
#include "QelUI/UITextTimer.h"
#include "QelUI/UITextType.h"
#include "QelUI/UITextTypeUtility.h"
#include "QelUI/UIToggle.h"
#include "QelUiTest.h"
#include "engine/app/Rendering.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/RenderSystem.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/OutputDir.h"

#include <array>
#include <string>

namespace zeph::testing {
namespace {

using engine::GameObject;
using engine::Image;
using engine::Transform;
using engine::UiColor;

// Both pictures are laid out from these sizes. The pointer helpers flip y with kScreenH, 1920, and
// not with kH, so they do not fit this taller picture.
constexpr int kW = 1080;
constexpr int kH = 2400;

class ScreenshotTest : public QelUiTest {
  protected:
    // The base set-up runs first because it shuts the player loop down and resets the input. The
    // result of starting the renderer is kept so that each test can stop at its first line when
    // there is none.
    void SetUp() override {
        QelUiTest::SetUp();
        started = engine::StartRendering({.headless = true, .width = kW, .height = kH});
    }
    // The world goes first, while the renderer its objects draw with still exists; then the hooks,
    // then the renderer. The base class shuts the loop down once more, which finds it already
    // empty.
    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        engine::PlayerLoop::ClearHooks();
        engine::RenderSystem::Shutdown();
        QelUiTest::TearDown();
    }
    engine::Text* Label(Transform* parent, const std::string& text, float x, float y, float w, float h,
                        int size = 28) {
        auto* label = MakeRect("label", parent, x, y, w, h)->gameObject()->AddComponent<engine::Text>();
        label->text = text;
        label->fontSize = size;
        label->alignment = engine::Text::Anchor::MiddleCenter;
        return label;
    }
    // Takes y counted upwards from the bottom, as the UI does, and turns it into a row counted
    // from the top: 0 becomes row 2399. The cast is unchecked and relies on the headless start in
    // SetUp.
    static engine::Colour Pixel(int x, int uiY) {
        auto* frame = static_cast<engine::OffscreenTarget*>(engine::RenderSystem::Target());
        return frame->ReadPixel(x, kH - 1 - uiY);
    }
    bool started = false;
};

// Filled images cut their sprite; a plain quad has nothing to cut.
std::shared_ptr<const engine::Sprite> WhiteSprite() {
    auto sprite = std::make_shared<engine::Sprite>();
    // White leaves the image's own colour to decide what is seen.
    sprite->texture = engine::Texture::Create(8, 8, engine::Colour::White());
    sprite->rect = {0, 0, 8, 8};
    return sprite;
}

// Indexed by row, and the same row number is cast to PopAnimateType further down, so the order
// here has to match the values of that enum.
const std::array<const char*, 11> kTypeNames = {"NONE",      "FADE",       "SCALE",    "SPREAD",
                                                "ROTATE_X",  "ROTATE_Y",   "ROTATE_Z", "MOVE_UP",
                                                "MOVE_DOWN", "MOVE_RIGHT", "MOVE_LEFT"};

TEST_F(ScreenshotTest, PopUpMotionsAtThreeTimes) {
    ASSERT_TRUE(started);
    GameObject* canvas = MakeCanvas();
    auto* bg = MakeImage("bg", canvas->transform(), kW / 2.0f, kH / 2.0f, kW, kH, {0.93f, 0.93f, 0.9f, 1});
    (void)bg;
    // The grid fills the picture: 180 + 3 x 300 = 1080 across, and 160 + 11 x 200 = 2360 of the
    // 2400 pixels down.
    const float rowH = 200, colW = 300, left = 180;
    const std::array<const char*, 3> times = {"t = 0", "t = 0.25 s", "t = 0.5 s"};
    const UiColor ink{0.1f, 0.1f, 0.15f, 1};
    for (int c = 0; c < 3; ++c) {
        Label(canvas->transform(), times[static_cast<std::size_t>(c)], left + colW * (c + 0.5f), kH - 50,
              colW, 60, 34)
            ->color = ink;
    }
    // The windows of column c are made (30 − 15c) frames before the shot, so that they stand 0.5 − 0.25c s
    // into the pop-in; the shot's own frame lasts no time.
    auto makeColumn = [&](int c) {
        // Rows run downwards while y runs upwards: row 0 is centred at 2400 - 160 - 100 = 2140,
        // row 1 at 1940.
        for (int r = 0; r < 11; ++r) {
            const float cx = left + colW * (c + 0.5f), cy = kH - 160 - rowH * (r + 0.5f);
            GameObject* cell =
                MakeImage("cell", canvas->transform(), cx, cy, colW - 16, rowH - 16, {0.75f, 0.75f, 0.78f, 1})
                    ->gameObject();
            // Clips windows that move or grow beyond their cell, so that they do not cover the
            // neighbouring ones.
            cell->AddComponent<engine::RectMask2D>();
            GameObject* window =
                MakeRect("window", cell->transform(), (colW - 16) / 2, (rowH - 16) / 2, colW - 16, rowH - 16)
                    ->gameObject();
            Image* dark = MakeImage("dark", window->transform(), (colW - 16) / 2, (rowH - 16) / 2, colW - 16,
                                    rowH - 16, {0, 0, 0, 0.6f});
            Image* content = MakeImage("content", window->transform(), (colW - 16) / 2, (rowH - 16) / 2, 170,
                                       110, {0.95f, 0.55f, 0.15f, 1});
            // The stripe covers heights 75 to 95 of the 110, above the middle. It shows which way
            // up the content is and leaves the centre pixel, read below, in the content's orange.
            MakeImage("stripe", content->transform(), 85, 85, 150, 20, {1, 1, 1, 1});
            // The window is off while the component is added and filled in, so switching it on
            // starts the pop-in with every field in place.
            window->SetActive(false);
            auto* pop = window->AddComponent<UIPopAnimate>();
            pop->darkImage = dark;
            pop->content = content->gameObject();
            // Row numbers double as enum values; rows 7 to 10 are the four moves.
            pop->animatePopIn = static_cast<PopAnimateType>(r);
            // Moves are a fraction of the screen: a small ease value keeps them inside the cell.
            if (r >= 7) pop->easeValuePopIn = 0.05f;
            pop->isAutoEndAnimate = false;
            window->SetActive(true);
        }
    };
    for (int r = 0; r < 11; ++r) {
        Label(canvas->transform(), kTypeNames[static_cast<std::size_t>(r)], left / 2,
              kH - 160 - rowH * (r + 0.5f), left, rowH, 26)
            ->color = ink;
    }
    // The oldest column comes first, since all the windows share one clock: column 2 lives through
    // both runs of 15 frames, column 1 through the second only and column 0 through neither.
    makeColumn(2);
    Frames(15);
    makeColumn(1);
    Frames(15);
    makeColumn(0);
    // Column 0 was made after the last drawn frame, so one more has to be drawn before it can be
    // in the shot.
    engine::PlayerLoop::RunFrame(0.0);
    const std::string path = (testsupport::OutputDir() / "qelui_popups.png").string();
    ASSERT_TRUE(engine::RenderSystem::SaveScreenshot(path));
    // SCALE row: at t = 0.5 s the content is at rest and opaque at its centre; at t = 0 the whole window
    // is still transparent, so the cell's grey shows.
    const int scaleRowY = static_cast<int>(kH - 160 - rowH * 2.5f);
    // Reads (930, 1740). The content is (0.95, 0.55, 0.15) and the cell (0.75, 0.75, 0.78), so
    // high red with low blue can only be the content.
    const engine::Colour rest = Pixel(static_cast<int>(left + colW * 2.5f), scaleRowY);
    EXPECT_GT(rest.r, 0.8f);
    EXPECT_LT(rest.b, 0.3f);
    // Reads (330, 1740). The dark layer or the content, if it showed at all, would shift the red
    // away from the cell's 0.75.
    const engine::Colour start = Pixel(static_cast<int>(left + colW * 0.5f), scaleRowY);
    EXPECT_NEAR(start.r, 0.75f, 0.02f);
}

TEST_F(ScreenshotTest, WidgetGallery) {
    ASSERT_TRUE(started);
    GameObject* canvas = MakeCanvas();
    MakeImage("bg", canvas->transform(), kW / 2.0f, kH / 2.0f, kW, kH, {0.12f, 0.13f, 0.18f, 1});
    Transform* root = canvas->transform();
    // A cursor moving down the page. section writes a title at y and drops 90, and each block then
    // drops by its own height: the first title stands at 2280 and its bar at 2190.
    float y = kH - 120;
    auto section = [&](const std::string& title) {
        Label(root, title, kW / 2.0f, y, kW, 60, 36)->color = {1, 0.85f, 0.4f, 1};
        y -= 90;
    };

    section("Lagging bar: 1 -> 0.4, 40 frames in");
    GameObject* barGo = MakeRect("lerp", root, kW / 2.0f, y, 800, 50)->gameObject();
    MakeImage("bgbar", barGo->transform(), 400, 25, 800, 50, {0.25f, 0.25f, 0.3f, 1});
    // Back is made before front, so front is drawn over it and the back fill shows only where it
    // is longer.
    Image* back = MakeImage("back", barGo->transform(), 400, 25, 800, 50);
    Image* front = MakeImage("front", barGo->transform(), 400, 25, 800, 50);
    for (Image* i : {back, front}) {
        i->sprite = WhiteSprite();
        i->type = Image::Type::Filled;
        i->fillMethod = Image::FillMethod::Horizontal;
    }
    // Off until the images and colours are assigned, so that the bar starts with all of them.
    barGo->SetActive(false);
    auto* lerp = barGo->AddComponent<UIAmountLerpBar>();
    lerp->mColorBar1 = back;
    lerp->mColorBar2 = front;
    lerp->damageColor = {0.9f, 0.2f, 0.2f, 1};
    lerp->healColor = {0.3f, 0.9f, 0.3f, 1};
    lerp->baseColor = {0.3f, 0.6f, 1, 1};
    barGo->SetActive(true);
    // Set once the bar is running, so that the back fill still trails the front one when the shot
    // is taken.
    lerp->progress = 0.4f;
    y -= 110;

    section("Hearts: progress 0.5");
    GameObject* hearts = MakeRect("hearts", root, kW / 2.0f, y, 330, 100)->gameObject();
    for (int i = 0; i < 3; ++i) {
        Image* h =
            MakeImage("heart", hearts->transform(), 55.0f + 110 * i, 50, 100, 100, {0.35f, 0.2f, 0.25f, 1});
        Image* fill = MakeImage("fill", h->transform(), 50, 50, 100, 100);
        fill->sprite = WhiteSprite();
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Vertical;
    }
    // Added last, when the three hearts and their fills are already in place.
    auto* heartBar = hearts->AddComponent<UIHeartBar>();
    heartBar->SetHeartColor({1, 0.3f, 0.4f, 1});
    heartBar->SetProgress(0.5f);
    y -= 150;

    section("Toggle: 3 positions, clicked once");
    GameObject* toggleGo =
        MakeImage("toggle", root, kW / 2.0f, y, 300, 90, {0.3f, 0.3f, 0.35f, 1})->gameObject();
    Image* knob = MakeImage("knob", toggleGo->transform(), 50, 45, 80, 80, {0.95f, 0.95f, 0.95f, 1});
    Image* mark = MakeImage("mark", toggleGo->transform(), 260, 45, 30, 30, {0.3f, 0.9f, 0.3f, 1});
    auto* toggle = toggleGo->AddComponent<UIToggle>();
    toggle->handle = knob;
    toggle->mark = mark;
    // Each pass puts the knob at one position and stores it, giving three states. All must be
    // stored before SetIndex picks one.
    for (float x : {50.0f, 150.0f, 250.0f}) {
        knob->rectTransform()->SetAnchoredPosition({x, 45});
        toggle->SaveHandleState();
    }
    toggle->SetIndex(0);
    // This is the toggle's own method, not the pointer helper of the same name.
    toggle->Click();
    y -= 150;

    section("Tabs: tab 2 of 3 selected");
    GameObject* strip = MakeRect("strip", root, kW / 2.0f, y, 900, 90)->gameObject();
    for (int i = 0; i < 3; ++i) {
        Image* t =
            MakeImage("tab", strip->transform(), 150.0f + 300 * i, 45, 280, 80, {0.4f, 0.4f, 0.45f, 1});
        Label(t->transform(), "Tab " + std::to_string(i + 1), 140, 40, 280, 80);
    }
    strip->SetActive(false);
    auto* tabs = strip->AddComponent<UIGroupTab>();
    // Counted from 0, so 1 is the second tab. Index and callback are both set while the strip is
    // off, so its first refresh already colours the tabs.
    tabs->curIndex = 1;
    tabs->onRefreshCell = [](GameObject* cell, bool on) {
        cell->GetComponent<Image>()->color =
            on ? UiColor{0.95f, 0.6f, 0.2f, 1} : UiColor{0.4f, 0.4f, 0.45f, 1};
    };
    strip->SetActive(true);
    y -= 150;

    section("Page dots: page 3 of 5");
    GameObject* dots = MakeRect("dots", root, kW / 2.0f, y, 300, 60)->gameObject();
    MakeImage("dot", dots->transform(), 30, 30, 40, 40);
    auto* handle = dots->AddComponent<UIPageHandle>();
    handle->curIndex = 2;
    // Only one dot was made by hand. Init brings the number to five, so it has to run before the
    // loop below asks for children 0 to 4.
    handle->Init(0, 5);
    for (int i = 0; i < 5; ++i)
        dots->transform()
            ->GetChild(i)
            ->gameObject()
            ->GetComponent<engine::RectTransform>()
            ->SetAnchoredPosition({30.0f + 60 * i, 30});
    y -= 130;

    section("Countdown 3725.5 s, roll 0 -> 12345 (K form), typed text");
    auto* timer = Label(root, "", kW / 2.0f, y, 900, 60, 44)->gameObject()->AddComponent<UITextTimer>();
    timer->timeType = UITextTimer::TIMER_TYPE::TIMER_MS;
    // The extra 40/60 s is used up by the 40 frames before the shot. That leaves 3725.5 s, or 1 h
    // 2 min 5.5 s, half a second from either change of the seconds digit.
    timer->StartTimer(3725.5f + 40.0f / 60);
    y -= 80;
    engine::Text* rollLabel = Label(root, "", kW / 2.0f, y, 900, 60, 44);
    rollLabel->gameObject()->SetActive(false);
    auto* roll = rollLabel->gameObject()->AddComponent<UIRollNumber>();
    roll->valueType = UIRollNumber::VALUE_TYPE::KMBT_FIXED2;
    roll->formatTemplate = "Coins {{0}}";
    rollLabel->gameObject()->SetActive(true);
    roll->SetTargetValue(12345);
    y -= 80;
    engine::Text* typed = Label(root, "", kW / 2.0f, y, 900, 60, 44);
    UITextTypeUtility::TypeText(typed, "Hello <b>bold</b> world", 0.02f);

    // One run serves every widget above: 0.67 s in which the bar lags, the knob slides, the timer
    // falls, the number rolls and the text types itself out.
    Frames(40);
    const std::string path = (testsupport::OutputDir() / "qelui_widgets.png").string();
    ASSERT_TRUE(engine::RenderSystem::SaveScreenshot(path));
    EXPECT_EQ(toggle->index(), 1);
    // The bar's red strip: past the front fill (0.4) and short of the back fill (about 0.55).
    const engine::Colour lost = Pixel(kW / 2 - 400 + 380, static_cast<int>(kH - 120 - 90));
    // The probe is 380 pixels into the 800 of the bar, at 0.475 of its width. There damageColor
    // has red 0.9, while baseColor, with 0.3, would fail.
    EXPECT_GT(lost.r, 0.8f);
    EXPECT_LT(lost.g, 0.4f);
    // Nine characters take in hours, minutes and seconds and leave out the part after them, which
    // changes from frame to frame.
    EXPECT_EQ(timer->textLabel->text.substr(0, 9), "01:02:05:");
    EXPECT_EQ(typed->text, "Hello <b>bold</b> world");
}

}  // namespace
}  // namespace zeph::testing
