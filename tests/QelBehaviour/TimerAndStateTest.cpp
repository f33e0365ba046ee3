// The component timer's firings and the string-state machine's messages.

#include "BehaviourTest.h"
#include "QelBehaviour/BhvFSM.h"
#include "QelBehaviour/BhvTimer.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <cmath>
#include <string>
#include <vector>

namespace zeph {
namespace {

using engine::GameObject;

// Fixture that logs the engine time of each firing in fired, so that tests can check both how many
// there were and when.
class Timer : public testing::BehaviourTest {
  protected:
    BhvTimer* MakeTimer(bool activeAtStart) {
        GameObject* go = GameObject::Create("timer");
        // Off until activeAtStart and the listener are set, so that both are in place when
        // activation lets the timer start.
        go->SetActive(false);
        auto* timer = go->AddComponent<BhvTimer>();
        timer->activeAtStart = activeAtStart;
        timer->OnTimeEvents.AddListener([this] { fired.push_back(engine::Time::Now()); });
        go->SetActive(true);
        return timer;
    }
    std::vector<double> fired;
};

// run is the simulated length in seconds and at holds the expected firing times. A targetLoop of
// zero or less means no end.
struct LoopCase {
    int targetLoop;
    double run;
    std::vector<double> at;
};

class TimerLoops : public Timer, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TimerLoops, FiresEveryTargetTimeUntilItsLoopCount) {
    const LoopCase& c = GetParam();
    BhvTimer* timer = MakeTimer(false);
    // Only the loop count is set; the interval stays at its default, which the table takes as 2 s.
    timer->targetLoop = c.targetLoop;
    timer->StartTimer();
    Seconds(c.run);
    ASSERT_EQ(fired.size(), c.at.size());
    // The overshoot is dropped at each firing, so each may come up to a frame late.
    for (std::size_t k = 0; k < c.at.size(); ++k) {
        // The allowance grows with the firing number, because the lateness adds up: the fifth may
        // be five frames late, about 0.083 s.
        EXPECT_NEAR(fired[k], c.at[k], static_cast<double>(k + 1) * testing::kStep + 1e-3) << k;
    }
    EXPECT_EQ(timer->isRunning(), c.targetLoop <= 0);
}

// The endless case runs 10.5 s and not 10, so that a fifth firing a few frames late still falls
// inside the run.
INSTANTIATE_TEST_SUITE_P(Table, TimerLoops,
                         ::testing::Values(LoopCase{3, 10, {2, 4, 6}}, LoopCase{0, 10.5, {2, 4, 6, 8, 10}},
                                           LoopCase{1, 5, {2}}));

TEST_F(Timer, StartWithAnIntervalFiresOnce) {
    BhvTimer* timer = MakeTimer(false);
    timer->StartTimer(1.0f);
    Seconds(5);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 1.0, 0.02);
}

// The arguments are interval 2, loop count 0 for no end, and jitter 0.5, so later gaps lie between
// 1.5 and 2.5 s. Even at the longest gap 60 s holds well over 20 firings. The slack of 0.02 is a
// little more than a frame.
TEST_F(Timer, JitterKeepsTheFirstIntervalAndBoundsTheLater) {
    BhvTimer* timer = MakeTimer(false);
    timer->StartTimer(2.0f, 0, 0.5f);
    Seconds(60);
    ASSERT_GT(fired.size(), 20u);
    EXPECT_NEAR(fired[0], 2.0, 0.02);
    bool varied = false;
    for (std::size_t k = 1; k < fired.size(); ++k) {
        const double gap = fired[k] - fired[k - 1];
        EXPECT_GE(gap, 1.5 - 0.02);
        EXPECT_LE(gap, 2.5 + 0.02);
        // A timer that ignored the jitter would pass the bounds above, so at least one gap must
        // clearly differ from 2 s.
        varied |= std::fabs(gap - 2.0) > 0.05;
    }
    EXPECT_TRUE(varied);
}

// activeAtStart would have the timer running at once; the delayed start must hold it at zero
// instead. Three seconds of delay and one of interval put the single firing at 4 s.
TEST_F(Timer, DelayedStartStandsStillThenFiresOnce) {
    BhvTimer* timer = MakeTimer(true);
    timer->DelayStartTimer(3.0f, 1.0f);
    Seconds(2.9);
    EXPECT_EQ(timer->CurTime(), 0.0f);
    Seconds(3);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 4.0, 0.05);
    EXPECT_FALSE(timer->isRunning());
}

