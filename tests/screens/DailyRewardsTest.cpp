// The daily tasks, the task window and the sign-in window in scene "Game", on a pinned clock: the
// start-up wiring of the daily records, the list order and claims, the boxes, the seven days and their
// faults, and screenshots of both windows.

#include "GameScreensFixture.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/csv/CSVManager.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "ScreenshotFixture.h"
#include "engine/app/Rendering.h"
#include "engine/render/DrawList.h"
#include "engine/time/Clock.h"
#include "i18n/I18N.h"
#include "progress/SignInItem.h"
#include "progress/TaskItem.h"
#include "progress/UIGameSignIn.h"
#include "progress/UIGameTask.h"
#include "screens/MsgTip.h"
#include "screens/UIReceiveTip.h"
#include "tests/support/OutputDir.h"

#include <chrono>
#include <filesystem>

namespace zeph::testing {
namespace {

using engine::Clock;

// Runs the start-up sequence, the task window and the sign-in window against a pinned local clock
// and checks records, prop counts, toasts and widget states. To move to another day, a test pins a
// new time and calls StartAgain, which flushes the records, destroys the singletons that hold them
// and loads the scene so that they are read back. A record meant to be found at start-up therefore
// has to be saved before that load. Window helpers call Init and run two frames, and claims then
// go through the buttons or the handlers behind them. The screenshot tests build on the same
// helpers.
struct Local {
    int year, month, day, hour, minute;
};

class DailyRewardsTest : public GameScreensFixture {
  protected:
    void SetUp() override {
        GameScreensFixture::SetUp();
        // A fixed noon with no offset, so that results do not depend on the date or time zone of
        // the machine.
        SetLocal({2026, 6, 10, 12, 0});
    }
    void TearDown() override {
        // The base teardown runs first, so that whatever it still does sees the pinned time; the
        // clock goes back to the system afterwards.
        GameScreensFixture::TearDown();
        Clock::UseSystem();
        Clock::UseSystemUtcOffset();
    }
    // Pins the clock at a local wall-clock time in a zone `offset` minutes from UTC.
    static void SetLocal(Local t, int offset = 0) {
        engine::DateTime local{};
        local.year = t.year;
        local.month = t.month;
        local.day = t.day;
        local.hour = t.hour;
        local.minute = t.minute;
        local.utcOffset = std::chrono::minutes{offset};
        // The offset is given both to the clock and to the DateTime, so the time converts to UTC
        // and back to the same local reading: 00:01 at +480 minutes is 16:01 UTC on the day
        // before.
        Clock::SetUtcOffset(std::chrono::minutes{offset});
        Clock::SetFixed(local.UnixMilliseconds().value());
    }
    // The program started again on the same device: every record written, the records made afresh
    // and scene "Game" created anew, so that the start-up sequence runs once more.
    static void StartAgain() {
        // The flush has to come first, because the objects holding unsaved progress are destroyed
        // right below. A failed ASSERT leaves only this helper and not the test that called it.
        ASSERT_TRUE(RecordFlushRegistry::Flush());
        TimeRecord::Destroy();
        TaskManager::Destroy();
        DataSaveManager::Destroy();
        GameData::ResetForTests();
        GameContext::ResetForTests();
        ConfigManager::ResetForTests();
        CSVManager::Unregister(ConfigManager::kLevelTable);
        LoadGame();
    }
    static void Gather(int balls) {
        for (int i = 0; i < balls; ++i) GameServices::Tasks().AddProgress(TaskType::gatherBall);
    }
    static int Count(PropType type) { return DataSaveManager::Instance().GetPropCount(type); }
    static std::string Word(const char* key) { return I18N::Instance().GetValue(key); }
    // The texts of the toasts on screen, oldest first.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        // The false leaves out inactive tips, so only toasts that are on screen are listed.
        for (engine::GameObject* root : engine::SceneManager::ActiveScene().GetRootGameObjects())
            for (MsgTip* tip : root->GetComponentsInChildren<MsgTip>(false))
                if (tip->txtInfo) texts.push_back(tip->txtInfo->text);
        return texts;
    }

