// The home screen and its level map in scene "Game": the page arithmetic and the pages the map makes
// for it, the level buttons' states and presses, the recycled pages, the background pages of the scroll
// area, the red dots and the buttons.

#include "GameScreensFixture.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "board/ProgressServices.h"
#include "cash/UIRBGainRedBag.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "i18n/I18N.h"
#include "i18n/TextKeys.h"
#include "progress/TaskManager.h"
#include "screens/LevelMapPages.h"
#include "screens/LvItem.h"
#include "screens/MapScrollView.h"
#include "screens/MsgTip.h"
#include "screens/Package.h"
#include "screens/UIMain.h"

#include <cmath>
#include <string>
#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;

// Today's sign-in as the test sets it.
struct SignInToday : ISignInRecord {
    // The overrides that do nothing keep the record free of saved data and of the real date, so
    // `signedToday` alone decides what the home screen sees.
    void Init() override {}
    void CheckSave() override {}
    [[nodiscard]] bool IsSignedToday() const override { return signedToday; }
    [[nodiscard]] bool IsFirstLoginToday() const override { return false; }
    bool signedToday = false;
};

// Opens the map through OpenMap with a chosen saved level, then reads the recycled list, its pages
// and their LvItem buttons directly. Levels are indexes from 0, while the labels show index + 1.
// Content starts at y = 0 and goes negative as the map scrolls up to higher levels. TaskManager is
// destroyed on both sides of a test, because progress left in it would light the task dot.
class HomeScreenTest : public GameScreensFixture {
  protected:
    void SetUp() override {
        GameScreensFixture::SetUp();
        TaskManager::Destroy();
        signIn = std::make_shared<SignInToday>();
        // The fixture keeps its own pointer to the same record, so a test can change `signedToday`
        // after the screen is open and then dispatch the refresh event.
        GameServices::UseSignIn(signIn);
    }
    // Scene "Game" with the saved highest level `v`, then the map opened as the end windows open it.
    UIMain& OpenMap(int v) {
        // Must come before Game_Map is dispatched, since the map picks its page and button states
        // from the saved level.
        DataSaveManager::Instance().SetLv(v);
        // The scene is loaded once per test. Further calls reopen the map in the same scene, so a
        // UIMain reference from the first call can still be used after the second.
        if (!loaded) {
            LoadGame();
            loaded = true;
        }
        GlobalEvent::Dispatcher(GameEvents::Game_Map);
        Frames(1);
        UIMain* home = Find<UIMain>();
        EXPECT_NE(home, nullptr);
        return *home;
    }
    static engine::RecyclingListView& List(UIMain& home) { return *home.mLevelListView; }
    static engine::RectTransform& Content(UIMain& home) { return *List(home).scroll->content; }
    // The furthest the content can travel: its y runs from 0 down to minus this value.
    static float MaxScroll(UIMain& home) {
        return Content(home).rect().height - List(home).scroll->ViewBounds().height;
    }
    // Keeps the order of the children, so front() and back() are the lowest and highest level of
    // the page. Inactive buttons are included, and children without an LvItem are skipped.
    static std::vector<LvItem*> Buttons(GameObject* page) {
        std::vector<LvItem*> out;
        engine::Transform* root = page->GetComponent<Package>()->trsLvRoot.Get();
        for (int i = 0; i < root->ChildCount(); ++i)
            if (auto* item = root->GetChild(i)->gameObject()->GetComponent<LvItem>()) out.push_back(item);
        return out;
    }
    // Searches the visible pages only and returns null for a level whose page is out of view, so
    // open or scroll the map near the level first.
    static LvItem* ButtonOf(UIMain& home, int level) {
        engine::RecyclingListView& list = List(home);
        for (int p = list.FirstVisible(); p <= list.LastVisible(); ++p)
            if (GameObject* page = list.CellFor(p))
                for (LvItem* item : Buttons(page))
                    if (item->lv() == level && item->gameObject()->ActiveSelf()) return item;
        return nullptr;
    }
    // The toasts on screen now.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (GameObject* root : engine::SceneManager::ActiveScene().GetRootGameObjects())
            for (MsgTip* tip : root->GetComponentsInChildren<MsgTip>(false))
                if (tip->txtInfo) out.push_back(tip->txtInfo->text);
        return out;
    }

    void TearDown() override {
        // The scene goes first, so the home screen is gone before the task singleton it reads is
        // destroyed.
        GameScreensFixture::TearDown();
        TaskManager::Destroy();
    }

    std::shared_ptr<SignInToday> signIn;
    bool loaded = false;
};

