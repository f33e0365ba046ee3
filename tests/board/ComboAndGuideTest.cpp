// The level screen's small helpers on a running scene: the combo banner and its sound, the combo counter's
// one-second window, and the prop guide that the next touch closes.

#include "GameSceneFixture.h"

#include "QelUI/UIPopAnimate.h"
#include "board/ComboCtrl.h"
#include "board/ComboTip.h"
#include "board/IComboBanner.h"
#include "board/UsePropGuide.h"
#include "engine/core/MethodTable.h"
#include "engine/scene/AtlasCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

#include <set>

namespace zeph {
namespace {

using testing::GameSceneTest;

// Stands in for the animated combo banner: counts its plays.
class BannerProbe : public engine::ComponentT<BannerProbe>, public IComboBanner {
  public:
    // Goes up by one with each call of Combo and is never reset; a test that needs a fresh count
    // adds a new probe.
    int plays = 0;
    void Combo() override { ++plays; }
    static void RegisterMethods(engine::MethodTable<BannerProbe>& t) { t.Add("Combo", &BannerProbe::Combo); }
};

class ComboAndGuideTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LoadGame();
    }
    // Counts the recorded sounds whose clip name contains the given text. Nothing is cleared here,
    // so the count covers earlier plays as well.
    static int Played(const std::string& clip) {
        int n = 0;
        for (const auto& r : engine::AudioSystem::Recorded())
            if (r.clip.find(clip) != std::string::npos) ++n;
        return n;
    }
    // Builds a banner out of the board's ball sprites: the index takes the place of the "*", so
    // index 2 shows ball_2. The object is left inactive, so that a test can see Show switch it on.
    static ComboTip* MakeTip() {
        engine::GameObject* tipObject = engine::GameObject::Create("ComboTip");
        auto* tip = tipObject->AddComponent<ComboTip>();
        engine::GameObject* image = engine::GameObject::Create("img", tipObject);
        engine::EnsureRectTransform(image);
        image->AddComponent<engine::Image>();
        tip->trsTip = image->transform();
        tip->atlas = engine::AtlasCache::Load("art/board");
        tip->atlasNameTemplate = "ball_*";
        tipObject->SetActive(false);
        return tip;
    }
};

TEST_F(ComboAndGuideTest, TheBannerShowsItsIndexOrALowerOneDrawnAndPlaysTheMatchingSound) {
    ComboTip* tip = MakeTip();
    engine::Image* image = tip->trsTip->gameObject()->GetComponent<engine::Image>();
    tip->Show(2);
    EXPECT_EQ(tip->shownIndex, 2);
    EXPECT_TRUE(tip->gameObject()->ActiveSelf());
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite->name, "ball_2");
    EXPECT_EQ(Played("combo_2"), 1);
    std::set<int> drawn;
    // Index 3 is not shown itself; 0 or 1 is drawn instead. Forty rounds leave practically no
    // chance that one of the two fails to turn up.
    for (int i = 0; i < 40; ++i) {
        tip->Show(3);
        drawn.insert(tip->shownIndex);
        EXPECT_EQ(image->sprite->name, "ball_" + std::to_string(tip->shownIndex));
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1}));
    EXPECT_EQ(Played("combo_3"), 0);
    // Holds only at this point: the one earlier Show played combo_2, so these forty rounds account
    // for all the plays of the two lower sounds.
    EXPECT_EQ(Played("combo_0") + Played("combo_1"), 40);
    tip->Hide();
    EXPECT_FALSE(tip->gameObject()->ActiveSelf());
    // A name the atlas lacks keeps the sprite on show; a template without "*" names every banner alike.
    tip->Show(1);
    tip->atlasNameTemplate = "no such banner *";
    tip->Show(2);
    EXPECT_EQ(image->sprite->name, "ball_1");
    tip->atlasNameTemplate = "select";
    EXPECT_EQ(tip->SpriteName(0), tip->SpriteName(2));
    tip->Show(0);
    EXPECT_EQ(image->sprite->name, "select");
}