    UIGameTask* OpenTasks() {
        auto* w = Host().GetWindow<UIGameTask>(true);
        w->Init();
        Frames(2);
        return w;
    }
    // Follows the child order of the list, which is what the sorting tests compare by task id.
    static std::vector<TaskItem*> Items(UIGameTask* w) {
        std::vector<TaskItem*> items;
        engine::Transform* list = w->TaskList.Get();
        for (int i = 0; i < list->ChildCount(); ++i)
            items.push_back(list->GetChild(i)->gameObject()->GetComponent<TaskItem>());
        return items;
    }
    static std::vector<int> Order(UIGameTask* w) {
        std::vector<int> ids;
        for (TaskItem* item : Items(w)) ids.push_back(item->TaskId());
        return ids;
    }
    static engine::Transform* Box(UIGameTask* w, int i) { return w->boxTrans->GetChild(i); }

    // Saves a sign-in record before the start-up reads it.
    static void StoreSignIn(int signDays, bool signedToday) {
        TimeData data;
        data.lastGameTicks = Clock::LocalNow().Ticks();
        data.gameDays = 3;
        // The zero-based index of the last signed day, -1 before any. A value of 1 means that days
        // 1 and 2 are taken and day 3 is next.
        data.signDays = signDays;
        // Whether today counts as signed depends on this time: a minute ahead of the pinned clock
        // means signed, a minute behind means that a day is due. A record with no signed day gets
        // -1 instead.
        data.nextSignTime =
            signedToday ? Clock::UnixMilliseconds() + 60'000 : Clock::UnixMilliseconds() - 60'000;
        if (signDays < 0) data.nextSignTime = -1;
        PrefsJsonStore::Instance().Save(TimeRecord::SAVE_KEY, data);
    }
    UIGameSignIn* OpenSignIn() {
        auto* w = Host().GetWindow<UIGameSignIn>(true);
        w->Init();
        Frames(2);
        return w;
    }
    // Days count from 1 as on screen, children from 0.
    static SignInItem* Day(UIGameSignIn* w, int day) {
        return w->dayRoot->GetChild(day - 1)->gameObject()->GetComponent<SignInItem>();
    }
};

TEST_F(DailyRewardsTest, StartUpResetsTheTasksOnlyOnANewLocalDay) {
    struct Step {
        const char* what;
        Local at;
        bool newDay;
        int gameDays;
    };
    // Under UTC+8, each start-up after the first gathers 10 balls more.
    const Step steps[] = {
        {"the first start-up ever", {2026, 12, 31, 23, 50}, true, 0},
        {"again the same day", {2026, 12, 31, 23, 59}, false, 0},
        {"31 Dec 23:59 to 1 Jan 00:01", {2027, 1, 1, 0, 1}, true, 1},
        {"the clock set back a day", {2026, 12, 31, 0, 1}, false, 1},
        {"a later day again", {2027, 1, 2, 9, 0}, true, 2},
    };
    int gathered = 0;
    // A new day needs a later local date than the last one seen. 23:59 to 00:01 counts though only
    // two minutes pass; setting the clock back does not, and gameDays stays at 1 until 2 January
    // raises it to 2.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // At UTC+8 the two start-ups around midnight are 15:59 and 16:01 UTC on the same 31
        // December, so going by the UTC date would miss the change.
        SetLocal(step.at, 8 * 60);
        if (&step == steps) {
            LoadGame();
        } else {
            StartAgain();
        }
        EXPECT_EQ(TimeRecord::Instance().IsFirstLoginToday(), step.newDay);
        EXPECT_EQ(TimeRecord::Instance().Data().gameDays, step.gameDays);
        // Mirrors the count the record should hold before this step's ten balls: 0, 10, 0, 10, 0
        // over the five steps.
        if (step.newDay) gathered = 0;
        EXPECT_EQ(TaskManager::Instance().Data().gatherBallNum, gathered);
        Gather(10);
        gathered += 10;
        Frames(1);  // the scene's tick writes the day's record
        EXPECT_FALSE(TaskManager::Instance().IsDirty());
    }
}