TEST(LevelMapPagesTest, PageArithmetic) {
    // The first page holds 7 levels and the others 6. For 1009 levels that is 1 + (1009 - 7) / 6 =
    // 168 pages, with the last one exactly full. An eighth level already needs a second page.
    EXPECT_EQ(LevelMapPages::PageCount(1009), 168);
    EXPECT_EQ(LevelMapPages::PageCount(7), 1);
    EXPECT_EQ(LevelMapPages::PageCount(8), 2);
    // The first and last pages have templates of their own, and the pages between share package_2.
    // Page 166 is the last of those.
    EXPECT_EQ(LevelMapPages::TemplateFor(0, 1009), "package_1");
    EXPECT_EQ(LevelMapPages::TemplateFor(1, 1009), "package_2");
    EXPECT_EQ(LevelMapPages::TemplateFor(166, 1009), "package_2");
    EXPECT_EQ(LevelMapPages::TemplateFor(167, 1009), "package_3");
}

// For each saved index: the current page, the template and levels of the page the map made for it, and
// where the ease leaves the content (150 up on the last page, else back where the move put it).
TEST_F(HomeScreenTest, TheMapOpensOnThePageOfTheHighestLevelReached) {
    struct Case {
        int v;
        int page;
        int first, last;
    };
    // The rows sit on both sides of the page edges. Page 0 holds levels 0 to 6, and a later page p
    // holds 6p + 1 to 6p + 6, so page 166 runs from 997 to 1002.
    const Case cases[] = {
        {0, 0, 0, 6},
        {1, 0, 0, 6},
        {6, 0, 0, 6},
        {7, 1, 7, 12},
        {12, 1, 7, 12},
        {13, 2, 13, 18},
        {1002, 166, 997, 1002},
        {1003, 167, 1003, 1008},
        {1008, 167, 1003, 1008},
        {1009, 167, 1003, 1008},  // past the last level: held to the last page
    };
    // All rows share one scene, so each pass also checks that reopening the map moves it away from
    // the page of the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE("saved index " + std::to_string(c.v));
        EXPECT_EQ(LevelMapPages::CurrentPage(c.v, ConfigManager::LevelCount), c.page);
        UIMain& home = OpenMap(c.v);
        EXPECT_EQ(GameManager::GetGameStatus(), GameStatus::other);
        engine::RecyclingListView& list = List(home);
        EXPECT_EQ(list.Count(), 168);
        GameObject* page = list.CellFor(c.page);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Name(), std::to_string(c.page));
        EXPECT_EQ(page->GetComponent<Package>()->pageIndex, c.page);
        EXPECT_EQ(list.TemplateOf(page), LevelMapPages::TemplateFor(c.page, 1009));
        const std::vector<LvItem*> buttons = Buttons(page);
        ASSERT_EQ(static_cast<int>(buttons.size()), c.page == 0 ? 7 : 6);
        EXPECT_EQ(buttons.front()->lv(), c.first);
        EXPECT_EQ(buttons.back()->lv(), c.last);

        // The move puts the page's bottom 600 above the view's bottom, as far as the ends allow.
        const float moved = -std::clamp(1200.0f * static_cast<float>(c.page) - 600, 0.0f, MaxScroll(home));
        // For page 1, `moved` is -(1200 - 600) = -600, so the ease runs from -850 to -600. For
        // page 0 the clamp gives 0, and it runs from -250 to 0. The last page starts at `moved`
        // itself and ends 150 higher.
        const bool lastPage = c.page == 167;
        // The tolerance of 20 is there because OpenMap has already run one frame of the ease.
        // After 60 frames the end position is checked closely.
        EXPECT_NEAR(Content(home).anchoredPosition().y, lastPage ? moved : moved - 250, 20)
            << "the ease starts";
        Frames(60);
        EXPECT_NEAR(Content(home).anchoredPosition().y, lastPage ? moved + 150 : moved, 1e-2f)
            << "the ease ends";
        // The current level's button is there, current and pulsing.
        if (LvItem* current = ButtonOf(home, std::min(c.v, 1008)); c.v <= 1008) {
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current->fiItemState->index(), 0);
            EXPECT_TRUE(current->pulse.IsActive());
        } else {
            // Index 1009 has no button, so min() picks level 1008. It shows the passed frame, not
            // the current one, as the saved index lies beyond it.
            EXPECT_EQ(current->fiItemState->index(), 1);  // the last level, passed
        }
    }
}

