#include "QelUI/CanvasAutoFit.h"
#include "QelUI/UIAtlasFrame.h"
#include "QelUI/UIButtonSlider.h"
#include "QelUI/UICanvasFit.h"
#include "QelUI/UIDragRaycast.h"
#include "QelUI/UIGroupFade.h"
#include "QelUI/UIHorseRaceLamp.h"
#include "QelUI/UIImageFlyTo.h"
#include "QelUI/UIImageGray.h"
#include "QelUI/UIImageGraySingle.h"
#include "QelUI/UIInputCounter.h"
#include "QelUI/UIPivotIndex.h"
#include "QelUI/UIPositionIndex.h"
#include "QelUI/UISafeArea.h"
#include "QelUiTest.h"
#include "engine/render/Texture.h"
#include "engine/scene/Collider3D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"

#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

class SmallWidgetsTest : public QelUiTest {};

TEST_F(SmallWidgetsTest, AtlasFrameNamesFromTheTemplate) {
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
    for (const Case& c : std::vector<Case>{
             {"*", 7, 7, "7", 8}, {"ball_*", 7, 7, "ball_7", 16}, {"*", 100000, 99999, "99999", 4}}) {
        frame->atlasNameTemplate = c.templ;
        frame->SetIndex(c.index);
        EXPECT_EQ(frame->index(), c.stored);
        EXPECT_EQ(frame->frameName(), c.name);
        ASSERT_TRUE(image->sprite);
        EXPECT_EQ(image->sprite->name, c.name);
        EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, c.width);
    }
    // A missing frame with a default sprite keeps the image; asked by name, the index resets.
    frame->defaultSprite = std::make_shared<engine::Sprite>();
    const auto shown = image->sprite;
    frame->SetFrameName("nothing");
    EXPECT_EQ(image->sprite, shown);
    EXPECT_EQ(frame->index(), 0);
    // Without a default, a missing frame clears the image.
    frame->defaultSprite = nullptr;
    frame->SetIndex(3);
    EXPECT_EQ(image->sprite, nullptr);
    engine::log::Capture capture;
    frame->atlasNameTemplate = "*";
    frame->SetRandomIndex(7, 7);
    EXPECT_EQ(frame->index(), 7);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(SmallWidgetsTest, PositionIndexMovesOnlyAfterCreationAndPivotClamps) {
    GameObject* go = GameObject::Create("pos");
    go->SetActive(false);
    auto* pos = go->AddComponent<UIPositionIndex>();
    pos->postions = {{1, 2, 3}, {4, 5, 6}};
    pos->SetIndex(1);
    EXPECT_EQ(pos->index(), 1);
    EXPECT_EQ(go->transform()->LocalPosition(), Vec3::Zero());
    go->SetActive(true);
    EXPECT_EQ(go->transform()->LocalPosition(), Vec3::Zero());  // creation does not apply the stored index
    pos->SetIndex(9);
    EXPECT_EQ(go->transform()->LocalPosition(), Vec3(4, 5, 6));

    GameObject* canvas = MakeCanvas();
    auto* pivot =
        MakeRect("p", canvas->transform(), 0, 0, 10, 10)->gameObject()->AddComponent<UIPivotIndex>();
    pivot->pivots = {{0, 0}, {1, 1}};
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
    for (const Case& c : std::vector<Case>{
             {1080, 1920, 0, 0.25f, false}, {1080, 1800, 1, 0.25f, false}, {1536, 2048, 1, 1, true}}) {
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
        engine::DestroyImmediate(b);
        EXPECT_EQ(UICanvasFit::Instance(), nullptr);
        engine::DestroyImmediate(a);
    }
}

TEST_F(SmallWidgetsTest, GrayImagesSpareTheExcludedOnesHoweverMany) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeImage("panel", canvas->transform(), 0, 0, 10, 10)->gameObject();
    std::vector<engine::Image*> images;
    for (int i = 0; i < 14; ++i) images.push_back(MakeImage("i", panel->transform(), 0, 0, 10, 10));
    images[13]->gameObject()->SetActive(false);
    panel->SetActive(false);
    auto* gray = panel->AddComponent<UIImageGray>();
    for (int i = 0; i < 12; ++i) gray->exitGrayArr.push_back(images[static_cast<std::size_t>(i)]);
    panel->SetActive(true);
    gray->SetIsGray(true);
    EXPECT_EQ(GrayMaterialOf(images[12])->_GrayRatio, 1.0f);
    EXPECT_EQ(GrayMaterialOf(panel->GetComponent<engine::Image>())->_GrayRatio, 1.0f);
    EXPECT_EQ(GrayMaterialOf(images[11]), nullptr);
    EXPECT_EQ(GrayMaterialOf(images[13]), nullptr);  // inactive at creation
    gray->SetIsGray(false);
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
    for (const Step s : {Step{true, false}, Step{false, true}, Step{true, true}, Step{false, false}}) {
        one->SetIsGray(s.singleGray);
        group->SetIsGray(s.groupGray);
        EXPECT_EQ(single->grey, s.singleGray ? 1.0f : 0.0f);
        EXPECT_EQ(panel->GetComponent<engine::Image>()->grey, s.groupGray ? 1.0f : 0.0f);
        EXPECT_EQ(inside->grey, s.groupGray ? 1.0f : 0.0f);
        EXPECT_EQ(kept->grey, 0.0f);
    }
}

