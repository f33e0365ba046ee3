// The display's hint pieces in scene "Game": the combo banner played by the board's combo counter, the
// rating popup's star buttons, and the aiming guides of the first two levels.

#include "GameScreensFixture.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "board/ComboCtrl.h"
#include "board/UsePropGuide.h"
#include "cash/UIRBMsgTip.h"
#include "engine/platform/Platform.h"
#include "engine/ui/graphics/Image.h"
#include "i18n/I18N.h"
#include "i18n/TextKeys.h"
#include "online/OSDataManager.h"
#include "screens/ShootBallGuide.h"
#include "screens/ShootRefringenceBallGuide.h"
#include "screens/UICombo.h"
#include "screens/UIGameMain.h"
#include "screens/UIPopScore.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeph::testing {
namespace {

// Drives the hint pieces through the routes the game uses, ComboCtrl calls, star clicks and
// GlobalEvent messages, then steps time with Frames and reads the result from the live scene
// objects. Sixty frames make one second, so the frame counts are timing checks as well as waits.
// Tests with a table of cases call Fresh before LoadGame, so that no case starts in the scene of
// the one before.
class HintsTest : public GameScreensFixture {
  protected:
    void SetUp() override {
        GameScreensFixture::SetUp();
        engine::Platform::Reset();
    }
    void TearDown() override {
        engine::Platform::Reset();
        GameScreensFixture::TearDown();
    }
    // Compares addresses, so `c` must be a reference into `cases`; a copy would never match the
    // first element. The first case uses the SetUp that the test framework has already run, and
    // later ones tear down and set up again. That leaves one open SetUp for the framework's final
    // TearDown.
    template <class Case, std::size_t N>
    void Fresh(const Case& c, const Case (&cases)[N]) {
        if (&c == &cases[0]) return;
        TearDown();
        SetUp();
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        // The false argument leaves out inactive tips, so a toast that has been hidden again is
        // not reported.
        for (engine::GameObject* root : engine::SceneManager::ActiveScene().GetRootGameObjects())
            for (UIRBMsgTip* tip : root->GetComponentsInChildren<UIRBMsgTip>(false))
                if (tip->txtInfo) texts.push_back(tip->txtInfo->text);
        return texts;
    }
};

TEST_F(HintsTest, TheComboBannerHides700MsAfterTheCallThatShowedItEvenWhenShownAgain) {
    LoadGame();
    UICombo* banner = Find<UICombo>();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(ComboCtrl::I, nullptr);
    EXPECT_FALSE(banner->gameObject()->ActiveSelf());
    ComboCtrl::I->Synthesis();  // a single merge is no combo
    Frames(1);
    EXPECT_FALSE(banner->gameObject()->ActiveSelf());
    ComboCtrl::I->Synthesis();  // the second within a second: the banner's first call
    EXPECT_TRUE(banner->gameObject()->ActiveSelf());
    EXPECT_TRUE(banner->psLight->gameObject()->ActiveSelf());
    EXPECT_TRUE(banner->psLight->IsPlaying());
    engine::Image* picture = banner->uIFrameIndex->GetImage();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->GetComponent<engine::ShineSweep>()->IsPlaying());
    // Only the range is checked, so the test does not depend on which sprite the banner picks.
    EXPECT_GE(banner->uIFrameIndex->index(), 0);
    EXPECT_LT(banner->uIFrameIndex->index(), static_cast<int>(banner->uIFrameIndex->sprites.size()));
    EXPECT_NEAR(picture->transform()->LocalScale().x, 0.3f, 1e-4f);
    // These counts tell the two timers apart. Counted from the first call, 700 ms is 42 frames:
    // the banner is still up at 18 + 22 = 40 and gone at 43. A timer restarted by the second call
    // would keep it up until frame 60.
    Frames(18);  // 0.3 s later, the second call
    ComboCtrl::I->Synthesis();
    Frames(22);  // 0.67 s after the first call
    EXPECT_TRUE(banner->gameObject()->ActiveSelf());
    Frames(3);  // 0.72 s after the first call
    EXPECT_FALSE(banner->gameObject()->ActiveSelf());
}