TEST_F(ComboAndGuideTest, TwoSynthesesWithinASecondPlayTheBannerOnceAndFurtherApartNever) {
    struct Case {
        int framesApart;
        int plays;
    };
    // At 60 frames a second the window of one second lies between the two cases. Within it the
    // second synthesis raises the counter to 2 and plays the banner; after it the counter has gone
    // back to 0 and the second synthesis counts as a first.
    for (const Case c : {Case{54, 1}, Case{66, 0}}) {  // 0.9 s and 1.1 s
        SCOPED_TRACE(c.framesApart);
        engine::GameObject* ctrlObject = engine::GameObject::Create("ComboCtrl");
        auto* ctrl = ctrlObject->AddComponent<ComboCtrl>();
        ctrl->uiCombo = engine::GameObject::Create("UICombo");
        auto* banner = ctrl->uiCombo->AddComponent<BannerProbe>();
        // The controller needs a frame to run before its shared pointer is checked and syntheses
        // are reported to it.
        Frames(1);
        EXPECT_EQ(ComboCtrl::I, ctrl);
        ctrl->Synthesis();
        Frames(c.framesApart);
        ctrl->Synthesis();
        EXPECT_EQ(banner->plays, c.plays);
        EXPECT_EQ(ctrl->comboCounter, c.plays == 1 ? 2 : 1);
        // 70 frames are about 1.17 s, enough for the window to run out after the last synthesis in
        // both cases.
        Frames(70);
        EXPECT_EQ(ctrl->comboCounter, 0);
        // Removes this round's controller at once, so that the next round's can take its place in
        // ComboCtrl::I.
        engine::DestroyImmediate(ctrlObject);
    }
}

TEST_F(ComboAndGuideTest, ThePropGuideLiftsTheButtonAndAnyTouchPutsItBackAndClosesIt) {
    engine::GameObject* canvas = GameSceneRefs::Instance().canvas->gameObject();
    engine::GameObject* panel = engine::GameObject::Create("PropBtnTransPanel", canvas);
    engine::GameObject* button = engine::GameObject::Create("PropBtn", panel);
    engine::GameObject* guideObject = engine::GameObject::Create("UsePropGuide", canvas);
    engine::GameObject* lifted = engine::GameObject::Create("PropBtnTransPanel_Guide", guideObject);
    engine::GameObject* text = engine::GameObject::Create("text", guideObject);
    // The probe serves here only as a component that can be enabled and disabled. It starts
    // disabled, so that TweenBtn has to switch it on.
    auto* textTween = text->AddComponent<BannerProbe>();
    textTween->SetEnabled(false);
    auto* pop = guideObject->AddComponent<UIPopAnimate>();
    pop->isAutoStartAnimate = false;
    auto* guide = guideObject->AddComponent<UsePropGuide>();
    guide->pop = pop;
    guide->propTexttween = textTween;
    guide->PropBtnTransPanel = panel->transform();
    guide->PropBtnTransPanel_Guide = lifted->transform();
    guide->PropBtnTrans = button->transform();
    Frames(1);
    guide->TweenBtn();
    // The button itself moves under the guide's panel; it is not a copy, so closing must hand it
    // back to its old parent.
    EXPECT_EQ(button->transform()->Parent(), lifted->transform());
    EXPECT_TRUE(textTween->Enabled());
    // Ten frames without a touch show that the guide does not close by itself, so the closing
    // below is the work of the press.
    Frames(10);
    EXPECT_TRUE(guideObject->ActiveSelf());
    engine::Input::InjectPress(0, {100, 100});  // anywhere, even far from the button
    // The press is only injected above; a frame has to run before the guide reacts to it.
    Frames(1);
    EXPECT_FALSE(guideObject->ActiveSelf());
    EXPECT_EQ(button->transform()->Parent(), panel->transform());
    EXPECT_FALSE(textTween->Enabled());
}

}  // namespace
}  // namespace zeph