TEST_F(HomeScreenTest, LevelButtonsShowTheirStateStarsAndPulse) {
    // Saved before the map opens, so the stars are there when the page is filled.
    DataSaveManager::Instance().SetLevelStars(3, 2);
    UIMain& home = OpenMap(5);
    Frames(60);
    struct Case {
        int level;
        int frame;
        bool stars, ring;
        int lit;
    };
    // Frame 0 is the current level, 1 a passed one and 2 a locked one. Level 4 is passed without
    // saved stars, so its star row shows with none lit. The locked level 6 hides the row.
    const Case cases[] = {
        {3, 1, true, false, 2}, {4, 1, true, false, 0}, {5, 0, true, true, 0}, {6, 2, false, false, 0}};
    for (const Case& c : cases) {
        LvItem* item = ButtonOf(home, c.level);
        ASSERT_NE(item, nullptr) << c.level;
        EXPECT_EQ(item->txtLv->text, std::to_string(c.level + 1));
        EXPECT_EQ(item->fiItemState->index(), c.frame) << c.level;
        EXPECT_EQ(item->starRoot->ActiveSelf(), c.stars) << c.level;
        EXPECT_EQ(item->nowLevel->gameObject()->ActiveSelf(), c.ring) << c.level;
        EXPECT_EQ(item->pulse.IsActive(), c.ring) << c.level;
        // A star's frame index is 0 when unlit and 1 when lit, so the sum is the number of lit
        // stars: 1 + 1 + 0 = 2 for level 3.
        int lit = 0;
        for (int k = 0; k < 3; ++k)
            lit +=
                item->starRoot->transform()->GetChild(k)->gameObject()->GetComponent<UIFrameIndex>()->index();
        EXPECT_EQ(lit, c.lit) << c.level;
    }
    // The pulse: each 1.8 s round grows the ring from (0.95, 0.6) to (1.9, 1.2) in 0.5 s, then fades it
    // out in 0.3 s, then rests; the next round starts small and opaque again.
    LvItem* current = ButtonOf(home, 5);
    engine::Transform* ring = current->nowLevel->transform();
    const auto scaleX = [&] { return ring->LocalScale().x; };
    const auto alpha = [&] { return current->nowLevel->color.a; };
    std::vector<std::pair<float, float>> seen;  // (scale x, alpha) every 0.1 s over two rounds
    // 36 samples, 6 frames apart, cover 216 frames or 3.6 s, which is two full rounds wherever in
    // a round the sampling begins.
    for (int i = 0; i < 36; ++i) {
        seen.emplace_back(scaleX(), alpha());
        Frames(6);
    }
    float low = 10, high = 0;
    int transparent = 0, opaque = 0;
    for (const auto& [s, a] : seen) {
        low = std::min(low, s);
        high = std::max(high, s);
        transparent += a < 0.01f ? 1 : 0;
        opaque += a > 0.99f ? 1 : 0;
    }
    // A loose bound, because samples 0.1 s apart can miss the smallest size of 0.95. The largest
    // size lasts through the fade, so a sample is sure to meet it and the next check can be tight.
    EXPECT_LT(low, 1.2f);
    EXPECT_NEAR(high, 1.9f, 1e-3f);
    // The rest is 1.8 - 0.5 - 0.3 = 1.0 s, about 10 samples a round and 20 in two. Growing gives
    // about 5 a round and 10 in two. Both limits allow two samples lost at the edges.
    EXPECT_GE(transparent, 18);  // resting about 1 s of each 1.8 s round
    EXPECT_GE(opaque, 8);        // growing 0.5 s of it
}