TEST_F(DailyRewardsTest, TheSceneOpensTheSignInAtStartOnlyWhenADayIsDue) {
    struct Case {
        int lv;
        bool signedToday;
        bool opens;
    };
    // A due day alone does not open the window: at level 0 it stays shut, and at level 3 it opens
    // only if today is not signed yet.
    const Case cases[] = {{0, false, false}, {3, false, true}, {3, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "lv " << c.lv << " signed " << c.signedToday);
        DataSave save;
        save.lv = c.lv;
        save.isFirstGame = false;
        PrefsJsonStore::Instance().Save(DataSaveManager::kPrefix, save);
        // Signed today is stored as index 0, with day 1 taken. Otherwise it is -1, which makes day
        // 1 the due one whose marker is checked below.
        StoreSignIn(c.signedToday ? 0 : -1, c.signedToday);
        StartAgain();
        EXPECT_EQ(Host().IsWindowOpen<UIGameSignIn>(), c.opens);
        if (c.opens) {
            const UIGameSignIn* w = Host().GetWindow<UIGameSignIn>(true);
            EXPECT_TRUE(Day(const_cast<UIGameSignIn*>(w), 1)->SignInEnd->ActiveSelf());
            // Closed and given a second to go, so that the next case does not find it still open.
            Host().GetWindow<UIGameSignIn>(true)->ClickCloseBtn();
            Frames(60);
        }
    }
}

TEST_F(DailyRewardsTest, TheListPutsClaimableTasksFirstAndClaimedOnesLast) {
    LoadGame();
    // 400 balls complete tasks 1 to 3. With 3 claimed, 1 and 2 lead, the running tasks follow in
    // id order and 3 goes last.
    Gather(400);
    TaskManager::Instance().ClaimTask(3);
    UIGameTask* w = OpenTasks();
    EXPECT_EQ(Order(w), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 3}));
    TaskItem* first = Items(w)[0];
    EXPECT_EQ(first->barStr->text, "100/100");  // done is shown capped at its need
    EXPECT_EQ(first->title->text, I18N::Instance().GetValue("task_title_4", {"100"}, ""));
    EXPECT_EQ(first->btnTrans->index(), TaskItem::kClaimableChild);
    EXPECT_EQ(Items(w)[2]->btnTrans->index(), TaskItem::kRunningChild);
    EXPECT_EQ(Items(w)[2]->barStr->text, "400/600");
    EXPECT_EQ(Items(w)[7]->btnTrans->index(), TaskItem::kClaimedChild);
    // Three of eight: a claimed task still counts as finished.
    EXPECT_FLOAT_EQ(w->barImg->fillAmount(), 3.0f / 8);
    EXPECT_EQ(w->finishTaskText->text, "3");

    int tips = 0;
    GlobalEvent::Listen(GameEvents::Refresh_TaskTip, EventListener::Of([&tips] { ++tips; }));
    // The objects at both ends of the list, kept to show after the claim that the items were
    // refilled and not made again.
    const std::vector<engine::GameObject*> before{first->gameObject(), Items(w)[7]->gameObject()};
    const int bombs = Count(PropType::Bomb);
    ClickNamed(first, "btnClaim");
    Frames(1);
    EXPECT_EQ(Count(PropType::Bomb), bombs + 1);
    EXPECT_TRUE(TaskManager::Instance().IsTaskClaimed(1));
    // Re-sorted and refilled in place: the same objects, the claimed task moved to the end.
    EXPECT_EQ(Order(w), (std::vector<int>{2, 4, 5, 6, 7, 8, 1, 3}));
    EXPECT_EQ(Items(w)[0]->gameObject(), before[0]);
    EXPECT_EQ(Items(w)[7]->gameObject(), before[1]);
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(Played("Click"), 1);
    // The popup shows the claimed task's reward, not that of the task refilled into the item.
    auto* received = Host().GetWindow<UIReceiveTip>(true);
    ASSERT_TRUE(Host().IsWindowOpen<UIReceiveTip>());
    ASSERT_EQ(received->ShownItems().size(), 0u);  // one item: the single display
    auto* single = received->singleTrans->GetComponentInChildren<signInAwardItem>(true);
    EXPECT_EQ(single->Icon->index(), UIGameSignIn::GetSignInIconIndex(static_cast<int>(PropType::Bomb)));
    EXPECT_EQ(single->iconNum->text, "x1");
}

