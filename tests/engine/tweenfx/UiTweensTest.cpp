/*
 * Drives UI tween shortcuts on real widgets, steps the player loop frame by frame and reads the
 * property back from the object. Table tests hand their rows to CheckShortcut or CheckDiesQuietly,
 * which build the object, run it and shut the world down before the next row. The position tests
 * under a canvas also call UI::Refresh after stepping, because the layout places rects itself and
 * would undo a move that bypassed the anchored position. The rest pin down relative, from and
 * snapping options, kills by target, the drawn outline and null targets.
 */
#include "engine/tweenfx/TweenFx.h"
#include "engine/tweenfx/UiTweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "TweenFxTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/Text.h"

namespace zeph::engine::test {
namespace {

using namespace TweenFx;

// The object has no parent and its users here don't refresh the UI, so what they read back is what
// the tween wrote, with no layout in between.
RectTransform* Rect(Vec2 anchoredPosition, Vec2 sizeDelta = {100, 100}) {
    RectTransform* r = EnsureRectTransform(GameObject::Create("rect"));
    r->SetAnchoredPosition(anchoredPosition);
    r->SetSizeDelta(sizeDelta);
    return r;
}

// Nothing is set on the new component, so the start values in UiCases, such as alpha 1 for an
// image and 0.5 for an outline, are the defaults it comes with.
template <class T>
T* Widget() {
    return GameObject::Create("widget")->AddComponent<T>();
}

// A row's start must match what its make leaves on the object, since CheckShortcut compares the
// two before the first frame. Channels a property doesn't have are zero on both sides. The
// returned readers hold plain pointers, which is enough because CheckShortcut stops reading before
// it ends the world.
std::vector<ShortcutCase> UiCases() {
    return {
        {"DOAnchorPos",
         {10, 20, 0, 0},
         {-30, 50, 0, 0},
         [] {
             RectTransform* r = Rect({10, 20});
             DOAnchorPos(r, {-30, 50}, 1.0f);
             return [r] { return Of(r->anchoredPosition()); };
         }},
        {"DOAnchorPosX",
         {10, 20, 0, 0},
         {90, 20, 0, 0},
         [] {
             // The y of 20 stands in both start and end, so a shortcut that also wrote y would
             // show up in the second channel.
             RectTransform* r = Rect({10, 20});
             DOAnchorPosX(r, 90, 1.0f);
             return [r] { return Of(r->anchoredPosition()); };
         }},
        {"DOAnchorPosY",
         {10, 20, 0, 0},
         {10, -80, 0, 0},
         [] {
             RectTransform* r = Rect({10, 20});
             DOAnchorPosY(r, -80, 1.0f);
             return [r] { return Of(r->anchoredPosition()); };
         }},
        {"DOSizeDelta",
         {100, 40, 0, 0},
         {300, 10, 0, 0},
         [] {
             RectTransform* r = Rect({}, {100, 40});
             DOSizeDelta(r, {300, 10}, 1.0f);
             return [r] { return Of(r->sizeDelta()); };
         }},
        {"Image DOFade",
         {1, 0, 0, 0},
         {0.3f, 0, 0, 0},
         [] {
             auto* image = Widget<Image>();
             DOFade(image, 0.3f, 1.0f);
             return [image] { return Values{image->color.a, 0, 0, 0}; };
         }},
        {"Text DOFade",
         {1, 0, 0, 0},
         {0, 0, 0, 0},
         [] {
             auto* text = Widget<Text>();
             DOFade(text, 0.0f, 1.0f);
             return [text] { return Values{text->color.a, 0, 0, 0}; };
         }},
        {"Image DOColor",
         {1, 1, 1, 1},
         {0.1f, 0.5f, 0.9f, 0.4f},
         [] {
             // The end alpha of 0.4 differs from the start, so the row covers the fourth channel
             // as well as red, green and blue.
             auto* image = Widget<Image>();
             DOColor(image, UiColor{0.1f, 0.5f, 0.9f, 0.4f}, 1.0f);
             return [image] {
                 return Values{image->color.r, image->color.g, image->color.b, image->color.a};
             };
         }},
        {"Outline DOFade",
         {0.5f, 0, 0, 0},
         {0, 0, 0, 0},
         [] {
             auto* outline = Widget<Outline>();
             DOFade(outline, 0.0f, 1.0f);
             return [outline] { return Values{outline->effectColor.a, 0, 0, 0}; };
         }},
        {"Outline DOColor",
         {0, 0, 0, 0.5f},
         {0.9f, 0.4f, 0.3f, 1},
         [] {
             // Black at half alpha rises to an opaque colour, so all four channels have to move,
             // alpha from 0.5 to 1.
             auto* outline = Widget<Outline>();
             DOColor(outline, UiColor{0.9f, 0.4f, 0.3f, 1}, 1.0f);
             return [outline] {
                 const UiColor c = outline->effectColor;
                 return Values{c.r, c.g, c.b, c.a};
             };
         }},
        {"DOFillAmount",
         {1, 0, 0, 0},
         {0.25f, 0, 0, 0},
         [] {
             auto* image = Widget<Image>();
             DOFillAmount(image, 0.25f, 1.0f);
             return [image] { return Values{image->fillAmount(), 0, 0, 0}; };
         }},
        {"CanvasGroup DOFade",
         {1, 0, 0, 0},
         {0, 0, 0, 0},
         [] {
             auto* group = Widget<CanvasGroup>();
             DOFade(group, 0.0f, 1.0f);
             return [group] { return Values{group->alpha, 0, 0, 0}; };
         }},
    };
}

// UiCases builds only the table; each object is created by make, inside CheckShortcut. That
// matters because every row ends with PlayerLoop::Shutdown, which would take objects made in
// advance for later rows with it.
TEST_F(TweenFxFixture, EveryUiShortcutMovesItsPropertyFromStartToEndWithTheDefaultEase) {
    for (const ShortcutCase& c : UiCases()) CheckShortcut(c);
}

// The canvas applies every rect each frame from its anchored position: a move of a UI object must go
// there, or the next refresh puts the object back. Checked half-way and at the end, each time after a
// refresh, against the local position the tween wants.
TEST_F(TweenFxFixture, PositionShortcutsOnAUiObjectOutlastTheCanvasRefresh) {
    struct MoveCase {
        const char* name;
        Values end;  // the local position at the end
        std::function<Tween(Transform*)> start;
    };
    // The local origin is the canvas centre, so half the canvas comes off each anchored
    // coordinate: 100 - 540 = -440 and 200 - 1200 = -1000. The last check in the loop goes the
    // other way: a local x of 10 must be anchored at 10 + 540 = 550.
    const Vec3 from{-440, -1000, 0};  // anchored (100, 200) at the bottom-left of a 1080 x 2400 canvas
    // DOMove and its one-axis forms take world coordinates while the table is written in local
    // ones, so the target is converted through the parent canvas.
    const auto world = [](Transform* t, Vec3 local) { return t->Parent()->TransformPoint(local); };
    const std::vector<MoveCase> cases = {
        {"DOLocalMove",
         {10, 20, 5, 0},
         [](Transform* t) {
             // An anchored position has no z, so the step from 0 to 5 shows that depth is moved
             // too and that the refresh leaves it alone.
             return DOLocalMove(t, {10, 20, 5}, 1.0f);
         }},
        {"DOLocalMoveX", {10, -1000, 0, 0}, [](Transform* t) { return DOLocalMoveX(t, 10, 1.0f); }},
        {"DOLocalMoveY", {-440, 20, 0, 0}, [](Transform* t) { return DOLocalMoveY(t, 20, 1.0f); }},
        {"DOMove",
         {10, 20, 5, 0},
         [world](Transform* t) {
             return DOMove(t, world(t, {10, 20, 5}), 1.0f);
         }},
        {"DOMoveX",
         {10, -1000, 0, 0},
         [world](Transform* t) {
             // Only the world x is passed on. The zero y given to the conversion has no effect on
             // it as long as the canvas isn't rotated.
             return DOMoveX(t, world(t, {10, 0, 0}).x, 1.0f);
         }},
        {"DOMoveY",
         {-440, 20, 0, 0},
         [world](Transform* t) {
             return DOMoveY(t, world(t, {0, 20, 0}).y, 1.0f);
         }},
    };
    for (const MoveCase& c : cases) {
        // Each row builds its own canvas because the Shutdown at the end of the loop ends the
        // world. The screen size has to be set before the refresh, as the expected local positions
        // are worked out for 1080 x 2400.
        UI::SetScreenSize(1080, 2400);
        GameObject* canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>();
        RectTransform* r = EnsureRectTransform(GameObject::Create("moved", canvas->transform()));
        r->Set({0, 0}, {0, 0}, {100, 200}, {50, 50});
        UI::Refresh();
        Transform* t = r->transform();
        // Later checks interpolate from this position, so a wrong layout stops the test here
        // instead of showing up as a tween error.
        ASSERT_TRUE(NearValues(Of(t->LocalPosition()), Of(from), 1e-3f)) << c.name;
        c.start(t);
        Frames(kFps / 2);
        UI::Refresh();
        // The tolerance is wider half-way than at the end: y may travel 1020 units, from -1000 to
        // 20, and rounding in the ease value grows with that distance.
        EXPECT_TRUE(NearValues(Of(t->LocalPosition()), Eased(Of(from), c.end, 0.5f), 0.05f)) << c.name;
        Frames(kFps / 2);
        UI::Refresh();
        EXPECT_TRUE(NearValues(Of(t->LocalPosition()), c.end, 1e-3f)) << c.name;
        // The rect holds the move: its anchored position is the end less the anchor's place.
        EXPECT_TRUE(
            NearValues(Of(r->anchoredPosition()), Values{c.end[0] + 540, c.end[1] + 1200, 0, 0}, 1e-3f))
            << c.name;
        PlayerLoop::Shutdown();
    }
}

// Motions that move the position (here a jump and a path) go through the rect as well.
TEST_F(TweenFxFixture, PositionMotionsOnAUiObjectEndWhereTheyAimAfterARefresh) {
    const std::vector<std::pair<const char*, std::function<Tween(Transform*, Vec3)>>> cases = {
        {"DOJump", [](Transform* t, Vec3 end) { return DOJump(t, end, 300.0f, 2, 1.0f); }},
        {"DOPath",
         [](Transform* t, Vec3 end) {
             // The first waypoint lies 100 world units above the goal, so the path has to pass
             // over it and come back down to finish right.
             return DOPath(t, {end + Vec3{0, 100, 0}, end}, 1.0f);
         }},
    };
    for (const auto& [name, start] : cases) {
        UI::SetScreenSize(1080, 2400);
        GameObject* canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>();
        RectTransform* r = EnsureRectTransform(GameObject::Create("moved", canvas->transform()));
        r->Set({0, 0}, {0, 0}, {100, 200}, {50, 50});
        UI::Refresh();
        Transform* t = r->transform();
        // The goal is converted after the refresh, through the canvas that also gives the local
        // position compared below; both must come back to (10, 20).
        const Vec3 end = t->Parent()->TransformPoint({10, 20, 0});
        start(t, end);
        Frames(kFps);
        UI::Refresh();
        EXPECT_TRUE(NearValues(Of(t->LocalPosition()), Values{10, 20, 0, 0}, 1e-2f)) << name;
        PlayerLoop::Shutdown();
    }
}

TEST_F(TweenFxFixture, AnchoredPositionRelativeAndFrom) {
    RectTransform* r = Rect({10, 20});
    // Relative makes the end an offset from the start: (10, 20) + (5, -5) = (15, 15).
    DOAnchorPos(r, {5, -5}, 1.0f).SetRelative();
    // A second is 60 frames; the two more make sure the tween has finished even if the summed
    // frame times fall slightly short of it.
    Frames(62);
    EXPECT_TRUE(NearValues(Of(r->anchoredPosition()), {15, 15, 0, 0}, 1e-4f));

    auto* group = Widget<CanvasGroup>();
    // From turns the tween round: the given 0 becomes the start and the alpha the group had, 1,
    // becomes the end.
    DOFade(group, 0.0f, 1.0f).From();
    EXPECT_EQ(group->alpha, 0.0f) << "From shows the given value at once";
    Frames(62);
    EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(TweenFxFixture, AnchorPosSnappingSetsWholeNumbers) {
    RectTransform* r = Rect({0, 0});
    // The last argument turns snapping on. Without it an ease value of 0.5 would give (18.5,
    // -5.5), which the loop would catch; whole numbers of this size are exact in a float, so
    // equality is the right comparison.
    DOAnchorPos(r, {37, -11}, 1.0f, true);
    for (int i = 0; i < kFps + 2; ++i) {
        Frames(1);
        const Vec2 p = r->anchoredPosition();
        EXPECT_EQ(p.x, std::round(p.x)) << "frame " << i;
        EXPECT_EQ(p.y, std::round(p.y)) << "frame " << i;
    }
    EXPECT_EQ(r->anchoredPosition(), Vec2(37, -11));
}

TEST_F(TweenFxFixture, FillAmountBeyondOneIsClampedByTheImage) {
    auto* image = Widget<Image>();
    // A new image is already full, as the DOFillAmount row in UiCases shows, so it is emptied
    // first. Otherwise a tween that did nothing would also end at 1.
    image->SetFillAmount(0.0f);
    DOFillAmount(image, 2.0f, 1.0f);
    Frames(62);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(TweenFxFixture, UiTextIsTypedOverAndEndsExact) {
    auto* text = Widget<Text>();
    text->text = "....";
    // Linear ease makes the share of time the share of characters: 0.55 * 6 = 3.3, so three whole
    // letters. They replace the first three dots and leave the fourth. The letters take two bytes
    // each in UTF-8, so counting bytes would skip six places in the old text and lose that last
    // dot.
    DOText(text, "Привет", 1.0f).SetEase(Ease::Linear);
    Frames(33);  // 0.55 s: three of six characters typed, three of six typed over
    EXPECT_EQ(text->text, "При.");
    Frames(32);
    EXPECT_EQ(text->text, "Привет");
}

TEST_F(TweenFxFixture, UiTargetDestroyedMidTweenKillsItQuietly) {
    // The tweens act on a component, but what gets destroyed is the object that owns it, so the
    // death has to reach them through the component. Each start adds its component to the fresh
    // object that CheckDiesQuietly passes in.
    const std::vector<LifeCase> cases = {
        {"DOAnchorPos",
         [](GameObject* go) {
             return DOAnchorPos(EnsureRectTransform(go), {50, 50}, 1.0f);
         }},
        {"DOSizeDelta",
         [](GameObject* go) {
             return DOSizeDelta(EnsureRectTransform(go), {50, 50}, 1.0f);
         }},
        {"Image DOColor",
         [](GameObject* go) { return DOColor(go->AddComponent<Image>(), UiColor::Black(), 1.0f); }},
        {"DOFillAmount", [](GameObject* go) { return DOFillAmount(go->AddComponent<Image>(), 0.0f, 1.0f); }},
        {"Text DOText", [](GameObject* go) { return DOText(go->AddComponent<Text>(), "typed out", 1.0f); }},
        {"CanvasGroup DOFade",
         [](GameObject* go) { return DOFade(go->AddComponent<CanvasGroup>(), 0.0f, 1.0f); }},
        {"Outline DOFade", [](GameObject* go) { return DOFade(go->AddComponent<Outline>(), 0.0f, 1.0f); }},
        {"Outline DOColor",
         [](GameObject* go) { return DOColor(go->AddComponent<Outline>(), UiColor::White(), 1.0f); }},
    };
    // Eight cases run twice, first with the destruction put off to the end of the frame, then with
    // it done at once.
    for (const bool immediate : {false, true})
        for (const LifeCase& c : cases) CheckDiesQuietly(c, immediate);
}

TEST_F(TweenFxFixture, KillByUiTargetReachesItsTweensOnly) {
    RectTransform* r = Rect({0, 0});
    // The image sits on the same object as the rect, so this tells a kill by component from a kill
    // by object.
    auto* image = r->gameObject()->AddComponent<Image>();
    DOAnchorPosX(r, 100, 1.0f);
    DOSizeDelta(r, {10, 10}, 1.0f);
    DOFade(image, 0.0f, 1.0f);
    Frames(10);
    // Kill returns how many tweens it ended: the position and size ones on the rect. The fade
    // belongs to the image and keeps running.
    EXPECT_EQ(Tweens::Kill(r), 2);
    EXPECT_TRUE(Tweens::IsTweening(image));
    EXPECT_FALSE(Tweens::IsTweening(r));
}

// The fade reaches what is drawn: the outline's glyphs (red, under the white face) fade while the face
// keeps its alpha.
TEST_F(TweenFxFixture, OutlineFadeShowsInTheDrawnTextOverTime) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = GameObject::Create("text", canvas->transform());
    auto* text = go->AddComponent<Text>();
    text->text = "Hi";
    text->rectTransform()->SetSizeDelta({400, 100});
    auto* outline = go->AddComponent<Outline>();
    // Pure red has no green, while the white face has full green. That is how the lambda below
    // tells outline vertices from face vertices.
    outline->effectColor = UiColor{1, 0, 0, 1};
    outline->effectDistance = {2, -2};
    DOFade(outline, 0.0f, 1.0f).SetEase(Ease::Linear);

    // Alpha of the drawn outline vertices (every one must agree) and whether the face stayed opaque.
    const auto drawn = [] {
        DrawList list;
        UI::BuildDrawList(list);
        // Negative means no outline vertex has been seen yet. If none is drawn, the -1 comes back
        // and fails the check even at t = 1, where an alpha of 0 is wanted.
        float outlineAlpha = -1.0f;
        bool faceOpaque = false, agree = true;
        for (const Vertex& v : list.Vertices()) {
            if (v.colour.g > 0.5f) {
                faceOpaque = std::abs(v.colour.a - 1.0f) < 1e-4f;
            } else {
                // Each outline vertex is compared with the one before it, and a single jump clears
                // the flag for good.
                if (outlineAlpha >= 0.0f && std::abs(outlineAlpha - v.colour.a) > 1e-4f) agree = false;
                outlineAlpha = v.colour.a;
            }
        }
        return std::tuple{outlineAlpha, faceOpaque, agree};
    };
    const struct {
        int frames;  // since the previous row
        float t;
    } rows[] = {{0, 0.0f}, {30, 0.5f}, {30, 1.0f}};
    // Frames add up from row to row: 0, 30 and 60 give outline alphas of 1, 0.5 and 0. The first
    // row draws before any frame has passed and so sees the untouched start.
    for (const auto& row : rows) {
        Frames(row.frames);
        SCOPED_TRACE(::testing::Message() << "t=" << row.t);
        const auto [alpha, faceOpaque, agree] = drawn();
        EXPECT_NEAR(alpha, 1.0f - row.t, 1e-3f);
        EXPECT_TRUE(faceOpaque);
        EXPECT_TRUE(agree);
    }
    EXPECT_FALSE(Tweens::IsTweening(outline));
    UI::Reset();
}

TEST_F(TweenFxFixture, NullUiObjectIsLoggedAndGetsAnEmptyTween) {
    // The casts pick the overload, since a bare nullptr would fit several pointer types. The name
    // in each row must be the one the shortcut logs, which is why DOFade and DOColor appear more
    // than once.
    const std::vector<std::pair<const char*, std::function<Tween()>>> cases = {
        {"DOAnchorPos", [] { return DOAnchorPos(nullptr, {}, 1.0f); }},
        {"DOAnchorPosY", [] { return DOAnchorPosY(nullptr, 1.0f, 1.0f); }},
        {"DOSizeDelta", [] { return DOSizeDelta(nullptr, {}, 1.0f); }},
        {"DOFade", [] { return DOFade(static_cast<Graphic*>(nullptr), 0.0f, 1.0f); }},
        {"DOColor", [] { return DOColor(static_cast<Graphic*>(nullptr), UiColor{}, 1.0f); }},
        {"DOFillAmount", [] { return DOFillAmount(nullptr, 0.0f, 1.0f); }},
        {"DOText", [] { return DOText(static_cast<Text*>(nullptr), "x", 1.0f); }},
        {"DOFade", [] { return DOFade(static_cast<CanvasGroup*>(nullptr), 0.0f, 1.0f); }},
        {"DOFade", [] { return DOFade(static_cast<Outline*>(nullptr), 0.0f, 1.0f); }},
        {"DOColor", [] { return DOColor(static_cast<Outline*>(nullptr), UiColor{}, 1.0f); }},
    };
    for (const auto& [name, call] : cases) {
        SCOPED_TRACE(name);
        // A new capture for each row keeps the count of one warning tied to a single call.
        log::Capture capture;
        // Chaining SetLoops shows that an empty tween still accepts settings and stays inactive
        // afterwards.
        EXPECT_FALSE(call().SetLoops(3).IsActive());
        EXPECT_TRUE(capture.HasPart(std::string(name) + ": no object"));
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace zeph::engine::test