TEST_F(HomeScreenTest, PressingALevelStartsItOnlyWhenReached) {
    UIMain& home = OpenMap(5);
    Frames(60);
    struct Counter {
        int n = 0;
        void Hit() { ++n; }
    } starts;
    GlobalEvent::AddListener(GameEvents::Game_Start, &starts, &Counter::Hit);

    // With saved level 5, level 6 is the first locked one. Pressing it must give one toast, start
    // nothing and leave the screen open.
    ButtonOf(home, 6)->OnBtnLv();
    EXPECT_EQ(starts.n, 0);
    EXPECT_EQ(Toasts(), std::vector<std::string>{I18N::Instance().GetValue(text_keys::locked)});
    EXPECT_TRUE(home.gameObject()->ActiveSelf());

    // Taken after the locked press, so the comparison below counts only the sound of the press
    // that follows.
    const int clicks = Played("Click");
    ButtonOf(home, 2)->OnBtnLv();  // a passed level replays
    EXPECT_EQ(starts.n, 1);
    EXPECT_EQ(Played("Click"), clicks + 1);
    EXPECT_EQ(GameData::I().mLv, 2);
    EXPECT_FALSE(home.gameObject()->ActiveSelf());  // the screen closes on "Game_Start"
    Frames(30);

    OpenMap(5);
    // The label follows the level last played, not the highest reached: index 2 reads as "3",
    // where the saved 5 would read as "6".
    EXPECT_EQ(home.LvText->text, I18N::Instance().GetValue(text_keys::level_key, {"3"}, ""));
}

TEST_F(HomeScreenTest, APageLeavingTheViewStopsItsPulse) {
    // The first page has a template of its own: once out of view it waits, hidden, and is not reused.
    UIMain& home = OpenMap(3);
    Frames(60);
    const int page = 0;
    LvItem* current = ButtonOf(home, 3);
    ASSERT_NE(current, nullptr);
    ASSERT_TRUE(current->pulse.IsActive());
    // The handle shows whether the button still exists. When it still holds after the scroll, the
    // page was only hidden, and the button's pulse can be read.
    engine::Handle<LvItem> kept(current);

    // Far up the map: no button anywhere still pulses.
    Content(home).SetAnchoredPosition({0, -1200.0f * 20});
    Frames(2);
    EXPECT_EQ(List(home).CellFor(page), nullptr);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(kept->pulse.IsActive());
    int pulsing = 0;
    // The true argument includes inactive objects, so a pulse still running on a hidden page would
    // be counted as well.
    for (LvItem* item : Content(home).gameObject()->GetComponentsInChildren<LvItem>(true))
        pulsing += item->pulse.IsActive() ? 1 : 0;
    EXPECT_EQ(pulsing, 0);
    // Back on the current page: one pulse again.
    List(home).MoveToIndex(page, 600);
    Frames(2);
    pulsing = 0;
    for (LvItem* item : Content(home).gameObject()->GetComponentsInChildren<LvItem>(true))
        pulsing += item->pulse.IsActive() ? 1 : 0;
    // Exactly one: level 3 must start pulsing again when its page returns, and no recycled page
    // may have kept a pulse.
    EXPECT_EQ(pulsing, 1);
    // Only the pages in view exist, whatever was passed.
    EXPECT_LE(List(home).CellCount(), 5);
}