TEST_F(DailyRewardsTest, RunningOrClaimedTasksPayNothing) {
    LoadGame();
    // Enough for task 1 alone, which is claimed at once. The list then starts with running tasks
    // and ends with the claimed one.
    Gather(150);
    TaskManager::Instance().ClaimTask(1);
    UIGameTask* w = OpenTasks();
    ASSERT_EQ(Order(w), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 1}));
    const int props = Count(PropType::Bomb) + Count(PropType::Colouring);
    ClickNamed(Items(w)[0], "btnGo");
    Frames(1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{Word("task_4")});
    // A claimed line shows no button; a stray call on it pays nothing and opens nothing.
    Items(w)[7]->OnBtnClick();
    Frames(1);
    EXPECT_EQ(Count(PropType::Bomb) + Count(PropType::Colouring), props);
    EXPECT_FALSE(Host().IsWindowOpen<UIReceiveTip>());
    // A single 1: the stray call did not record the claim a second time.
    EXPECT_EQ(TaskManager::Instance().Data().receiveTeskAwardList, std::vector<int>{1});
}

TEST_F(DailyRewardsTest, BoxesOpenAtTheirThresholdOnce) {
    LoadGame();
    Gather(400);  // three tasks completed
    UIGameTask* w = OpenTasks();
    // Checks one box's whole look. Light and bobbing go together and mean that it can be opened
    // now; icon 1 means that it has been opened.
    auto shows = [&](int box, bool light, int icon) {
        SCOPED_TRACE(box);
        engine::Transform* cell = Box(w, box);
        EXPECT_EQ(cell->Find("Num")->gameObject()->GetComponentInChildren<engine::Text>(true)->text,
                  std::to_string(TaskManager::BoxThresholds[static_cast<std::size_t>(box)]));
        EXPECT_EQ(cell->Find("Light")->gameObject()->ActiveSelf(), light);
        EXPECT_EQ(cell->Find("Icon")->gameObject()->GetComponent<UISwitchChild>()->index(), icon);
        EXPECT_EQ(cell->Find("Icon")->GetChild(0)->gameObject()->GetComponent<SineBase>()->Enabled(), light);
    };
    shows(0, true, 0);
    shows(1, false, 0);

    // Below its threshold a box does nothing at all.
    const std::string before = ToJson(DataSaveManager::Instance().Record());
    ClickNamed(w, "box1");
    Frames(1);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_FALSE(Host().IsWindowOpen<UIReceiveTip>());
    EXPECT_EQ(ToJson(DataSaveManager::Instance().Record()), before);

    Gather(200);  // the fourth
    // The balls were added behind the open window's back, so its boxes are refreshed by hand. 600
    // balls finish the fourth task, which is just what box 1 was waiting for.
    w->RefreshBoxes();
    shows(1, true, 0);
    const int bombs = Count(PropType::Bomb);
    const int lasers = Count(PropType::Laser);
    ClickNamed(w, "box1");
    Frames(1);
    EXPECT_EQ(Count(PropType::Bomb), bombs + 2);
    EXPECT_EQ(Count(PropType::Laser), lasers + 2);
    EXPECT_TRUE(Host().IsWindowOpen<UIReceiveTip>());
    EXPECT_EQ(Host().GetWindow<UIReceiveTip>(true)->ShownItems().size(), 2u);
    shows(1, false, 1);
    // The second tap meets an opened box: a toast, and the bombs stay at two more than before.
    ClickNamed(w, "box1");
    Frames(1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{Word("task_3")});
    EXPECT_EQ(Count(PropType::Bomb), bombs + 2);
}

