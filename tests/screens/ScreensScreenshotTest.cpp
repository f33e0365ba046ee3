// Screenshots of the head-up display and of every level window over it, left under the build folder
// (screens-*.png) for a person to look at; each is also checked for being drawn at all.

#include "GameScreensFixture.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "ScreenshotFixture.h"
#include "board/ComboCtrl.h"
#include "engine/app/Rendering.h"
#include "engine/render/DrawList.h"
#include "i18n/I18N.h"
#include "i18n/I18NFonts.h"
#include "online/OSGameManager.h"
#include "screens/UIGameAddBall.h"
#include "screens/UIGameAddProp.h"
#include "screens/UIGameFail.h"
#include "screens/UIGameOver.h"
#include "screens/UIGameWin.h"
#include "screens/UIReceiveTip.h"
#include "tests/support/OutputDir.h"

#include <filesystem>
#include <functional>

namespace zeph::testing {
namespace {

// Takes pictures of the display and the level windows in one running level, then of the hints in
// three other scripts. Both tests start a level through the same event and step frames until it is
// idle before drawing anything over it. The first reuses one scene and hides each window after its
// picture; the second rebuilds the fixture for each language.
class ScreensScreenshotTest : public ScreenshotFixture<GameScreensFixture> {
  protected:
    static void Shot(const std::string& name) { SaveShot("screens", name); }
};

TEST_F(ScreensScreenshotTest, DisplayAndEveryLevelWindow) {
    LoadGame();
    GameData::I().mLv = 4;
    GlobalEvent::Dispatcher(GameEvents::Game_Start);
    // Stops as soon as the level is idle; the limit of 600 frames keeps a level that never settles
    // from hanging the run.
    for (int i = 0; i < 600 && GameManager::GetGameStatus() != GameStatus::idle; ++i) Frames(1);
    OSGameManager::EnsureSessionObject()->GetComponent<OSGameManager>()->isDsaSw = true;
    GlobalEvent::Dispatcher<bool>(GameEvents::OnRefreshProp_Box, true);
    // The values are written before the two events, so whatever answers the events reads the new
    // score and progress.
    GameData::I().mScore = 1250;
    GameData::I().mStarProgress = 0.75f;
    GlobalEvent::Dispatcher(GameEvents::Data_Score_Dirty);
    GlobalEvent::Dispatcher<int>(GameEvents::Data_StarProgress_Dirty, 1);
    Frames(70);
    Shot("hud");

    struct Window {
        const char* name;
        // Returns the common base type, so one loop can hide windows of different classes.
        std::function<engine::Component*()> open;
    };
    const Window windows[] = {
        {"win",
         [] {
             auto* w = Host().GetWindow<UIGameWin>(true);
             w->Init();
             return w;
         }},
        {"fail",
         [] {
             auto* w = Host().GetWindow<UIGameFail>(true);
             w->Init();
             return w;
         }},
        {"addball",
         [] {
             auto* w = Host().GetWindow<UIGameAddBall>(true);
             w->Init();
             return w;
         }},
        {"addprop",
         [] {
             auto* w = Host().GetWindow<UIGameAddProp>(true);
             w->Init(PropType::Colouring);
             return w;
         }},
        {"over",
         [] {
             auto* w = Host().GetWindow<UIGameOver>(true);
             w->Init();
             return w;
         }},
        {"receive",
         [] {
             auto* w = Host().GetWindow<UIReceiveTip>(true);
             // Bomb is listed twice, as 2 and as 5, so the picture shows how a repeated kind is
             // laid out.
             w->Init({ItemData(PropType::Bomb, 2), ItemData(PropType::Laser, 1), ItemData(PropType::Flash, 3),
                      ItemData(PropType::Colouring, 1), ItemData(PropType::Bomb, 5)});
             return w;
         }},
    };
    for (const Window& w : windows) {
        engine::Component* window = w.open();
        Frames(150);
        Shot(w.name);
        // Hidden so that the next picture does not have this window in it.
        window->gameObject()->SetActive(false);
    }
}

// The hints of the first three levels with the combo banner, in Japanese, Russian (the longest words)
// and Thai, with the fonts wired as the program wires them (hint-*.png).
TEST_F(ScreensScreenshotTest, HintsAndComboBannerInOtherScripts) {
    const struct {
        GameLanguage language;
        int lv;
        const char* name;
    } shots[] = {{GameLanguage::JP, 0, "jp"}, {GameLanguage::RU, 1, "ru"}, {GameLanguage::TH, 2, "th"}};
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.name);
        // The framework has already run SetUp for the first shot. Comparing addresses works
        // because the loop variable is a reference; a copy would never match the first element.
        if (&shot != &shots[0]) {
            TearDown();
            SetUp();
        }
        I18N& i18n = I18N::Instance();
        // The fonts belong to the running renderer, so they are wired again after each SetUp,
        // before the scene is loaded.
        i18n.SetLangFonts(LanguageFonts(*engine::RenderSystem::Fonts()));
        i18n.SetUseCustomFonts(true);
        i18n.setLanguage(shot.language);
        LoadGame();
        GameData::I().mLv = shot.lv;
        GlobalEvent::Dispatcher(GameEvents::Game_Start);
        for (int i = 0; i < 600 && GameManager::GetGameStatus() != GameStatus::idle; ++i) Frames(1);
        GlobalEvent::Dispatcher<bool>(GameEvents::ShowGuidePanel, true);
        Frames(40);
        if (ComboCtrl* combo = ComboCtrl::I) {
            // The banner needs two merges close together, so one call would leave it out of the
            // picture.
            combo->Synthesis();
            combo->Synthesis();
        }
        Frames(12);
        // Calls SaveShot directly because Shot would put these under the "screens" prefix.
        SaveShot("hint", shot.name);
    }
    // Drops the singleton with its last language and fonts, so later tests do not start in Thai.
    I18N::Destroy();
}

}  // namespace
}  // namespace zeph::testing
