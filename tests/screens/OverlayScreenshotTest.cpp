// Screenshots of the windows and hints drawn over the board, left under the build folder (overlay-*.png)
// for a person to look at: the pause window, the user settings in Russian with the language list open,
// the rating popup, the combo banner and the aiming guides of the first two levels. Each is also checked
// for being drawn at all.

#include "GameScreensFixture.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "ScreenshotFixture.h"
#include "board/ComboCtrl.h"
#include "engine/app/Rendering.h"
#include "engine/render/DrawList.h"
#include "i18n/I18N.h"
#include "screens/UIGameMain.h"
#include "screens/UIGameSetting.h"
#include "screens/UIPopScore.h"
#include "screens/UIUserSetting.h"
#include "screens/ZephUIGameMain.h"
#include "tests/support/OutputDir.h"

#include <filesystem>
#include <string>

namespace zeph::testing {
namespace {

class OverlayScreenshotTest : public ScreenshotFixture<GameScreensFixture> {
  protected:
    void TearDown() override {
        I18N::Instance().setLanguage(GameLanguage::EN);
        ScreenshotFixture::TearDown();
    }
    static void Shot(const std::string& name) { SaveShot("overlay", name); }
    static void StartLevel(int lv) {
        GameData::I().mLv = lv;
        GlobalEvent::Dispatcher(GameEvents::Game_Start);
        for (int i = 0; i < 600 && GameManager::GetGameStatus() != GameStatus::idle; ++i) Frames(1);
        ASSERT_EQ(GameManager::GetGameStatus(), GameStatus::idle);
    }
};

TEST_F(OverlayScreenshotTest, PauseWindow) {
    LoadGame();
    StartLevel(4);
    Frames(10);
    ClickNamed(Find<UIGameMain>(), "pausebtn");
    Frames(40);  // past the opening
    auto* window = Find<UIGameSetting>();
    ASSERT_TRUE(window && window->gameObject()->ActiveSelf());
    Shot("pause");
}

TEST_F(OverlayScreenshotTest, UserSettingsInRussianWithTheLanguageListOpen) {
    I18N::Instance().setLanguage(GameLanguage::RU);
    LoadGame();
    Frames(10);  // the frame's buttons take clicks 0.1 s after they are bound
    ClickNamed(Find<Zeph::UIGameMain>(), "btnSet");
    Frames(40);
    auto* window = Find<UIUserSetting>();
    ASSERT_TRUE(window && window->gameObject()->ActiveSelf());
    EXPECT_EQ(window->dropdown->value(), 5);
    window->dropdown->Show();
    Frames(10);
    ASSERT_TRUE(window->dropdown->IsExpanded());
    Shot("usersetting-ru");
}

TEST_F(OverlayScreenshotTest, RatingPopup) {
    LoadGame();
    StartLevel(4);
    auto* popup = Host().GetWindow<UIPopScore>(true);
    ASSERT_NE(popup, nullptr);
    popup->Init();
    Frames(40);
    Shot("rating");
}

TEST_F(OverlayScreenshotTest, ComboBannerMidway) {
    LoadGame();
    StartLevel(4);
    ASSERT_NE(ComboCtrl::I, nullptr);
    ComboCtrl::I->Synthesis();
    ComboCtrl::I->Synthesis();  // the second merge within a second shows the banner
    Frames(15);                 // grown, the light bursting, the shine on its way across
    Shot("combo");
}

TEST_F(OverlayScreenshotTest, AimingGuidesOfTheFirstTwoLevels) {
    for (const int lv : {0, 1}) {
        SCOPED_TRACE(lv);
        if (lv == 1) {
            TearDown();
            SetUp();
        }
        LoadGame();
        StartLevel(lv);
        GlobalEvent::Dispatcher<bool>(GameEvents::ShowGuidePanel, true);
        Frames(42);  // the hand grown and on its way
        Shot("guide-" + std::to_string(lv));
    }
}

}  // namespace
}  // namespace zeph::testing