TEST_F(DailyRewardsTest, TheBarRunsFromNoTaskToAllEight) {
    LoadGame();
    UIGameTask* w = OpenTasks();
    EXPECT_FLOAT_EQ(w->barImg->fillAmount(), 0);
    EXPECT_EQ(w->finishTaskText->text, "0");
    w->Close();
    Frames(60);
    // Enough to complete all eight tasks, so both the bar and the counter reach their end.
    Gather(1400);
    w = OpenTasks();
    EXPECT_FLOAT_EQ(w->barImg->fillAmount(), 1);
    EXPECT_EQ(w->finishTaskText->text, "8");
    EXPECT_EQ(w->TaskList->ChildCount(), 8);  // built afresh, not added to
}

TEST_F(DailyRewardsTest, SigningTheFirstDay) {
    LoadGame();
    UIGameSignIn* w = OpenSignIn();
    EXPECT_TRUE(Day(w, 1)->sine->Enabled());
    EXPECT_TRUE(Day(w, 1)->SignInEnd->ActiveSelf());
    EXPECT_FALSE(Day(w, 2)->sine->Enabled());
    EXPECT_FALSE(Day(w, 2)->SignInEnd->ActiveSelf());
    EXPECT_EQ(Day(w, 3)->dayText->text, I18N::Instance().GetValue("day_1", {"3"}, ""));
    EXPECT_EQ(Day(w, 3)->IconNum->text, "x4");
    EXPECT_EQ(Day(w, 3)->rewardParent->gameObject()->GetComponent<UISwitchChild>()->index(), 2);

    Frames(30);  // day 1 bobs
    EXPECT_NE(Day(w, 1)->SignInBtn->transform()->LocalPosition().y, 0);
    const int bombs = Count(PropType::Bomb);
    // The home screen's hint reads the record when it hears the event: it must be signed by then.
    std::vector<bool> signedWhenTold;
    // Notes the record's state at the moment of the event and not afterwards. A list holding one
    // true shows both that the event came once and that the day was signed before it was raised.
    GlobalEvent::Listen(GameEvents::Refresh_SignInTip, EventListener::Of([&signedWhenTold] {
                            signedWhenTold.push_back(TimeRecord::Instance().IsSignedToday());
                        }));
    ClickNamed(w, "SignInBtn");  // day 1's button comes first
    Frames(1);
    EXPECT_EQ(signedWhenTold, std::vector<bool>{true});
    EXPECT_EQ(Count(PropType::Bomb), bombs + 2);
    EXPECT_TRUE(TimeRecord::Instance().IsSignedToday());
    // From -1 to 0, the zero-based index of day 1.
    EXPECT_EQ(TimeRecord::Instance().signDays(), 0);
    EXPECT_EQ(Toasts(), std::vector<std::string>{Word("signin_end_tip")});
    EXPECT_TRUE(Host().IsWindowOpen<UIReceiveTip>());
    Frames(60);
    EXPECT_FALSE(Host().IsWindowOpen<UIGameSignIn>());  // it closes after a sign-in
    EXPECT_FALSE(TimeRecord::Instance().IsDirty());     // written by the scene's tick

    // Reopened the same day: day 1 shows its overlay and says it is taken.
    w = OpenSignIn();
    EXPECT_FLOAT_EQ(Day(w, 1)->SignInBtn->transform()->LocalPosition().y, 0);  // back at rest
    EXPECT_TRUE(Day(w, 1)->receiveMask->ActiveSelf());
    EXPECT_FALSE(Day(w, 1)->SignInEnd->ActiveSelf());
    EXPECT_FALSE(Day(w, 2)->SignInEnd->ActiveSelf());
    // Called directly, since the handler itself has to refuse a day already taken, whatever the
    // button looks like.
    w->ClickSignInBtn(1);
    Frames(1);
    EXPECT_EQ(Toasts().back(), Word("task_3"));
    EXPECT_EQ(Count(PropType::Bomb), bombs + 2);
}