// Records the state messages it hears, in order.
class StateEar : public engine::ComponentT<StateEar> {
  public:
    // The state machine finds its listeners by these names, made of "On", the state's name with a
    // capital, and the event, so they must match the states "idle" and "run".
    static void RegisterMethods(engine::MethodTable<StateEar>& t) {
        t.Add("OnIdleEnter", &StateEar::IdleEnter);
        t.Add("OnIdleExit", &StateEar::IdleExit);
        t.Add("OnRunEnter", &StateEar::RunEnter);
        t.Add("OnRunUpdate", &StateEar::RunUpdate);
        t.Add("OnRunExit", &StateEar::RunExit);
    }
    void IdleEnter() { heard.emplace_back("OnIdleEnter"); }
    void IdleExit() { heard.emplace_back("OnIdleExit"); }
    void RunEnter() { heard.emplace_back("OnRunEnter"); }
    // Counted apart, so that per-frame updates do not bury the enter and exit messages in heard.
    void RunUpdate() { ++runUpdates; }
    void RunExit() { heard.emplace_back("OnRunExit"); }

    std::vector<std::string> heard;
    int runUpdates = 0;
};

class StateMachine : public testing::BehaviourTest {
  protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        GameObject* go = GameObject::Create("actor");
        // The ear is added before the machine gets its states, so it would hear an enter message
        // if the first state sent one.
        ear = go->AddComponent<StateEar>();
        fsm = go->AddComponent<BhvFSM>();
        fsm->AddStates({"idle", "run"});
    }
    StateEar* ear = nullptr;
    BhvFSM* fsm = nullptr;
};

// The first state added becomes current without OnIdleEnter. A change sends the exit before the
// enter, both within the call, as no frame has run yet. Ten frames then give ten updates and a
// duration of 10 / 60 s.
TEST_F(StateMachine, StartsInTheFirstStateQuietlyAndAnnouncesChanges) {
    EXPECT_EQ(fsm->currentState(), "idle");
    EXPECT_TRUE(ear->heard.empty());
    fsm->ChangeState("run");
    EXPECT_EQ(ear->heard, (std::vector<std::string>{"OnIdleExit", "OnRunEnter"}));
    EXPECT_EQ(fsm->preState(), "idle");
    Frames(10);
    EXPECT_EQ(ear->runUpdates, 10);
    EXPECT_NEAR(fsm->duration, 10.0 / 60.0, 1e-4);
    fsm->ResetState();
    EXPECT_EQ(ear->heard.back(), "OnRunEnter");
    EXPECT_EQ(fsm->duration, 0.0f);
}

TEST_F(StateMachine, AddingANameTwiceWarnsOnceAndKeepsOne) {
    engine::log::Capture capture;
    fsm->AddState("run");
    EXPECT_TRUE(capture.Has("FSM:Had added run"));
    EXPECT_EQ(fsm->stateList.size(), 2u);
}

TEST_F(StateMachine, UnknownStateIsRefusedAndTheCurrentOneKept) {
    fsm->ChangeState("run");
    // Cleared so that only messages from the refused change could show up.
    ear->heard.clear();
    engine::log::Capture capture;
    // The name has to be checked before the current state is left; otherwise "run" would hear its
    // exit and stay current without a new enter.
    fsm->ChangeState("fly");
    EXPECT_TRUE(capture.Has("FSM:STATE fly NOT IN LIST"));
    EXPECT_EQ(fsm->currentState(), "run");
    EXPECT_TRUE(ear->heard.empty()) << "no exit without an enter";
    Frames(2);
    EXPECT_EQ(ear->runUpdates, 2);
}

TEST_F(StateMachine, PausedStopsUpdatesAndDurationAndRemoveAllLeavesNoState) {
    fsm->ChangeState("run");
    fsm->paused = true;
    Frames(5);
    EXPECT_EQ(ear->runUpdates, 0);
    EXPECT_EQ(fsm->duration, 0.0f);
    // Leaving the last state still sends its exit message, even while paused.
    fsm->RemoveAllState();
    EXPECT_EQ(ear->heard.back(), "OnRunExit");
    EXPECT_TRUE(fsm->currentState().empty());
    EXPECT_FALSE(fsm->GetState("idle"));
    // With the list empty again, the next state added becomes current, just as the first one did
    // in SetUp.
    fsm->AddState("walk");
    EXPECT_EQ(fsm->currentState(), "walk");
    EXPECT_EQ(BhvFSM::GetStringUpper("walk"), "Walk");
}

}  // namespace
}  // namespace zeph