TEST_F(SmallWidgetsTest, ButtonSliderTogglesAndMovesItsKnob) {
    GameObject* canvas = MakeCanvas();
    engine::Image* body = MakeImage("slider", canvas->transform(), 300, 300, 200, 80);
    body->gameObject()->AddComponent<engine::Button>();
    GameObject* knob = MakeRect("knob", body->transform(), 50, 40, 60, 60)->gameObject();
    GameObject::Create("off", knob);
    GameObject::Create("on", knob);
    auto* sw = knob->AddComponent<UISwitchChild>();
    body->gameObject()->SetActive(false);
    auto* slider = body->gameObject()->AddComponent<UIButtonSlider>();
    slider->sliderImage = sw;
    slider->localPosArr = {{-50, 0, 0}, {50, 0, 0}};
    std::vector<int> toggles;
    slider->onToggle = [&](int s) { toggles.push_back(s); };
    body->gameObject()->SetActive(true);
    Click({300, 300});
    Frames(20);
    EXPECT_NEAR(knob->transform()->LocalPosition().x, 50, 1e-3);
    Click({300, 300});
    Frames(20);
    EXPECT_NEAR(knob->transform()->LocalPosition().x, -50, 1e-3);
    EXPECT_EQ(toggles, (std::vector<int>{1, 0}));
    EXPECT_EQ(slider->state, 0);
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
    fade->onFadeOut.AddListener([&] { ++ends; });
    go->SetActive(true);
    EXPECT_EQ(group->alpha, 1.0f);
    Frames(110);  // 1.83 s: still holding
    EXPECT_EQ(group->alpha, 1.0f);
    Frames(30);  // 2.33 s: fading out
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_GT(group->alpha, 0.0f);
    Frames(30);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(ends, 1);
    fade->Restart();
    Frames(10);
    fade->FadeOut();  // skips the rest of the wait
    Frames(40);
    EXPECT_EQ(ends, 2);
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
    counter->onCounterChange.AddListener([&](int v) { heard.push_back(v); });
    go->SetActive(true);
    EXPECT_EQ(field->text(), "0");
    struct Case {
        const char* typed;
        int value;
    };
    for (const Case& c : std::vector<Case>{
             {"12345", 9999}, {"12345", 9999}, {"abc", 0}, {"-5", 0}, {"99999999999", 9999}, {"42", 42}}) {
        counter->OnEditCounter(c.typed);
        EXPECT_EQ(counter->counter(), c.value) << c.typed;
    }
    EXPECT_EQ(heard, (std::vector<int>{9999, 0, 9999, 42}));
    counter->AddCount();
    EXPECT_EQ(field->text(), "43");
}

TEST_F(SmallWidgetsTest, SafeAreaInsetsOnlyTallScreens) {
    struct Case {
        int w, h;
        float top, bottom;
    };
    for (const Case& c : std::vector<Case>{{1080, 2160, -52, 34}, {1080, 1920, 0, 0}}) {
        engine::UI::SetScreenSize(c.w, c.h);
        GameObject* canvas = MakeCanvas();
        engine::RectTransform* rt = MakeRect("safe", canvas->transform(), 0, 0, 100, 100);
        rt->StretchToParent();
        rt->gameObject()->AddComponent<UISafeArea>();
        EXPECT_FLOAT_EQ(rt->offsetMax().y, c.top);
        EXPECT_FLOAT_EQ(rt->offsetMin().y, c.bottom);
        engine::DestroyImmediate(canvas);
    }
}

TEST_F(SmallWidgetsTest, MarqueeWithoutChildrenWaitsAndSaysSo) {
    engine::log::Capture capture;
    GameObject::Create("lamp")->AddComponent<UIHorseRaceLamp>();
    Frames(3);
    EXPECT_TRUE(capture.HasPart("no children"));
}

TEST_F(SmallWidgetsTest, MarqueeShowsEachChildInTurn) {
    GameObject* lamp = GameObject::Create("lamp");
    for (int i = 0; i < 3; ++i) GameObject::Create("c", lamp);
    auto* race = lamp->AddComponent<UIHorseRaceLamp>();
    race->transitionTime = 0.2f;
    std::vector<int> shown;
    for (int step = 0; step < 4; ++step) {
        Frames(30);  // within each 1 s step, after the 0.2 s slide
        for (int i = 0; i < 3; ++i) {
            if (std::abs(lamp->transform()->GetChild(i)->LocalPosition().y) < 1e-3f) shown.push_back(i);
        }
        Frames(30);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(SmallWidgetsTest, ReceiversPairByTagAndExitAfterTheKeepTime) {
    GameObject* emitterGo = GameObject::Create("emitter");
    auto* emitter = emitterGo->AddComponent<UIDragRaycast>();
    ASSERT_TRUE(emitter->mIcon);
    struct Case {
        std::vector<std::string> emitTags;
        std::string receiveTag;
        bool reached;
    };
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
        engine::RaycastHit3D hit;
        hit.collider = collider;
        for (int f = 0; f < 60; ++f) {
            emitter->OnRaycastHit(hit);
            Frames(1);
        }
        Frames(5);  // 0.083 s after the last touch
        EXPECT_EQ(exits, 0);
        Frames(2);
        EXPECT_EQ(hits, c.reached ? 60 : 0) << c.receiveTag;
        EXPECT_EQ(exits, c.reached ? 1 : 0) << c.receiveTag;
        engine::DestroyImmediate(target);
    }
}

}  // namespace
}  // namespace zeph::testing
