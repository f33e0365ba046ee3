/*
 * Pins when coroutines resume, how nested ones hand control back, and what stops them. The
 * routines write to the shared event log and note the frame they resume on, while a guard object
 * inside some of them counts the coroutine frames still alive. A routine runs at once up to its
 * first wait when started, and after that moves on only as the tests step frames. The stop tests
 * combine the log, the handles and the live count to show that a stopped routine neither resumes
 * nor leaks.
 */
#include "CoreTestSupport.h"

#include "engine/core/Routine.h"

#include <stdexcept>

namespace zeph::engine::testing {
namespace {

// Counts live coroutine frames: a stopped routine must free its frame (and those it awaits).
struct FrameGuard {
    // One counter for the whole process, shared between tests. Those that need an exact number set
    // it to zero first.
    static int& Live() {
        static int live = 0;
        return live;
    }
    FrameGuard() { ++Live(); }
    ~FrameGuard() { --Live(); }
    // A copy would raise no count yet lower it when destroyed, so copying is ruled out.
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
};

class Host : public ComponentT<Host> {
  public:
    bool flag = false;
    int setFlagAtFrame = -1;
    void Update() override {
        // Flips instead of setting, so the same code can end a WaitUntil (false to true) and a
        // WaitWhile (true to false).
        if (Time::FrameCount() == setFlagAtFrame) flag = !flag;
    }
    void LateUpdate() override { Events().push_back("late"); }
};

// Has no LateUpdate, so the log of its routines is free of "late" entries.
class Quiet : public ComponentT<Quiet> {};

// The label is taken by value, so the coroutine frame owns it across the wait. A reference to a
// temporary would dangle after the first suspension.
Routine Child(std::string label) {
    FrameGuard guard;
    Events().push_back(label + ".begin");
    co_await WaitFrame{};
    Events().push_back(label + ".end");
}

Routine Parent() {
    FrameGuard guard;
    Events().push_back("parent.begin");
    // Starts the child at once and suspends the parent until the child has ended. In that time two
    // frames are alive.
    co_await Child("child");
    Events().push_back("parent.after");
    co_await WaitFrame{};
    Events().push_back("parent.end");
}

// Never returns, so its frame is freed only when something stops it.
Routine Forever(std::string label) {
    FrameGuard guard;
    for (;;) {
        Events().push_back(label);
        co_await WaitFrame{};
    }
}

// ---- each wait, by frame of resume

enum class Kind { Frame, Seconds, Realtime, Until, While, EndOfFrame };

struct WaitCase {
    const char* name;
    Kind kind;
    float timeScale;
    std::int64_t resumeFrame;  // 1/8 s frames
};

// Writes through pointers after its wait, so host and resumedAt must live until then.
Routine WaitOnce(Kind kind, Host* host, std::int64_t* resumedAt) {
    auto isSet = [host] { return host->flag; };
    switch (kind) {
        case Kind::Frame:
            co_await WaitFrame{};
            break;
        case Kind::Seconds:
            co_await WaitSeconds{0.5};
            break;
        case Kind::Realtime:
            co_await WaitSecondsRealtime{0.5};
            break;
        case Kind::Until:
            co_await WaitUntil{isSet};
            break;
        case Kind::While:
            co_await WaitWhile{isSet};
            break;
        case Kind::EndOfFrame:
            co_await WaitEndOfFrame{};
            break;
    }
    *resumedAt = Time::FrameCount();
    Events().push_back("resumed");
}

class EachWait : public CoreTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(EachWait, ResumesOnTheFrameItsWaitEnds) {
    const WaitCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    GameObject* go = GameObject::Create("host");
    Host* host = go->AddComponent<Host>();
    // WaitWhile has to begin with the flag set and WaitUntil with it clear; the flip in frame 3
    // then ends either wait.
    host->flag = c.kind == Kind::While;
    host->setFlagAtFrame = 3;  // Update of frame 3 flips the flag
    std::int64_t resumedAt = -1;
    // The wait begins here, before the first frame, so frame numbers match elapsed frames: 0.5 s
    // is 4 frames of 0.125 s, or 8 at half scale, where each adds 0.0625 s. Real time ignores the
    // scale and stays at 4.
    host->StartCoroutine(WaitOnce(c.kind, host, &resumedAt));
    // Twelve frames leave room beyond the longest wait of 8, so a late resume reports its frame
    // number instead of -1.
    StepFrames(12, 0.125);
    EXPECT_EQ(resumedAt, c.resumeFrame);
}

INSTANTIATE_TEST_SUITE_P(Core, EachWait,
                         ::testing::Values(WaitCase{"Frame", Kind::Frame, 1.0f, 1},
                                           WaitCase{"Seconds", Kind::Seconds, 1.0f, 4},
                                           WaitCase{"SecondsAtHalfScale", Kind::Seconds, 0.5f, 8},
                                           WaitCase{"RealtimeAtHalfScale", Kind::Realtime, 0.5f, 4},
                                           WaitCase{"Until", Kind::Until, 1.0f, 3},
                                           WaitCase{"While", Kind::While, 1.0f, 3},
                                           WaitCase{"EndOfFrame", Kind::EndOfFrame, 1.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

using Routines = CoreTest;

TEST_F(Routines, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    GameObject* go = GameObject::Create("host");
    Host* host = go->AddComponent<Host>();
    std::int64_t resumedAt = -1;
    StepFrame();
    Events().clear();
    // Runs the phases of frame 2 by hand, in order, so that the routine can start between Update
    // and the routine pass. It must sit through that pass and resume after LateUpdate.
    Time::BeginFrame(1.0 / 60);
    Frame::Update();
    host->StartCoroutine(WaitOnce(Kind::EndOfFrame, host, &resumedAt));
    Frame::RunRoutines();
    Frame::RunDelayedCalls();
    Frame::LateUpdate();
    Frame::EndOfFrame();
    EXPECT_EQ(Events(), (std::vector<std::string>{"late", "resumed"}));
    EXPECT_EQ(resumedAt, 2);
}

TEST_F(Routines, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    GameObject* go = GameObject::Create("host");
    auto* quiet = go->AddComponent<Quiet>();
    quiet->StartCoroutine(Parent());
    EXPECT_EQ(Events(), (std::vector<std::string>{"parent.begin", "child.begin"}));
    StepFrame();
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"parent.begin", "child.begin", "child.end", "parent.after"}));
    StepFrame();
    EXPECT_EQ(Events().back(), "parent.end");
    EXPECT_EQ(FrameGuard::Live(), 0);
}

struct StopCase {
    const char* name;
    void (*stop)(Component* owner, RoutineHandle handle);
};

class RoutineStops : public CoreTest, public ::testing::WithParamInterface<StopCase> {};

// Whatever stops it, a routine stopped while awaiting a nested one never resumes and frees both frames.
TEST_P(RoutineStops, NeverResumesAgainAndFreesItsFrames) {
    FrameGuard::Live() = 0;
    GameObject* go = GameObject::Create("host");
    Host* host = go->AddComponent<Host>();
    const RoutineHandle handle = host->StartCoroutine(Parent());
    const RoutineHandle other = host->StartCoroutine(Forever("tick"));
    EXPECT_TRUE(handle.IsRunning());
    // Parent, the Child it awaits and Forever hold one frame each.
    EXPECT_EQ(FrameGuard::Live(), 3);
    // Some cases destroy the host here, so the code below uses only the handles.
    GetParam().stop(host, handle);
    Events().clear();
    StepFrames(3);
    // Parent and Child log other words, so any entry of theirs means that a stopped routine
    // resumed.
    for (const std::string& e : Events()) {
        EXPECT_TRUE(e == "late" || e == "tick") << e;
    }
    EXPECT_FALSE(handle.IsRunning());
    // Stopping by handle ends one routine and leaves Forever with its single frame; the other ways
    // end both. The choice hangs on the case name, so renaming that case means changing this line.
    if (std::string(GetParam().name) == "ByHandle") {
        EXPECT_TRUE(other.IsRunning());
        EXPECT_EQ(FrameGuard::Live(), 1);
    } else {
        EXPECT_FALSE(other.IsRunning());
        EXPECT_EQ(FrameGuard::Live(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Core, RoutineStops,
    ::testing::Values(StopCase{"ByHandle", [](Component* c, RoutineHandle h) { c->StopCoroutine(h); }},
                      StopCase{"All", [](Component* c, RoutineHandle) { c->StopAllCoroutines(); }},
                      StopCase{"OwnerDisabled", [](Component* c, RoutineHandle) { c->SetEnabled(false); }},
                      StopCase{"ObjectDeactivated",
                               [](Component* c, RoutineHandle) {
                                   c->gameObject()->transform()->Root()->gameObject()->SetActive(false);
                               }},
                      StopCase{"OwnerDestroyedNow", [](Component* c, RoutineHandle) { DestroyImmediate(c); }},
                      StopCase{"ObjectDestroyedNow",
                               [](Component* c, RoutineHandle) { DestroyImmediate(c->gameObject()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A routine that destroys its own object and then waits: it must end there without touching freed memory.
class SelfDestroyer : public ComponentT<SelfDestroyer> {
  public:
    Routine Run() {
        FrameGuard guard;
        co_await WaitFrame{};
        Events().push_back("destroying");
        // The routine is still running here, and a coroutine frame may be destroyed only while
        // suspended. The code therefore carries on to the next co_await, where it ends;
        // "after-destroy" must never be logged.
        DestroyImmediate(gameObject());
        co_await WaitFrame{};
        Events().push_back("after-destroy");
    }
};

TEST_F(Routines, RoutineThatDestroysItsOwnObjectEndsAtItsNextWait) {
    FrameGuard::Live() = 0;
    auto* c = GameObject::Create("self")->AddComponent<SelfDestroyer>();
    c->StartCoroutine(c->Run());
    StepFrames(3);
    EXPECT_EQ(Events(), (std::vector<std::string>{"destroying"}));
    EXPECT_EQ(FrameGuard::Live(), 0);
}

Routine Throws() {
    // Waits first, so that the exception is thrown while a frame is being stepped and not inside
    // StartCoroutine.
    co_await WaitFrame{};
    throw std::runtime_error("boom");
}

TEST_F(Routines, FailureIsLoggedAndEndsTheRoutine) {
    log::Capture capture;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    const RoutineHandle h = host->StartCoroutine(Throws());
    // The exception must stay inside the frame step; one that escaped would fail the test here.
    StepFrame();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(capture.HasPart("boom"));
}

TEST_F(Routines, InactiveOwnerCannotStartOne) {
    log::Capture capture;
    GameObject* go = GameObject::Create("host");
    Host* host = go->AddComponent<Host>();
    go->SetActive(false);
    // Calling Forever only builds the routine. Its body would log "never" at once if it were
    // started, so the empty log shows that it did not begin.
    const RoutineHandle h = host->StartCoroutine(Forever("never"));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace zeph::engine::testing
