/*
 * Drives a state machine through adding, ticking, changing, restarting and removing states, and
 * checks which callbacks ran and in what order. The fixture's states write their name and phase to
 * one shared log, so an expected sequence is a plain list of strings. Refused calls are checked by
 * their log message and by the current state staying as it was.
 */
#include "QelUtils/FSM.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

using engine::log::Capture;

class Machine : public ::testing::Test {
  protected:
    FSM::StatePtr Add(const std::string& name) {
        // The name is captured by value because the callbacks run long after this call has
        // returned.
        return fsm.AddState(
            name, [this, name] { log.push_back(name + ".enter"); },
            [this, name] { log.push_back(name + ".update"); },
            [this, name] { log.push_back(name + ".exit"); });
    }
    FSM fsm{true};
    std::vector<std::string> log;
};

// The first state added becomes current at once, but its enter callback does not run. A change
// runs the old state's exit before the new one's enter and sets the duration back to 0.
TEST_F(Machine, FirstStateIsCurrentWithoutEntering) {
    const auto a = Add("Idle");
    const auto b = Add("Run");
    EXPECT_EQ(fsm.currentState(), a);
    EXPECT_TRUE(log.empty());
    Capture capture;
    fsm.Tick(0.5f);
    fsm.ChangeState(b);
    EXPECT_EQ(log, (std::vector<std::string>{"Idle.update", "Idle.exit", "Run.enter"}));
    EXPECT_EQ(fsm.preState(), a);
    EXPECT_EQ(fsm.duration, 0);
    EXPECT_TRUE(capture.Has("Idle > Run"));
}

TEST_F(Machine, MissingStatesAreRefused) {
    FSM empty;
    Capture capture;
    empty.Tick(1);
    empty.ChangeState("Any");
    EXPECT_TRUE(capture.Has("FSM:STATE IS NULL"));
    EXPECT_EQ(empty.currentState(), nullptr);
    EXPECT_EQ(empty.preState(), nullptr);

    Add("A");
    // This state was never added, so changing to it is refused before A's exit could run.
    auto stranger = std::make_shared<FSM::State>("Lost");
    fsm.ChangeState(stranger);
    EXPECT_TRUE(capture.Has("FSM:STATE Lost NOT IN LIST"));
    EXPECT_EQ(fsm.currentState()->Name(), "A");
    EXPECT_TRUE(log.empty());
}

// Adding the same object twice is refused, but two different states may share a name. Lookup and
// change by name take the one added first, so only comparing by pointer tells run1 from run2.
TEST_F(Machine, DuplicatesAndNames) {
    const auto a = Add("A");
    Capture capture;
    fsm.AddState(a);
    EXPECT_TRUE(capture.Has("FSM:Had added A"));
    EXPECT_EQ(fsm.States().size(), 1u);
    const auto run1 = Add("Run");
    const auto run2 = Add("Run");
    EXPECT_EQ(fsm.GetState("Run"), run1);
    fsm.ChangeState("Run");
    EXPECT_TRUE(fsm.CompareState(run1));
    EXPECT_FALSE(fsm.CompareState(run2));
    EXPECT_TRUE(fsm.CompareState("Run"));
}

TEST_F(Machine, RestartTickAndRemoveAll) {
    const auto a = Add("A");
    fsm.Tick(0.5f);
    // An explicit 0 adds no time; only the call without an argument takes the engine's frame time.
    // A paused machine adds none either.
    fsm.Tick(0);
    EXPECT_FLOAT_EQ(fsm.duration, 0.5f);
    fsm.paused = true;
    fsm.Tick(1);
    fsm.paused = false;
    EXPECT_FLOAT_EQ(fsm.duration, 0.5f);
    // The engine clock is shared by the whole process, so it is reset before and after use.
    engine::Time::Reset();
    engine::Time::BeginFrame(0.25);
    fsm.Tick();
    EXPECT_FLOAT_EQ(fsm.duration, 0.5f + engine::Time::DeltaTime());
    engine::Time::Reset();
    log.clear();
    fsm.RestartState();
    EXPECT_EQ(log, (std::vector<std::string>{"A.exit", "A.enter"}));
    EXPECT_EQ(fsm.preState(), a);
    EXPECT_EQ(fsm.duration, 0);
    log.clear();
    fsm.RemoveAllState();
    EXPECT_EQ(log, std::vector<std::string>{"A.exit"});
    EXPECT_EQ(fsm.currentState(), nullptr);
    // After RemoveAllState the machine is as good as new: the next state added becomes current
    // without entering, so the log still holds just A.exit.
    const auto c = Add("C");
    EXPECT_EQ(fsm.currentState(), c);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Machine, CallbacksAndUpperCase) {
    int called = 0;
    fsm.callbackDic["go"] = [&] { ++called; };
    fsm.InvokeCallback("go");
    fsm.InvokeCallback("absent");
    EXPECT_EQ(called, 1);
    EXPECT_EQ(FSM::GetStringUpper("idle"), "Idle");
    EXPECT_EQ(FSM::GetStringUpper(""), "");
}

}  // namespace
}  // namespace zeph
