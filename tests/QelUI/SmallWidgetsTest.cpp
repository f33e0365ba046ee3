/*
 * Exercises the widget kit's small components one by one, each in a world the test builds itself.
 * A test typically makes a canvas and a few objects, adds the component, steps frames and reads
 * back the transform, colour, text or event count it drives. Where a component reads its fields as
 * it starts, its object is switched off first and switched on when they are set. Frames last 1/60
 * s, so frame counts stand for durations. Tables of cases share one fixture, so passes whose
 * leftovers could matter destroy their objects. The drag tests at the end add a camera, a ball and
 * injected pointer moves.
 */
#include "QelUI/CanvasAutoFit.h"
#include "QelUI/DelayFadeIn.h"
#include "QelUI/DragRaycastReceiver.h"
#include "QelUI/FSMClearSignals.h"
#include "QelUI/GrayMaterial.h"
#include "QelUI/ScrollSync.h"
#include "QelUI/UIAtlasFrame.h"
#include "QelUI/UIButtonSlider.h"
#include "QelUI/UICanvasFit.h"
#include "QelUI/UIDragRaycast.h"
#include "QelUI/UIFrameAnimate.h"
#include "QelUI/UIGroupFade.h"
#include "QelUI/UIHorseRaceLamp.h"
#include "QelUI/UIImageFlyTo.h"
#include "QelUI/UIImageGray.h"
#include "QelUI/UIImageGraySingle.h"
#include "QelUI/UIInputCounter.h"
#include "QelUI/UILoadingDot.h"
#include "QelUI/UIPivotIndex.h"
#include "QelUI/UIPositionIndex.h"
#include "QelUI/UISafeArea.h"
#include "QelUI/UIScrollImage.h"
#include "QelUI/UISineColor.h"
#include "QelUI/UISliderPin.h"
#include "QelUiTest.h"
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/scene/CameraComponent.h"
#include "engine/scene/Collider3D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

class SmallWidgetsTest : public QelUiTest {};

TEST_F(SmallWidgetsTest, AtlasFrameNamesFromTheTemplate) {
    // The three frames have different widths, 8, 16 and 4, so the size of the image alone tells
    // which one was applied.
    auto atlas = std::make_shared<engine::SpriteAtlas>(engine::SpriteAtlas::FromJson(
        engine::Texture::Create(64, 64),
        R"({"frames": [{"name": "7", "x": 0, "y": 0, "w": 8, "h": 8}, {"name": "ball_7", "x": 8, "y": 0, "w": 16, "h": 8},
                       {"name": "99999", "x": 0, "y": 8, "w": 4, "h": 4}]})",
        "test"));
    GameObject* canvas = MakeCanvas();
    engine::Image* image = MakeImage("img", canvas->transform(), 0, 0, 10, 10);
    auto* frame = image->gameObject()->AddComponent<UIAtlasFrame>();
    frame->atlas = atlas;
    struct Case {
        const char* templ;
        int index;
        int stored;
        const char* name;
        float width;  // native size of the frame shown
    };
    // The index takes the place of the star: "ball_*" with 7 asks for "ball_7". An index of 100000
    // is held at 99999 before the name is made.
    for (const Case& c : std::vector<Case>{
             {"*", 7, 7, "7", 8}, {"ball_*", 7, 7, "ball_7", 16}, {"*", 100000, 99999, "99999", 4}}) {
        frame->atlasNameTemplate = c.templ;
        frame->SetIndex(c.index);
        EXPECT_EQ(frame->index(), c.stored);
        EXPECT_EQ(frame->frameName(), c.name);
        ASSERT_TRUE(image->sprite);
        EXPECT_EQ(image->sprite->name, c.name);
        // The image was made 10 wide, so these widths also prove that it was resized to its frame.
        EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, c.width);
    }
    // A missing frame with a default sprite keeps the image; asked by name, the index resets.
    frame->defaultSprite = std::make_shared<engine::Sprite>();
    const auto shown = image->sprite;
    frame->SetFrameName("nothing");
    EXPECT_EQ(image->sprite, shown);
    // The table left the index at 99999, so 0 can only come from the reset.
    EXPECT_EQ(frame->index(), 0);
    // Without a default, a missing frame clears the image.
    frame->defaultSprite = nullptr;
    // The atlas has no frame for index 3, and the default sprite is gone by now.
    frame->SetIndex(3);
    EXPECT_EQ(image->sprite, nullptr);
    // Capturing starts only here, so nothing logged by the missing frames above is counted. The
    // range 7 to 7 holds no choice: it gives 7 and logs one warning.
    engine::log::Capture capture;
    frame->atlasNameTemplate = "*";
    frame->SetRandomIndex(7, 7);
    EXPECT_EQ(frame->index(), 7);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(SmallWidgetsTest, PositionIndexMovesOnlyAfterCreationAndPivotClamps) {
    GameObject* go = GameObject::Create("pos");
    // While the object has never been active, SetIndex stores the index but leaves the position
    // alone.
    go->SetActive(false);
    auto* pos = go->AddComponent<UIPositionIndex>();
    pos->postions = {{1, 2, 3}, {4, 5, 6}};
    pos->SetIndex(1);
    EXPECT_EQ(pos->index(), 1);
    EXPECT_EQ(go->transform()->LocalPosition(), Vec3::Zero());
    go->SetActive(true);
    EXPECT_EQ(go->transform()->LocalPosition(), Vec3::Zero());  // creation does not apply the stored index
    // 9 is clamped to 1, the index already stored, and the object still has to move. Skipping the
    // work for an unchanged index would break this.
    pos->SetIndex(9);
    EXPECT_EQ(go->transform()->LocalPosition(), Vec3(4, 5, 6));

    GameObject* canvas = MakeCanvas();
    auto* pivot =
        MakeRect("p", canvas->transform(), 0, 0, 10, 10)->gameObject()->AddComponent<UIPivotIndex>();
    pivot->pivots = {{0, 0}, {1, 1}};
    // Both ends are clamped: -4 gives the first pivot and 10 the last.
    pivot->SetIndex(-4);
    EXPECT_EQ(pivot->rect()->pivot(), engine::Vec2(0, 0));
    EXPECT_EQ(pivot->GetPivot(10), engine::Vec2(1, 1));
}