TEST_F(DailyRewardsTest, EachDayPaysItsOwnRewards) {
    struct Case {
        int signDays;  // stored: the last signed day
        bool signedToday;
        int tap;  // 1..7
        const char* toast;
        std::vector<ItemData> paid;
    };
    using P = PropType;
    // With index 1 stored, day 3 is next: it pays when a day is due and answers "day_insufficient"
    // when today is already signed. Index 5 makes day 7 next, with four rewards in one go. At
    // index 6 the cycle is full, and taps give neither toast nor props.
    const Case cases[] = {
        {-1, false, 2, "day_insufficient", {}},
        {1, false, 3, "signin_end_tip", {{P::Colouring, 4}}},
        {1, true, 3, "day_insufficient", {}},
        {5, false, 7, "signin_end_tip", {{P::Bomb, 2}, {P::Laser, 2}, {P::Colouring, 2}, {P::Flash, 2}}},
        {6, true, 7, nullptr, {}},  // the whole cycle signed: nothing until it restarts
        {6, true, 1, nullptr, {}},
    };
    LoadGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.signDays << " tap " << c.tap);
        // Written to the store before the restart reads it. The records in memory should have
        // nothing unsaved at this point, or the flush that opens StartAgain could write over it.
        StoreSignIn(c.signDays, c.signedToday);
        StartAgain();
        Frames(130);  // earlier toasts gone
        Host().GetWindow<UIGameSignIn>(false);
        UIGameSignIn* w = OpenSignIn();
        std::map<P, int> before;
        for (P p : kAllProps) before[p] = Count(p);
        w->ClickSignInBtn(c.tap);
        Frames(1);
        EXPECT_EQ(Toasts(), c.toast ? std::vector<std::string>{Word(c.toast)} : std::vector<std::string>{});
        // Each kind of prop is compared, not just the paid ones, so a reward of the wrong kind
        // fails as well as a wrong number.
        std::map<P, int> expected = before;
        for (const ItemData& item : c.paid) expected[item.m_type] += item.m_num;
        for (P p : kAllProps) EXPECT_EQ(Count(p), expected[p]) << PropTypeName(p);
        EXPECT_EQ(Host().IsWindowOpen<UIReceiveTip>(), !c.paid.empty());
        // A paid tap moves the index on by one and a refused tap leaves it alone.
        EXPECT_EQ(TimeRecord::Instance().signDays(), c.signDays + (c.paid.empty() ? 0 : 1));
        if (UIReceiveTip* tip = Host().GetWindow<UIReceiveTip>(false)) tip->ClickCloseBtn();
        Frames(60);
    }
}

class DailyRewardsScreenshotTest : public ScreenshotFixture<DailyRewardsTest> {
  protected:
    static void Shot(const std::string& name) { SaveShot("daily", name); }
};

TEST_F(DailyRewardsScreenshotTest, TaskWindowWithClaimableAndClaimedTasksAndBoxes) {
    LoadGame();
    Gather(700);  // tasks 1-4 completed
    // One task and one box are claimed so that the picture shows the claimed look of both beside
    // the claimable ones.
    TaskManager::Instance().ClaimTask(2);
    TaskManager::Instance().ClaimBox(0);
    OpenTasks();
    Frames(60);
    Shot("tasks");
}

TEST_F(DailyRewardsScreenshotTest, SignInOnTheThirdDay) {
    // Days 1 and 2 taken and day 3 due, saved before the load because the start-up reads the
    // record.
    StoreSignIn(1, false);
    LoadGame();
    OpenSignIn();
    Frames(60);
    Shot("signin-day3");
}

}  // namespace
}  // namespace zeph::testing