TEST_F(HomeScreenTest, BackgroundPagesArePooledAndPlacedWhereTheyAreInView) {
    UIMain& home = OpenMap(0);
    Frames(60);
    auto* background = home.mLevelListView->GetComponent<MapScrollView>();
    ASSERT_NE(background, nullptr);
    // The numbers below hold only for this view height, so the test stops here if the screen
    // differs.
    ASSERT_EQ(engine::UI::ScreenSize().y, 2400);

    // The view now covers 5000 to 7400. Page 2 sits at 3840 = 2 * 1920, so it reaches to 5760 and
    // page 3 on to 7680. Those two cover the view.
    Content(home).SetAnchoredPosition({0, -5000});
    Frames(1);
    std::vector<int> placed;
    for (const auto& [index, t] : background->placedPages) placed.push_back(index);
    EXPECT_EQ(placed, (std::vector<int>{2, 3}));
    EXPECT_NEAR(
        background->PlacedPage(2)->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().y,
        3840, 1e-2f);
    // Stored as a positive distance, the negated y of the content.
    EXPECT_FLOAT_EQ(background->lastScrollY, 5000);

    // Across the whole map never more than three pages, all from the pool.
    engine::Transform* pool = background->_pool->transform();
    // A 2400 view over 1920 pages touches three at most: from 1900 to 4300 it meets pages 0, 1 and
    // 2. The step of 777 is shorter than a page, so none is jumped over.
    for (float y = 0; y < MaxScroll(home); y += 777) {
        Content(home).SetAnchoredPosition({0, -y});
        Frames(1);
        int shown = 0;
        for (int i = 0; i < pool->ChildCount(); ++i)
            shown += pool->GetChild(i)->gameObject()->ActiveSelf() ? 1 : 0;
        // Active children of the pool must match the placed pages, so a page that left the view
        // cannot stay visible.
        ASSERT_EQ(shown, static_cast<int>(background->placedPages.size())) << y;
        ASSERT_LE(shown, 3) << y;
    }
    EXPECT_LE(pool->ChildCount(), 5);  // the template and the clones
}