TEST_F(SmallWidgetsTest, CanvasFitsByScreenShape) {
    struct Case {
        int w, h;
        float autoMatch;
        float fitMatch;
        bool full;
    };
    // Height over width is 1.78, 1.67 and 1.33. CanvasAutoFit matches the height from the second
    // shape on, UICanvasFit only for the third. Both scalers start at 0.25, so a 0.25 afterwards
    // means the component left its scaler alone.
    for (const Case& c : std::vector<Case>{
             {1080, 1920, 0, 0.25f, false}, {1080, 1800, 1, 0.25f, false}, {1536, 2048, 1, 1, true}}) {
        // The size has to be set before the components are made, as they fit themselves to it.
        engine::UI::SetScreenSize(c.w, c.h);
        GameObject* a = GameObject::Create("auto");
        a->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.25f;
        a->AddComponent<CanvasAutoFit>();
        GameObject* b = GameObject::Create("fit");
        b->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.25f;
        auto* fit = b->AddComponent<UICanvasFit>();
        Frames(1);
        EXPECT_EQ(a->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, c.autoMatch)
            << c.w << "x" << c.h;
        EXPECT_EQ(b->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, c.fitMatch)
            << c.w << "x" << c.h;
        EXPECT_EQ(fit->isMatchedHeightFull, c.full);
        EXPECT_EQ(UICanvasFit::Instance(), fit);
        // The shared instance must go back to null with its object; otherwise the next pass could
        // be handed a destroyed one.
        engine::DestroyImmediate(b);
        EXPECT_EQ(UICanvasFit::Instance(), nullptr);
        engine::DestroyImmediate(a);
    }
}

TEST_F(SmallWidgetsTest, GrayImagesSpareTheExcludedOnesHoweverMany) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeImage("panel", canvas->transform(), 0, 0, 10, 10)->gameObject();
    // Of the 14 images, 0 to 11 are excluded, 12 is the only child left to turn grey and 13 is
    // inactive. The panel's own image turns grey as well.
    std::vector<engine::Image*> images;
    for (int i = 0; i < 14; ++i) images.push_back(MakeImage("i", panel->transform(), 0, 0, 10, 10));
    images[13]->gameObject()->SetActive(false);
    // The component collects its images when the panel is switched on, so the exclusions have to
    // be listed before that.
    panel->SetActive(false);
    auto* gray = panel->AddComponent<UIImageGray>();
    for (int i = 0; i < 12; ++i) gray->exitGrayArr.push_back(images[static_cast<std::size_t>(i)]);
    panel->SetActive(true);
    gray->SetIsGray(true);
    EXPECT_EQ(GrayMaterialOf(images[12])->_GrayRatio, 1.0f);
    EXPECT_EQ(GrayMaterialOf(panel->GetComponent<engine::Image>())->_GrayRatio, 1.0f);
    // An excluded image gets no grey material at all, rather than one with ratio 0.
    EXPECT_EQ(GrayMaterialOf(images[11]), nullptr);
    EXPECT_EQ(GrayMaterialOf(images[13]), nullptr);  // inactive at creation
    gray->SetIsGray(false);
    // Turning grey off keeps the material and sets its ratio to 0, so the pointer is still there
    // to read.
    EXPECT_EQ(GrayMaterialOf(images[12])->_GrayRatio, 0.0f);
}

// The grey components make their images draw grey: the images they carry draw their ratio, the
// excluded ones keep their colours.
TEST_F(SmallWidgetsTest, GrayComponentsDriveTheGreyTheirImagesDraw) {
    GameObject* canvas = MakeCanvas();
    engine::Image* single = MakeImage("single", canvas->transform(), 0, 0, 10, 10);
    auto* one = single->gameObject()->AddComponent<UIImageGraySingle>();
    GameObject* panel = MakeImage("panel", canvas->transform(), 0, 0, 10, 10)->gameObject();
    engine::Image* inside = MakeImage("inside", panel->transform(), 0, 0, 10, 10);
    engine::Image* kept = MakeImage("kept", panel->transform(), 0, 0, 10, 10);
    panel->SetActive(false);
    auto* group = panel->AddComponent<UIImageGray>();
    group->exitGrayArr.push_back(kept);
    panel->SetActive(true);
    struct Step {
        bool singleGray, groupGray;
    };
    // The two components are switched apart, together and off again, so one that reached into the
    // other's images would show up in one of the steps.
    for (const Step s : {Step{true, false}, Step{false, true}, Step{true, true}, Step{false, false}}) {
        one->SetIsGray(s.singleGray);
        group->SetIsGray(s.groupGray);
        EXPECT_EQ(single->grey, s.singleGray ? 1.0f : 0.0f);
        EXPECT_EQ(panel->GetComponent<engine::Image>()->grey, s.groupGray ? 1.0f : 0.0f);
        EXPECT_EQ(inside->grey, s.groupGray ? 1.0f : 0.0f);
        // Excluded from the group, so it stays at 0 in each step, also when everything around it
        // is grey.
        EXPECT_EQ(kept->grey, 0.0f);
    }
}

