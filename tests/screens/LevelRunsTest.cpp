// Whole level runs under the real display and windows: shots are played on the board as the aim line
// will play them, and every window button is pressed through the input script at its place on the
// screen, as `zeph --input` presses it. Each run leaves a screenshot (run-*.png) under the build folder.

#include "GameScreensFixture.h"
#include "QelUtils/MyRandom.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "ScreenshotFixture.h"
#include "board/BoardGrid.h"
#include "board/Chess.h"
#include "board/ComboTip.h"
#include "engine/app/Rendering.h"
#include "engine/input/InputScriptFile.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "i18n/I18N.h"
#include "screens/UIGameAddBall.h"
#include "screens/UIGameAddProp.h"
#include "screens/UIGameFail.h"
#include "screens/UIGameMain.h"
#include "screens/UIGameWin.h"
#include "tests/support/OutputDir.h"

#include <fmt/format.h>

#include <functional>
#include <variant>

namespace zeph::testing {
namespace {

class LevelRunsTest : public ScreenshotFixture<GameScreensFixture> {
  protected:
    static GameStatus Status() { return GameManager::GetGameStatus(); }
    static bool RunUntil(const std::function<bool()>& done, int limit = 900) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    static bool Settled() {
        const GameStatus s = Status();
        return s == GameStatus::idle || s == GameStatus::win || s == GameStatus::gameover;
    }
    // Level index `lv` with the board `map`, played until the first ball waits in the launcher.
    static void Start(int lv, const std::string& map) {
        MyRandom::SetSeed(7);
        engine::Settings::Set("game.startLevel", lv);
        ConfigManager::UseFixtureMap(map);
        LoadGame();
        ASSERT_TRUE(RunUntil([] { return Status() == GameStatus::idle; }));
        Frames(60);  // the prop panel fades in
    }
    static engine::Vec3 Node(const std::string& key) {
        return BoardManager::Instance()
            ->ballPosDic[static_cast<std::size_t>(*BoardGrid::Parse(key))]
            ->Position();
    }
    // The launcher ball, made `kind`, shot straight at cell `key` once it waits there; returns once the
    // ball is on its way.
    static void Shoot(const std::string& key, BallColor kind) {
        ASSERT_TRUE(RunUntil([] {
            return Status() == GameStatus::idle && BoardManager::Instance()->curBall;
        })) << key;
        Chess* ball = BoardManager::Instance()->curBall.Get();
        ball->color(kind);
        BoardManager::Instance()->DoShotAni(Node(key), {Node(key)});
        Frames(1);
    }
    // Presses and releases the visible button `name` of `window` where it stands on the screen, through
    // the text form of the input script.
    static void Tap(engine::Component* window, std::string_view name) {
        engine::RectTransform* target = nullptr;
        for (engine::Button* b : window->gameObject()->GetComponentsInChildren<engine::Button>(false))
            if (b->gameObject()->Name() == name) target = b->GetComponent<engine::RectTransform>();
        ASSERT_NE(target, nullptr) << name;
        const engine::UiRect r = target->WorldBounds();
        const float x = r.x + r.width / 2;
        const float y = 2400.0f - (r.y + r.height / 2);  // the input's y runs down from the top
        auto script = engine::ParseInputScript(fmt::format("0 press {} {}\n2 release\n", x, y));
        ASSERT_TRUE(std::holds_alternative<engine::InputScript>(script));
        engine::Input::Play(std::get<engine::InputScript>(script));
        Frames(4);
    }
    static void Shot(const std::string& name) {
        const auto path = testsupport::OutputDir() / ("run-" + name + ".png");
        EXPECT_TRUE(engine::RenderSystem::SaveScreenshot(path.string())) << path;
    }
    static void RunOutOfBalls() {
        GameData::I().mBallNum = 1;
        GlobalEvent::Dispatcher(GameEvents::Refresh_BallNum);
        Shoot("1_8", BallColor::green);  // lands beside the reds: nothing falls
    }
    template <class W>
    static W* Open() {
        UIManager* host = UIManager::Instance();
        if (!RunUntil([host] { return host->IsWindowOpen<W>(); }, 200)) return nullptr;
        Frames(40);                       // the pop-in
        return host->GetWindow<W>(true);  // already shown
    }
};

const std::string kTwoReds = "aa000000000";

TEST_F(LevelRunsTest, OutOfBallsWatchedVideoThenClearedBoardWinsWithTwoStars) {
    Start(5, kTwoReds);
    RunOutOfBalls();
    auto* add = Open<UIGameAddBall>();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->advText_2->text, I18N::Instance().GetValue("surplus", {"3"}, ""));
    ads->Then({true, 30, 1, std::nullopt});
    Tap(add, "advBtn");
    ASSERT_TRUE(RunUntil([] { return !UIManager::Instance()->IsWindowOpen<UIGameAddBall>(); }));
    EXPECT_EQ(GameData::I().mBallNum, 5);
    EXPECT_EQ(GameData::I().mBadv_addball_num, 2);
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen<UIGameAddBall>());
    Shoot("1_3", BallColor::red);  // the reds go, and the board is empty after the turn
    ASSERT_TRUE(RunUntil(Settled));
    ASSERT_EQ(Status(), GameStatus::win);
    EXPECT_EQ(GameData::I().GetStarNum(), 2);
    auto* win = Open<UIGameWin>();
    ASSERT_NE(win, nullptr);
    Frames(180);
    EXPECT_EQ(win->LvText->text, I18N::Instance().GetValue("level_key", {"6"}, ""));
    int shown = 0;
    for (int i = 0; i < win->starRoot->ChildCount(); ++i)
        shown += win->starRoot->GetChild(i)->gameObject()->ActiveSelf();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Played("clearing_star_show0") + Played("clearing_star_show1"), 2);
    EXPECT_EQ(Played("clearing_star_show2"), 0);
    EXPECT_EQ(DataSaveManager::Instance().GetLevelStars(5), 2);
    Shot("win");
}