TEST_F(HintsTest, RatingLightsTheStarsRecordsItAndOpensTheStoreOnlyForFourOrFive) {
    struct Case {
        int stars;
        float fifthFill;
        bool store;
    };
    // Three stars or fewer give a toast and four or more open the store. Only five stars fill the
    // fifth star.
    const Case cases[] = {{3, 0, false}, {5, 1, true}, {4, 0, true}, {1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        Fresh(c, cases);
        engine::Settings::Set(std::string(UIPopScore::kStoreUrlKey),
                              std::string("https://store.example/zeph"));
        LoadGame();
        auto* popup = Host().GetWindow<UIPopScore>(true);
        ASSERT_NE(popup, nullptr);
        popup->Init();
        Frames(2);                                   // the star buttons are bound when they start
        OSDataManager::Instance().saveData.reset();  // the session store outlives the scene
        ClickNamed(popup, "star" + std::to_string(c.stars));
        engine::Transform* group = popup->starGroup.Get();
        // Child 0 of each star is its lit picture. With 3 stars, pictures 0, 1 and 2 are active
        // and 3 and 4 are not.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(group->GetChild(i)->GetChild(0)->gameObject()->ActiveSelf(), i < c.stars) << i;
        auto* fill = group->GetChild(4)->GetChild(0)->gameObject()->GetComponent<engine::Image>();
        EXPECT_FLOAT_EQ(fill->fillAmount(), c.fifthFill);
        // The save was reset just before the click, so finding one here shows that the click
        // created it.
        ASSERT_TRUE(OSDataManager::Instance().saveData);
        EXPECT_TRUE(OSDataManager::Instance().saveData->isRate);
        Frames(1);
        // Whole lists are compared, here and for the toasts: a second URL, or a toast next to the
        // store page, fails the case.
        EXPECT_EQ(engine::Platform::OpenedUrls(), c.store
                                                      ? std::vector<std::string>{"https://store.example/zeph"}
                                                      : std::vector<std::string>{});
        EXPECT_EQ(Toasts(), c.store ? std::vector<std::string>{}
                                    : std::vector<std::string>{I18N::Instance().GetValue("thank_rate")});
        Frames(40);
        EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    }
}

TEST_F(HintsTest, GuidesBreatheToTheirOwnDepthAndStopPutsTheHandBackExactly) {
    struct Case {
        int lv;
        float lowAlpha;
    };
    // At the bottom of the breath the first guide's text keeps alpha 0.4 while the second's
    // vanishes. The outline goes to 0 in both.
    const Case cases[] = {{0, 0.4f}, {1, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        Fresh(c, cases);
        LoadGame();
        GameData::I().mLv = c.lv;
        GlobalEvent::Dispatcher(GameEvents::Game_Start);
        // Waits at most 600 frames, 10 s, for the board to become idle, so a board that never
        // settles cannot hang the run.
        for (int i = 0; i < 600 && GameManager::GetGameStatus() != GameStatus::idle; ++i) Frames(1);
        UIGameMain* hud = Find<UIGameMain>();
        engine::GameObject* hint =
            c.lv == 0 ? hud->m_ShootBallGuide.Get() : hud->m_ShootRefringenceBallGuide.Get();
        // The lookup by ShootBallGuide has to succeed on both hint objects, which lets the rest of
        // the loop treat the two guides alike.
        auto* guide = hint->GetComponent<ShootBallGuide>();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(hint->GetComponent<ShootRefringenceBallGuide>() != nullptr, c.lv == 1);
        GlobalEvent::Dispatcher<bool>(GameEvents::ShowGuidePanel, true);
        EXPECT_TRUE(hint->ActiveSelf());
        Frames(42);  // 0.7 s: the hand has grown and set off
        const engine::Transform* start = guide->picPos[0].Get();
        EXPECT_GT(guide->pic->LocalScale().x, start->LocalScale().x + 0.1f);
        Frames(30);  // 1.2 s: the text at the bottom of its breath
        EXPECT_NEAR(guide->text->color.a, c.lowAlpha, 0.03f);
        EXPECT_NEAR(guide->textLine->effectColor.a, 0.0f, 0.03f);
        // A second start restarts from the first pose.
        guide->TweenEffect();
        // No frame has run since the restart, so the alpha must jump back to 1 at once from 0.4 or
        // 0.
        EXPECT_FLOAT_EQ(guide->text->color.a, 1);
        // Moves the hand off its first pose again, so that the stop below has something to undo.
        Frames(42);
        GlobalEvent::Dispatcher<bool>(GameEvents::ShowGuidePanel, false);
        EXPECT_FALSE(hint->ActiveSelf());
        EXPECT_FLOAT_EQ(guide->text->color.a, 1);
        EXPECT_FLOAT_EQ(guide->textLine->effectColor.a, 1);
        Frames(5);  // nothing moves it any more
        // Compared exactly, without a tolerance: the stop must copy the start pose back, not
        // merely end near it.
        EXPECT_EQ(guide->pic->Position(), start->Position());
        EXPECT_EQ(guide->pic->LocalScale(), start->LocalScale());
        EXPECT_FLOAT_EQ(guide->text->color.a, 1);
    }
}

TEST_F(HintsTest, TheHintsAndTheComboBannerSpeakTheLanguageChosen) {
    LoadGame();
    UIGameMain* hud = Find<UIGameMain>();
    ASSERT_NE(hud, nullptr);
    engine::Component* propWords = hud->m_UsePropGuide->GetComponent<UsePropGuide>()->propTexttween.Get();
    UICombo* banner = Find<UICombo>();
    ASSERT_NE(propWords, nullptr);
    ASSERT_NE(banner, nullptr);
    // Built once, before the first language change. The pointers stay good because the whole test
    // runs in one scene.
    const struct {
        engine::GameObject* shown;  // the object shown to read the words
        engine::Text* text;
        std::string_view key;
    } labels[] = {
        {hud->m_ShootBallGuide.Get(), hud->m_ShootBallGuide->GetComponent<ShootBallGuide>()->text.Get(),
         text_keys::guide_shoot},
        {hud->m_ShootRefringenceBallGuide.Get(),
         hud->m_ShootRefringenceBallGuide->GetComponent<ShootRefringenceBallGuide>()->text.Get(),
         text_keys::guide_bounce},
        {hud->m_UsePropGuide.Get(), propWords->GetComponent<engine::Text>(), text_keys::guide_prop},
        {banner->gameObject(),
         banner->transform()->Find("picture/label")->gameObject()->GetComponent<engine::Text>(),
         text_keys::combo},
    };
    const struct {
        GameLanguage language;
        const char* shoot;  // the first hint's words, as the table gives them
    } languages[] = {{GameLanguage::EN, "Drag to aim, let go to shoot"},
                     {GameLanguage::JP, "ドラッグで狙い、離して発射"},
                     {GameLanguage::TH, "ลากเพื่อเล็ง ปล่อยเพื่อยิง"},
                     {GameLanguage::RU, "Потяните для прицела, отпустите для выстрела"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(std::string(LanguageCode(l.language)));
        I18N::Instance().setLanguage(l.language);
        for (const auto& label : labels) {
            SCOPED_TRACE(std::string(label.key));
            ASSERT_NE(label.text, nullptr);
            // The words are read right after the object is shown, with no frame between. It is
            // hidden again afterwards, so the next language change reaches a hidden label, which
            // must still show the new words.
            label.shown->SetActive(true);
            EXPECT_EQ(label.text->text, I18N::Instance().GetValue(label.key));
            label.shown->SetActive(false);
        }
        // The check in the loop takes its expected words from I18N itself and would pass even if
        // every language returned the same text. This literal ties the first hint to the words of
        // the chosen language.
        EXPECT_EQ(labels[0].text->text, l.shoot);
    }
    // Drops the singleton, so the last language set here does not carry over into later tests.
    I18N::Destroy();
}

}  // namespace
}  // namespace zeph::testing