TEST_F(SmallWidgetsTest, ButtonSliderTogglesAndMovesItsKnob) {
    GameObject* canvas = MakeCanvas();
    engine::Image* body = MakeImage("slider", canvas->transform(), 300, 300, 200, 80);
    body->gameObject()->AddComponent<engine::Button>();
    GameObject* knob = MakeRect("knob", body->transform(), 50, 40, 60, 60)->gameObject();
    // Both children are made before the switch component is added to the knob, so they are there
    // when it starts.
    GameObject::Create("off", knob);
    GameObject::Create("on", knob);
    auto* sw = knob->AddComponent<UISwitchChild>();
    body->gameObject()->SetActive(false);
    auto* slider = body->gameObject()->AddComponent<UIButtonSlider>();
    slider->sliderImage = sw;
    // The array is indexed by state: 0 puts the knob at x = -50 and 1 puts it at 50.
    slider->localPosArr = {{-50, 0, 0}, {50, 0, 0}};
    std::vector<int> toggles;
    slider->onToggle = [&](int s) { toggles.push_back(s); };
    body->gameObject()->SetActive(true);
    Click({300, 300});
    // Twenty frames, a third of a second, are enough for the slide to end.
    Frames(20);
    EXPECT_NEAR(knob->transform()->LocalPosition().x, 50, 1e-3);
    Click({300, 300});
    Frames(20);
    EXPECT_NEAR(knob->transform()->LocalPosition().x, -50, 1e-3);
    EXPECT_EQ(toggles, (std::vector<int>{1, 0}));
    EXPECT_EQ(slider->state, 0);
    // A state beyond the array uses the last position, so the knob goes to 50, but the callback is
    // given the 5 as it was passed.
    slider->UpdateState(5);
    Frames(20);
    EXPECT_NEAR(knob->transform()->LocalPosition().x, 50, 1e-3);
    EXPECT_EQ(toggles.back(), 5);
}

TEST_F(SmallWidgetsTest, GroupFadeShowsHoldsFadesAndEndsOnce) {
    GameObject* go = GameObject::Create("fade");
    auto* group = go->AddComponent<engine::CanvasGroup>();
    go->SetActive(false);
    auto* fade = go->AddComponent<UIGroupFade>();
    fade->autoStart = true;
    int ends = 0;
    // With autoStart the sequence begins when the object is switched on, so the listener has to be
    // there first.
    fade->onFadeOut.AddListener([&] { ++ends; });
    go->SetActive(true);
    EXPECT_EQ(group->alpha, 1.0f);
    Frames(110);  // 1.83 s: still holding
    EXPECT_EQ(group->alpha, 1.0f);
    Frames(30);  // 2.33 s: fading out
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_GT(group->alpha, 0.0f);
    // Now 2.83 s in: the fade is over and its event has come once, not once per frame.
    Frames(30);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(ends, 1);
    fade->Restart();
    Frames(10);
    // Only ten frames into the new hold. The 40 frames that follow are 0.67 s, far less than the
    // hold alone would take, so the second end can only come from this call.
    fade->FadeOut();  // skips the rest of the wait
    Frames(40);
    EXPECT_EQ(ends, 2);
}

TEST_F(SmallWidgetsTest, DelayFadeInHidesThenShowsAfterItsDelayAndFadesFromClear) {
    GameObject* canvas = MakeCanvas();
    GameObject* row = MakeImage("row", canvas->transform(), 540, 400, 600, 120)->gameObject();
    // Hides the row at once: the checks that follow run before any frame is stepped.
    DelayFadeIn::Show(row, 1.0f);
    EXPECT_FALSE(row->ActiveSelf());
    // The row was made without a CanvasGroup, so Show must have added one.
    auto* group = row->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0.0f);
    Frames(59);  // 0.98 s
    EXPECT_FALSE(row->ActiveSelf());
    Frames(2);  // 1.02 s: shown, still nearly clear
    EXPECT_TRUE(row->ActiveSelf());
    EXPECT_LT(group->alpha, 0.3f);
    Frames(9);  // 1.17 s: half way through the fade
    EXPECT_GT(group->alpha, 0.2f);
    EXPECT_LT(group->alpha, 1.0f);
    Frames(12);  // 1.37 s: the fade of 0.35 s is over
    EXPECT_EQ(group->alpha, 1.0f);

    // A second call while the first waits starts the wait again; the first never shows the row.
    DelayFadeIn::Show(row, 1.0f);
    Frames(30);
    DelayFadeIn::Show(row, 1.0f);
    // By now the first wait would have ended, while the second is only 0.75 s old. A wait that had
    // not been cancelled would have shown the row.
    Frames(45);  // 1.25 s after the first call
    EXPECT_FALSE(row->ActiveSelf());
    EXPECT_EQ(group->alpha, 0.0f);
    Frames(20);  // 1.08 s after the second
    EXPECT_TRUE(row->ActiveSelf());

    // The wait dies with its object.
    const engine::Handle<GameObject> watched(row);
    // The id is made from the group's address only, so it can still be asked about after the group
    // is gone. The handle in turn reads null once its object is destroyed.
    const engine::TweenId fadeId(static_cast<const void*>(group));
    DelayFadeIn::Show(row, 0.5f);
    // The fade counts as a running tween from the call on, during its wait too, which is why its
    // disappearance can be checked below.
    EXPECT_TRUE(engine::Tweens::IsTweening(fadeId));
    engine::Destroy(row);
    Frames(2);  // gone at the end of the first frame, its wait dropped in the next
    EXPECT_EQ(watched.Get(), nullptr);
    EXPECT_FALSE(engine::Tweens::IsTweening(fadeId));
}