TEST(TaskTipTest, TheFirstClaimableTaskOrBoxLightsTheDot) {
    using T = UIMain::TipTask;
    using B = UIMain::TipBox;
    struct Case {
        const char* what;
        std::vector<T> tasks;
        // Passed in on its own, not counted from `tasks`: the last case has 8 completed with an
        // empty list.
        int completed;
        std::vector<B> boxes;
        bool dot;
    };
    // Each box gives the number of completed tasks it needs and whether it is claimed. With three
    // done and the first box claimed, the next one needs 4, so the dot stays off.
    const std::vector<B> boxes{{2, false}, {4, false}, {6, false}, {8, false}};
    const Case cases[] = {
        {"nothing", {}, 0, {}, false},
        {"an unclaimed ad task, whatever its counter", {{5, 3, 0, false}}, 0, {}, true},
        {"a claimed ad task", {{5, 3, 9, true}}, 0, {}, false},
        {"99 of 100 balls", {{4, 100, 99, false}}, 0, boxes, false},
        {"100 of 100 balls", {{4, 100, 100, false}}, 1, boxes, true},
        {"100 of 100 balls, claimed", {{4, 100, 100, true}}, 1, boxes, false},
        {"kinds other and past advAward never count", {{0, 1, 5, false}, {6, 1, 5, false}}, 0, {}, false},
        {"a login task once logged in", {{1, 1, 1, false}}, 0, {}, true},
        {"two done and claimed, the first box waits", {{4, 1, 1, true}, {4, 1, 1, true}}, 2, boxes, true},
        {"the first box claimed, three done", {{4, 1, 1, true}}, 3, {{2, true}, {4, false}}, false},
        {"every box claimed", {}, 8, {{2, true}, {4, true}, {6, true}, {8, true}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(UIMain::HasTaskTip(c.tasks, c.completed, c.boxes), c.dot) << c.what;
}

TEST_F(HomeScreenTest, TheTaskDotFollowsTheDaysTasksAndBoxes) {
    UIMain& home = OpenMap(0);
    engine::Image* dot = home.taskTip.Get();
    EXPECT_FALSE(dot->gameObject()->ActiveSelf());
    TaskManager& tasks = TaskManager::Instance();
    for (int i = 0; i < 200; ++i) tasks.AddProgress(TaskType::gatherBall);  // tasks 1 and 2 done
    GlobalEvent::Dispatcher(GameEvents::Refresh_TaskTip);
    EXPECT_TRUE(dot->gameObject()->ActiveSelf());
    EXPECT_TRUE(engine::Tweens::IsTweening(dot->transform()));
    // Claiming both tasks leaves the first box as the only reason for the dot, so the check that
    // follows tests the box rule alone.
    tasks.ClaimTask(1);
    tasks.ClaimTask(2);
    GlobalEvent::Dispatcher(GameEvents::Refresh_TaskTip);
    EXPECT_TRUE(dot->gameObject()->ActiveSelf()) << "the first box, two done";
    tasks.ClaimBox(0);
    GlobalEvent::Dispatcher(GameEvents::Refresh_TaskTip);
    EXPECT_FALSE(dot->gameObject()->ActiveSelf());
    // Hiding the dot must also end its animation; otherwise the tween would keep running on a
    // hidden object.
    EXPECT_FALSE(engine::Tweens::IsTweening(dot->transform()));
}

TEST_F(HomeScreenTest, TheSignInDotWobblesUntilTodayIsSigned) {
    signIn->signedToday = false;
    UIMain& home = OpenMap(0);
    engine::Image* dot = home.signInTip.Get();
    ASSERT_TRUE(dot->gameObject()->ActiveSelf());
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // DeltaAngle turns a reading such as 340 degrees into -20, so swings to either side count
        // as 20 and not as nearly a full turn.
        widest = std::max(widest, std::fabs(engine::DeltaAngle(0, dot->transform()->LocalEulerAngles().z)));
    }
    EXPECT_NEAR(widest, 20, 1);

    signIn->signedToday = true;
    GlobalEvent::Dispatcher(GameEvents::Refresh_SignInTip);
    EXPECT_FALSE(dot->gameObject()->ActiveSelf());
    EXPECT_FALSE(engine::Tweens::IsTweening(dot->transform()));
    // The two dots are independent: a refresh for the sign-in must not light the task dot.
    EXPECT_FALSE(home.taskTip->gameObject()->ActiveSelf());
}

TEST_F(HomeScreenTest, ThePlayButtonStartsTheHighestLevelAndTheCashButtonPaysARedBag) {
    UIMain& home = OpenMap(42);
    // A value different from the saved 42, so the check after the click shows that the button took
    // the highest level and not the one last played.
    GameData::I().mLv = 3;
    ClickNamed(&home, "gameBtn");
    EXPECT_EQ(GameData::I().mLv, 42);
    EXPECT_FALSE(home.gameObject()->ActiveSelf());
    Frames(30);

    // The play button closed the home screen, so the map has to be opened again before the next
    // click.
    OpenMap(42);
    ClickNamed(&home, "cashBtn");
    // Waits up to 300 frames, 5 s, for the window. The loop also ends when time runs out, so the
    // check after it decides the result.
    for (int i = 0; i < 300 && !Host().IsWindowOpen<UIRBGainRedBag>(); ++i) Frames(1);
    EXPECT_TRUE(Host().IsWindowOpen<UIRBGainRedBag>());
}

}  // namespace
}  // namespace zeph::testing