TEST_F(LevelRunsTest, OutOfBallsGivingUpOpensTheFailWindowASecondLater) {
    Start(5, kTwoReds);
    RunOutOfBalls();
    auto* add = Open<UIGameAddBall>();
    ASSERT_NE(add, nullptr);
    Tap(add, "closeBtn");
    EXPECT_EQ(Status(), GameStatus::gameover);
    Frames(50);
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen<UIGameFail>());
    auto* fail = Open<UIGameFail>();
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(fail->LvText->text, I18N::Instance().GetValue("level_key", {"6"}, ""));
    EXPECT_EQ(GameData::I().mBallNum, 0);
    Shot("fail");
}

TEST_F(LevelRunsTest, NoColouringOnLevelSixOffersThreeAndArmsThemAfterTheVideo) {
    Start(5, kTwoReds);
    DataSaveManager& save = DataSaveManager::Instance();
    save.AddProp(PropType::Colouring, -save.GetPropCount(PropType::Colouring), true);
    auto* hud = UIManager::Instance()->GetWindow<UIGameMain>(true);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->txtPropArr[2]->text, "0");
    Tap(hud, "btn_3");
    auto* offer = Open<UIGameAddProp>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->propState->index(), 2);
    ads->Then({true, 30, 1, std::nullopt});
    Tap(offer, "advBtn");
    ASSERT_TRUE(RunUntil([&] { return !UIManager::Instance()->IsWindowOpen<UIGameAddProp>(); }, 120));
    EXPECT_EQ(save.GetPropCount(PropType::Colouring), 3);
    EXPECT_EQ(hud->txtPropArr[2]->text, "3");
    EXPECT_EQ(GameData::I().usePropType, PropType::Colouring);
    Frames(30);
    Shot("addprop-armed");
}

// A turn that drops more than five balls shows the combo tip over the board: banner 0's picture with its
// words, and its sound. It goes by itself a moment later, and a level started while it shows opens
// without it.
TEST_F(LevelRunsTest, ABigFallShowsTheComboTipWhichGoesByItselfAndStaysOutOfTheNextLevel) {
    // Two reds hold eight greens; a third red takes the reds and the greens fall. The blues stay.
    Start(5, std::string("aa0000000bb") + "cccc000000" + "0" + "cccc0000000");
    auto* hud = UIManager::Instance()->GetWindow<UIGameMain>(true);
    ASSERT_NE(hud, nullptr);
    engine::GameObject* tipObject = hud->comboTip.Get();
    ASSERT_NE(tipObject, nullptr);
    auto* tip = tipObject->GetComponent<ComboTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tipObject->ActiveInHierarchy());

    Shoot("1_3", BallColor::red);
    ASSERT_TRUE(RunUntil([&] { return tipObject->ActiveInHierarchy(); }, 300));
    EXPECT_EQ(BoardManager::Instance()->comboIndex(), 0);
    auto* picture = tipObject->GetComponent<engine::Image>();
    ASSERT_TRUE(picture && picture->sprite);
    EXPECT_EQ(picture->sprite->name, "combo_0");
    ASSERT_TRUE(tip->tipText);
    EXPECT_EQ(tip->tipText->text, I18N::Instance().GetValue("balltip_2"));
    EXPECT_EQ(Played("combo_0"), 1);
    Frames(30);  // popped in
    Shot("combo-tip");

    int shownFrames = 30;
    for (; tipObject->ActiveInHierarchy() && shownFrames < 600; ++shownFrames) Frames(1);
    EXPECT_NEAR(shownFrames, 90, 3) << "a second and a half on show";
    ASSERT_TRUE(RunUntil([] { return Status() == GameStatus::idle; }));

    // Shown again, then the next level starts (as the win window's next button starts it): it opens clear.
    GlobalEvent::Dispatcher(GameEvents::UIComboTip);
    ASSERT_TRUE(tipObject->ActiveInHierarchy());
    GameData::I().mLv = 6;
    GlobalEvent::Dispatcher(GameEvents::Game_Start);
    Frames(2);
    EXPECT_FALSE(tipObject->ActiveInHierarchy());
    EXPECT_EQ(hud->LvText->text, I18N::Instance().GetValue("level_key", {"7"}, ""));
}

}  // namespace
}  // namespace zeph::testing