TEST_F(SmallWidgetsTest, InputCounterClampsTypedAndButtonCounts) {
    GameObject* canvas = MakeCanvas();
    auto* field = MakeImage("field", canvas->transform(), 300, 300, 200, 80)
                      ->gameObject()
                      ->AddComponent<engine::InputField>();
    GameObject* go = GameObject::Create("counter", canvas);
    go->SetActive(false);
    auto* counter = go->AddComponent<UIInputCounter>();
    counter->numberField = field;
    std::vector<int> heard;
    // Listens before the counter is switched on, so a change announced while starting would be
    // caught too. The list checked below begins with 9999, so there is none.
    counter->onCounterChange.AddListener([&](int v) { heard.push_back(v); });
    go->SetActive(true);
    EXPECT_EQ(field->text(), "0");
    struct Case {
        const char* typed;
        int value;
    };
    // Counts are held between 0 and 9999. Text that is no number gives 0, and so does "-5";
    // "99999999999", too large for 32 bits, ends at the upper limit like "12345".
    for (const Case& c : std::vector<Case>{
             {"12345", 9999}, {"12345", 9999}, {"abc", 0}, {"-5", 0}, {"99999999999", 9999}, {"42", 42}}) {
        counter->OnEditCounter(c.typed);
        EXPECT_EQ(counter->counter(), c.value) << c.typed;
    }
    // Six edits make four events: the repeated "12345" and the "-5" after "abc" leave the value as
    // it was, and an unchanged value is not announced.
    EXPECT_EQ(heard, (std::vector<int>{9999, 0, 9999, 42}));
    // Counts on from the 42 of the last edit and writes the result back into the field.
    counter->AddCount();
    EXPECT_EQ(field->text(), "43");
}

TEST_F(SmallWidgetsTest, SafeAreaInsetsOnlyTallScreens) {
    struct Case {
        int w, h;
        float top, bottom;
    };
    // At 2160 x 1080, twice as high as wide, the top edge comes down by 52 and the bottom edge
    // goes up by 34. At 1920 nothing changes.
    for (const Case& c : std::vector<Case>{{1080, 2160, -52, 34}, {1080, 1920, 0, 0}}) {
        engine::UI::SetScreenSize(c.w, c.h);
        GameObject* canvas = MakeCanvas();
        engine::RectTransform* rt = MakeRect("safe", canvas->transform(), 0, 0, 100, 100);
        // Stretching to the parent makes the offsets start at 0, so what is read below is the
        // inset itself. No frame is stepped: the inset is applied when the component is added.
        rt->StretchToParent();
        rt->gameObject()->AddComponent<UISafeArea>();
        EXPECT_FLOAT_EQ(rt->offsetMax().y, c.top);
        EXPECT_FLOAT_EQ(rt->offsetMin().y, c.bottom);
        engine::DestroyImmediate(canvas);
    }
}

TEST_F(SmallWidgetsTest, MarqueeWithoutChildrenWaitsAndSaysSo) {
    // The capture must exist before the component does, or an early message would be missed.
    engine::log::Capture capture;
    GameObject::Create("lamp")->AddComponent<UIHorseRaceLamp>();
    Frames(3);
    EXPECT_TRUE(capture.HasPart("no children"));
}

TEST_F(SmallWidgetsTest, MarqueeShowsEachChildInTurn) {
    GameObject* lamp = GameObject::Create("lamp");
    // The children come before the component, which then finds all three when it starts.
    for (int i = 0; i < 3; ++i) GameObject::Create("c", lamp);
    auto* race = lamp->AddComponent<UIHorseRaceLamp>();
    race->transitionTime = 0.2f;
    std::vector<int> shown;
    for (int step = 0; step < 4; ++step) {
        // Samples are taken 0.5, 1.5, 2.5 and 3.5 s in, each in the middle of a step, when nothing
        // is sliding.
        Frames(30);  // within each 1 s step, after the 0.2 s slide
        for (int i = 0; i < 3; ++i) {
            // The child on show rests at local y = 0. Four samples give four entries, so exactly
            // one child was there each time, and the fourth shows the wrap back to the first.
            if (std::abs(lamp->transform()->GetChild(i)->LocalPosition().y) < 1e-3f) shown.push_back(i);
        }
        Frames(30);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(SmallWidgetsTest, ReceiversPairByTagAndExitAfterTheKeepTime) {
    GameObject* emitterGo = GameObject::Create("emitter");
    auto* emitter = emitterGo->AddComponent<UIDragRaycast>();
    // Nobody assigned an icon, so the emitter must have made its own when it was added.
    ASSERT_TRUE(emitter->mIcon);
    struct Case {
        std::vector<std::string> emitTags;
        std::string receiveTag;
        bool reached;
    };
    // A receiver without a tag is reached by every emitter, even one that lists "wall". A tagged
    // one is reached only if its tag is listed, so an emitter with no tags misses "pot".
    for (const Case& c : std::vector<Case>{
             {{}, "", true}, {{}, "pot", false}, {{"pot"}, "pot", true}, {{"wall"}, "", true}}) {
        GameObject* target = GameObject::Create("target");
        auto* collider = target->AddComponent<engine::SphereCollider3D>();
        auto* receiver = target->AddComponent<DragRaycastReceiver>();
        receiver->receiveTag = c.receiveTag;
        int hits = 0, exits = 0;
        receiver->onRaycastHit.AddListener([&] { ++hits; });
        receiver->onRaycastExit.AddListener([&] { ++exits; });
        emitter->emitTags = c.emitTags;
        // The hit is filled in by hand with just a collider. No ray is cast here, so only the
        // matching of tags and the timing are tested.
        engine::RaycastHit3D hit;
        hit.collider = collider;
        // Each touch renews the keep time, so sixty touches in a row give sixty hits and not one
        // exit between them.
        for (int f = 0; f < 60; ++f) {
            emitter->OnRaycastHit(hit);
            Frames(1);
        }
        Frames(5);  // 0.083 s after the last touch
        EXPECT_EQ(exits, 0);
        Frames(2);
        EXPECT_EQ(hits, c.reached ? 60 : 0) << c.receiveTag;
        // A receiver that was never reached must not hear an exit either.
        EXPECT_EQ(exits, c.reached ? 1 : 0) << c.receiveTag;
        engine::DestroyImmediate(target);
    }
}

// ------------------------------------------------------------------------------ frame animation

std::shared_ptr<const engine::Sprite> NamedSprite(const std::string& name) {
    // A sprite with no texture will do, as the tests only compare names.
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// Frames step once per `speed` seconds and wrap; a chosen animation keeps the frame counter, and a
// name not in the list changes nothing shown.
TEST_F(SmallWidgetsTest, FrameAnimateStepsTheChosenAnimation) {
    GameObject* canvas = MakeCanvas();
    engine::Image* image = MakeImage("img", canvas->transform(), 0, 0, 10, 10);
    auto* anim = image->gameObject()->AddComponent<UIFrameAnimate>();
    // The lists have different lengths, 3 and 2, and different speeds, so a counter or timer
    // carried over from one to the other can be noticed. The loop flags differ as well.
    anim->aniDataList = {{"idle", {NamedSprite("i0"), NamedSprite("i1"), NamedSprite("i2")}, 0.25f, true},
                         {"run", {NamedSprite("r0"), NamedSprite("r1")}, 0.5f, false}};
    Frames(30);
    EXPECT_EQ(image->sprite, nullptr) << "nothing before an animation is chosen";
    EXPECT_EQ(anim->curFrameIndex, 0);
    const auto shown = [&] { return image->sprite ? image->sprite->name : std::string("none"); };
    anim->SetAnimation(0);
    // The first sprite is there at once, without waiting for a frame.
    EXPECT_EQ(shown(), "i0");
    EXPECT_EQ(anim->aniName(), "idle");
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        Frames(15);  // 0.25 s
        seen.push_back(shown());
    }
    // The counter runs on to 4 without being reset and the sprite is picked by remainder: 4 mod 3
    // = 1, hence "i1".
    EXPECT_EQ(seen, (std::vector<std::string>{"i1", "i2", "i0", "i1"})) << "loops whatever its loop flag";
    anim->SetAniName("run");
    EXPECT_EQ(anim->aniIndex(), 1);
    // The counter keeps its 4 across the change, and 4 mod 2 = 0 picks "r0". Half a second later
    // it is 5 and picks "r1".
    EXPECT_EQ(shown(), "r0") << "frame 4 of two frames";
    Frames(30);
    EXPECT_EQ(shown(), "r1");
    // An unknown name is stored, but the index stays at 1. The counter goes on to 6 in the old
    // animation, and 6 mod 2 = 0 shows "r0" again.
    anim->SetAniName("jump");
    EXPECT_EQ(anim->aniName(), "jump");
    EXPECT_EQ(anim->aniIndex(), 1);
    Frames(30);
    EXPECT_EQ(shown(), "r0") << "still the run animation";
    anim->SetAnimation(9);  // clamped to the last
    EXPECT_EQ(anim->aniName(), "run");
}

// ------------------------------------------------------------------------------ sine colour

// The phase starts at 0 (no random start): the colour reaches the target at a quarter of the period,
// is half way at a half and at the start colour at three quarters.
TEST_F(SmallWidgetsTest, SineColorSwingsBetweenItsTwoColours) {
    GameObject* canvas = MakeCanvas();
    engine::Image* image = MakeImage("img", canvas->transform(), 0, 0, 10, 10);
    // Switched off so that the swing starts, at phase 0, only when colours and period are set.
    image->gameObject()->SetActive(false);
    auto* sine = image->gameObject()->AddComponent<UISineColor>();
    sine->currentColor = {0, 0, 1, 1};
    sine->targetColor = {1, 0, 0, 0.5f};
    sine->period = 2;
    image->gameObject()->SetActive(true);
    // Compares all four channels, alpha included, to within 0.01, since the samples need not fall
    // exactly on the turning points.
    const auto near = [](engine::UiColor a, engine::UiColor b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
               std::abs(a.a - b.a) < 0.01f;
    };
    Frames(30);  // 0.5 s
    EXPECT_TRUE(near(image->color, {1, 0, 0, 0.5f}));
    Frames(30);
    // Half way between the two colours in each channel: red and blue at 0.5, alpha between 1 and
    // 0.5 at 0.75.
    EXPECT_TRUE(near(image->color, {0.5f, 0, 0.5f, 0.75f}));
    Frames(30);  // 1.5 s
    EXPECT_TRUE(near(image->color, {0, 0, 1, 1}));
    // Time standing still stops the swing.
    engine::Time::SetTimeScale(0);
    const engine::UiColor held = image->color;
    Frames(10);
    EXPECT_EQ(image->color, held);
    // The time scale belongs to the whole engine and not to this object, so it is put back before
    // the test ends.
    engine::Time::SetTimeScale(1);
}

// ------------------------------------------------------------------------------ loading dots

TEST_F(SmallWidgetsTest, LoadingDotCyclesItsDotsEveryQuarterSecond) {
    GameObject* canvas = MakeCanvas();
    auto* label =
        MakeRect("label", canvas->transform(), 0, 0, 300, 50)->gameObject()->AddComponent<engine::Text>();
    label->text = "Loading";
    label->gameObject()->AddComponent<UILoadingDot>();
    std::vector<std::string> seen;
    // Gives the loop time to start and write its first text.
    Frames(2);
    for (int i = 0; i < 9; ++i) {
        seen.push_back(label->text);
        // Sampling every 16 frames, 0.267 s, keeps pace with a step of 0.26 s, so each sample
        // falls in the next step.
        Frames(16);  // a dot step is 0.01 s of typing and 0.25 s of showing
    }
    const std::vector<std::string> cycle = {"Loading.", "Loading..", "Loading...", "Loading"};
    // Every step shows the next text of the cycle, over and over.
    ASSERT_EQ(seen.size(), 9u);
    // The test does not assume where the cycle stands at the first sample. It looks that text up
    // and counts on from there: if it is "Loading..", at place 1, sample 3 must be at (1 + 3) mod
    // 4 = 0, "Loading.".
    const auto first = std::find(cycle.begin(), cycle.end(), seen[0]);
    ASSERT_NE(first, cycle.end()) << seen[0];
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], cycle[(static_cast<std::size_t>(first - cycle.begin()) + i) % 4]) << i;
    // Destroying the label ends the loop quietly.
    engine::DestroyImmediate(label->gameObject());
    // A third of a second is longer than one dot step, so a loop that was still waiting would wake
    // up in this time and reach for the destroyed label.
    Frames(20);
}

TEST_F(SmallWidgetsTest, LoadingDotWithoutATextSaysSo) {
    engine::log::Capture capture;
    // The message has to name the object, which is how the faulty one is found in a scene.
    GameObject::Create("bare")->AddComponent<UILoadingDot>();
    Frames(2);
    EXPECT_TRUE(capture.HasPart("UILoadingDot on 'bare': no text"));
}

// ------------------------------------------------------------------------------ scroll sync

// The target list takes the own list's content height and follows its vertical position each frame.
TEST_F(SmallWidgetsTest, ScrollSyncMakesTheTargetFollowTheOwnList) {
    GameObject* canvas = MakeCanvas();
    // Builds a 400 x 400 view whose content hangs from the top edge: anchored along it, with its
    // pivot there, so that a change of height makes it grow downwards.
    const auto makeList = [&](const char* name, float x, float contentHeight) {
        engine::Image* view = MakeImage(name, canvas->transform(), x, 500, 400, 400);
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        // Without inertia a list stays where it is put, so the positions can be compared after one
        // frame.
        scroll->inertia = false;
        auto* content = engine::EnsureRectTransform(GameObject::Create("content", view->gameObject()));
        content->SetPivot({0.5f, 1});
        content->Set({0, 1}, {1, 1}, {0, 0}, {0, contentHeight});
        scroll->content = content;
        return scroll;
    };
    // The heights differ, 2000 against 700, so the target can only reach 2000 by taking it over.
    engine::ScrollRect* own = makeList("own", 300, 2000);
    engine::ScrollRect* target = makeList("target", 800, 700);
    own->gameObject()->SetActive(false);
    auto* sync = own->gameObject()->AddComponent<ScrollSync>();
    sync->targetScroll = target;
    own->gameObject()->SetActive(true);
    // The component found the list on its own object; the test assigned only the target.
    EXPECT_EQ(sync->ownScroll.Get(), own);
    Frames(1);
    EXPECT_NEAR(target->content->rect().height, 2000, 1e-3f);
    own->SetVerticalNormalizedPosition(0.25f);
    Frames(1);
    EXPECT_NEAR(target->verticalNormalizedPosition(), 0.25f, 1e-4f);
    own->SetVerticalNormalizedPosition(1);
    Frames(1);
    EXPECT_NEAR(target->verticalNormalizedPosition(), 1, 1e-4f);
    sync->targetScroll = nullptr;  // nothing to follow: nothing happens
    own->SetVerticalNormalizedPosition(0);
    Frames(1);
    // The own list has gone to 0, while the released target keeps the position it last followed
    // to.
    EXPECT_NEAR(target->verticalNormalizedPosition(), 1, 1e-4f);
}

// ------------------------------------------------------------------------------ scroll image

TEST_F(SmallWidgetsTest, ScrollImageMovesTheTextureRectAgainstItsVelocity) {
    GameObject* canvas = MakeCanvas();
    auto* go = MakeRect("sky", canvas->transform(), 0, 0, 100, 100)->gameObject();
    auto* raw = go->AddComponent<engine::RawImage>();
    // The rectangle is half as wide as the texture, so a component that reset the size would be
    // noticed.
    raw->uvRect = {0, 0, 0.5f, 1};
    go->SetActive(false);
    auto* scroll = go->AddComponent<UIScrollImage>();
    scroll->velocity = {0.2f, -0.1f};
    go->SetActive(true);
    Frames(60);
    // After one second the rectangle has moved by minus the velocity: 0.2 gives -0.2 and -0.1
    // gives 0.1. The picture therefore appears to move along the velocity. The position simply
    // goes below 0 and is not wrapped.
    EXPECT_NEAR(raw->uvRect.x, -0.2f, 1e-4f);
    EXPECT_NEAR(raw->uvRect.y, 0.1f, 1e-4f);
    EXPECT_EQ(raw->uvRect.width, 0.5f) << "only the position moves";
    Frames(30);
    EXPECT_NEAR(raw->uvRect.x, -0.3f, 1e-4f);
}

// ------------------------------------------------------------------------------ slider pin

// The pin rides the end of the slider's fill, along the slider's direction.
TEST_F(SmallWidgetsTest, SliderPinSitsAtTheEndOfTheFill) {
    struct Case {
        engine::Slider::Direction direction;
        bool horizontal;
        float end25, end75;  // the fill's end at values 0.25 and 0.75
    };
    // The track covers x from 100 to 500 and y from 300 to 700. Each end is written as the side
    // the fill starts from plus or minus its length: a quarter of 400 is 100 and three quarters
    // are 300.
    const Case cases[] = {
        {engine::Slider::Direction::LeftToRight, true, 100 + 100, 100 + 300},
        {engine::Slider::Direction::RightToLeft, true, 500 - 100, 500 - 300},
        {engine::Slider::Direction::BottomToTop, false, 300 + 100, 300 + 300},
        {engine::Slider::Direction::TopToBottom, false, 700 - 100, 700 - 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        GameObject* canvas = MakeCanvas();
        // A 400 x 400 track with its bottom-left at (100, 300).
        engine::RectTransform* track = MakeRect("track", canvas->transform(), 300, 500, 400, 400);
        auto* fill = engine::EnsureRectTransform(GameObject::Create("fill", track->gameObject()));
        // Stretched over the track with no margins, so the end of the fill is at exactly the
        // slider's share of 400 pixels.
        fill->Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto* slider = track->gameObject()->AddComponent<engine::Slider>();
        slider->direction = c.direction;
        slider->fillRect = fill;
        auto* pin =
            MakeRect("pin", canvas->transform(), 0, 0, 10, 10)->gameObject()->AddComponent<UISliderPin>();
        pin->slider = slider;
        for (const float value : {0.25f, 0.75f}) {
            // The pin follows during a frame, not when the value is set, so one frame has to pass
            // before it is read.
            slider->SetValue(value);
            Frames(1);
            const Vec3 p = pin->transform()->Position();
            const float along = c.horizontal ? p.x : p.y;
            EXPECT_NEAR(along, value < 0.5f ? c.end25 : c.end75, 0.5f) << value;
            // The pin was made at (0, 0) and moves along the slider only, so its other coordinate
            // must still be 0.
            EXPECT_NEAR(c.horizontal ? p.y : p.x, 0, 1e-3f) << "the other axis stays";
        }
        // Takes track, fill and pin with it, so the next direction starts with a canvas of its
        // own.
        engine::DestroyImmediate(canvas);
    }
}

// ------------------------------------------------------------------------------ clear signals

// A trigger set before a state is entered would take the state's transition at once; the behaviour
// clears it on entering (and the exit list on leaving), so the animator stays.
TEST_F(SmallWidgetsTest, ClearSignalsResetsTheListedTriggers) {
    // One behaviour with two lists: "jump" is dropped on entering the state it is attached to,
    // "land" on leaving it.
    auto clear = std::make_shared<FSMClearSignals>();
    clear->ClearEnter = {"jump"};
    clear->ClearExit = {"land"};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{.name = "jump", .type = engine::AnimatorParameterType::Trigger},
                              {.name = "land", .type = engine::AnimatorParameterType::Trigger}};
    controller->states = {{.name = "Rest", .length = 1, .loop = true},
                          {.name = "Idle", .length = 1, .loop = true, .behaviours = {clear}},
                          {.name = "Jump", .length = 1, .loop = true},
                          {.name = "Land", .length = 1, .loop = true}};
    // There is one way out of Idle and one out of Rest, and none back. That is why the test uses
    // Play to change state.
    controller->transitions = {{.from = "Idle", .to = "Jump", .conditions = {{.parameter = "jump"}}},
                               {.from = "Rest", .to = "Land", .conditions = {{.parameter = "land"}}}};
    auto* animator = GameObject::Create("hero")->AddComponent<engine::Animator>(controller);
    Frames(1);
    // Set before Idle is entered, where it would stay pending and send the animator on to Jump as
    // soon as Idle began.
    animator->SetTrigger("jump");
    animator->Play("Idle");
    Frames(3);
    EXPECT_TRUE(animator->GetCurrentState().IsName("Idle")) << "the early jump was cleared on entering";
    // The same trigger set inside the state has to work. This shows that the clearing happens on
    // entering only and not in every frame.
    animator->SetTrigger("jump");
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentState().IsName("Jump")) << "a jump set in the state is taken";

    animator->Play("Idle");
    Frames(1);
    // Idle has no use for "land", so it is still pending when Idle is left. If it were not cleared
    // then, Rest would go straight to Land.
    animator->SetTrigger("land");
    animator->Play("Rest");  // leaving Idle clears "land"
    Frames(3);
    EXPECT_TRUE(animator->GetCurrentState().IsName("Rest"));
}

// A receiver of any kind: the emitter finds the interface, not one concrete type.
class PointReceiver : public engine::ComponentT<PointReceiver>, public IRaycastReceiver {
  public:
    [[nodiscard]] std::string GetReceiveTag() const override { return tag; }
    // Keeping each point gives the test both the number of hits and the place of the latest one.
    void OnHitRayCast(const engine::RaycastHit3D& hit) override { points.push_back(hit.point); }
    // Empty at first, which lets an emitter without tags reach it. The test sets it later to shut
    // that emitter out.
    std::string tag;
    std::vector<Vec3> points;
};

// A finger drags the emitter's icon over scene objects through the event system; the main camera's ray
// runs through the icon. The camera shows 100 pixels a unit from the bottom-left of the screen, so the
// ball at (5, 10) lies under pixel (500, 1000).
class DragRaycastTest : public QelUiTest {
  protected:
    void SetUp() override {
        QelUiTest::SetUp();
        auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::CameraComponent>();
        // The size is half the height in units: 24 units over 2400 pixels give 100 pixels a unit.
        cam->orthographicSize = 12;  // 2400 pixels high by default
        // Half of the 10.8 by 24 units in view is 5.4 and 12, so the bottom-left corner of the
        // screen falls on the world's origin.
        cam->transform()->SetPosition({5.4f, 12, -10});
        ball = GameObject::Create("ball");
        ball->transform()->SetPosition({5, 10, 0});
        ball->AddComponent<engine::SphereCollider3D>();
        GameObject* canvas = MakeCanvas();
        emitter = MakeImage("slot", canvas->transform(), 200, 200, 100, 100)
                      ->gameObject()
                      ->AddComponent<UIDragRaycast>();
    }
    // Flips y in the same way as Press, because both feed the input, which counts from the top: UI
    // (300, 300) goes in as (300, 1620).
    static void MoveTo(engine::Vec2 at) { engine::Input::InjectMove(0, {at.x, kScreenH - at.y}); }
    // Presses on the emitter and drags past the threshold, to (300, 300).
    void StartDrag() {
        // Press and move come in separate frames, so that the press is taken by the emitter before
        // the finger leaves it.
        Press({200, 200});
        Frames(1);
        MoveTo({300, 300});
        Frames(1);
        ASSERT_TRUE(emitter->isDragging);
    }
    GameObject* ball = nullptr;
    UIDragRaycast* emitter = nullptr;
};

TEST_F(DragRaycastTest, TheIconFollowsTheFingerAndTheRayFindsAnyReceiver) {
    auto* receiver = ball->AddComponent<PointReceiver>();
    StartDrag();
    // With no offset set, the icon is exactly under the finger. That point is (3, 3) in the world,
    // well away from the ball at (5, 10).
    const engine::Vec3 start = emitter->mIcon->transform()->Position();
    EXPECT_NEAR(start.x, 300, 1e-3);
    EXPECT_NEAR(start.y, 300, 1e-3);
    EXPECT_TRUE(receiver->points.empty()) << "nothing under the icon yet";
    MoveTo({500, 1000});
    Frames(10);
    // Ten frames were run; one may pass before the icon has reached the ball.
    EXPECT_GE(receiver->points.size(), 9u);
    ASSERT_FALSE(receiver->points.empty());
    // The ray along +z meets the ball's front at z = -0.5.
    EXPECT_NEAR(receiver->points.back().x, 5, 1e-3);
    EXPECT_NEAR(receiver->points.back().y, 10, 1e-3);
    EXPECT_NEAR(receiver->points.back().z, -0.5f, 1e-3);
    ASSERT_TRUE(emitter->lastHit.has_value());
    EXPECT_EQ(emitter->lastHit->collider->gameObject(), ball);

    // Dropped over the ball: one more hit, then the icon is back on the emitter.
    const std::size_t held = receiver->points.size();
    Release();
    Frames(1);
    EXPECT_FALSE(emitter->isDragging);
    EXPECT_EQ(receiver->points.size(), held + 1);
    EXPECT_EQ(emitter->mIcon->transform()->LocalPosition(), Vec3::Zero());
    Frames(5);
    EXPECT_EQ(receiver->points.size(), held + 1) << "no cast once the drag ended";

    // A receiver whose tag the emitter does not list is never reached.
    receiver->tag = "pot";
    StartDrag();
    MoveTo({500, 1000});
    Frames(5);
    Release();
    Frames(1);
    // Neither the five frames over the ball nor the drop added a hit, so the tag is checked on
    // both paths.
    EXPECT_EQ(receiver->points.size(), held + 1);
}

TEST_F(DragRaycastTest, HeldOverAReceiverItHitsEachFrameAndExitsAfterTheKeepTime) {
    auto* receiver = ball->AddComponent<DragRaycastReceiver>();
    int hits = 0, exits = 0;
    receiver->onRaycastHit.AddListener([&] { ++hits; });
    receiver->onRaycastExit.AddListener([&] { ++exits; });
    // The icon sits 100 pixels above the finger: the finger at (500, 900) puts it on the ball.
    emitter->offset = {0, 100};
    StartDrag();
    MoveTo({500, 900});
    Frames(60);
    // One hit a frame, with room for one more or one less at the start of the hold.
    EXPECT_GE(hits, 59);
    EXPECT_LE(hits, 61);
    EXPECT_EQ(exits, 0);
    EXPECT_NEAR(emitter->mIcon->transform()->Position().y, 1000, 1e-3);
    // The icon goes to (900, 1000), or (9, 10) in the world: four units from the ball's centre,
    // far outside its radius of half a unit.
    MoveTo({900, 900});  // off the ball
    Frames(5);
    EXPECT_EQ(exits, 0);
    Frames(3);
    EXPECT_EQ(exits, 1);
    const int before = hits;
    Release();
    // The drag ends away from the ball, so the drop gives no hit, and an exit already reported is
    // not repeated.
    Frames(10);
    EXPECT_EQ(hits, before);
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace zeph::testing
