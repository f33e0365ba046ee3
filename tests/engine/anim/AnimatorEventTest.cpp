/*
 * Checks when an Animator fires its states' events, applies frame clips and notifies state
 * behaviours, by stepping frames of chosen lengths and comparing what was recorded. Events name
 * methods that EventReceiver registers on the animated object, and its step and hit methods append
 * to the list behind Events(). Watcher and Redirect hang on the states themselves and keep their
 * own lists. Tests add the receiver before the first step, because an event at time 0 falls due in
 * that frame.
 */
#include "AnimatorTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace zeph::engine::testing {
namespace {

class EventReceiver : public ComponentT<EventReceiver> {
  public:
    void OnStep() { Events().push_back("Step"); }
    // Get returns a pointer, and a null one leaves a bare "Hit" in the list. The expected "Hit7"
    // therefore checks that the argument arrived as well as the call.
    void OnHit(const MessageArg& arg) {
        const int* power = arg.Get<int>();
        Events().push_back("Hit" + (power ? std::to_string(*power) : std::string()));
    }
    // Destroys the object while its animator is still working through the frame's events.
    void OnVanish() { DestroyImmediate(gameObject()); }
    // The strings are what a state's events refer to, so they must match the names used in the
    // controllers below.
    static void RegisterMethods(MethodTable<EventReceiver>& t) {
        t.Add("OnStep", &EventReceiver::OnStep)
            .Add("OnHit", &EventReceiver::OnHit)
            .Add("OnVanish", &EventReceiver::OnVanish);
    }
};

// One state of a second with a step at its start and a hit (power 7) a quarter in, listed out of order.
std::shared_ptr<AnimatorController> Stepping(bool loop) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState s{"Walk", 1.0f, 1.0f, loop};
    // Length and speed are both 1, so these times read the same in seconds and as fractions of the
    // state.
    s.events = {{0.25f, "OnHit", 7}, {0.0f, "OnStep", {}}};
    c->states = {s};
    return c;
}

struct EventCase {
    const char* name;
    bool loop;
    double dt;
    int frames;
    std::vector<std::string> expected;
};

// Cases print as their names in failure messages.
void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.name;
}

// Defined above the table because the table copies it while being initialised, and globals in one
// file are initialised in order of definition.
const std::vector<std::string> kThreePasses = {"Step", "Hit7", "Step", "Hit7", "Step", "Hit7"};

// The looping rows cover 2.5, 2.8 and 2.6 seconds. Each total lies past the third hit at 2.25 and
// short of the fourth pass at 3, so all three expect the same list. With 1.3 s frames, the first
// frame alone owes Step, Hit7, Step, Hit7.
const std::vector<EventCase> kEventCases = {
    {"LoopSmallFrames", true, 1.0 / 60.0, 150, kThreePasses},
    {"LoopFramesSkippingTheEventTimes", true, 0.4, 7, kThreePasses},
    {"LoopFramesSkippingWholePasses", true, 1.3, 2, kThreePasses},
    {"OncePassSmallFrames", false, 1.0 / 60.0, 150, {"Step", "Hit7"}},
    {"OncePassOneHugeFrame", false, 5.0, 1, {"Step", "Hit7"}},
};

class AnimatorEvents : public AnimatorTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimatorEvents, FireOncePerPassInOrder) {
    const EventCase& c = GetParam();
    Animator* a = MakeAnimator(Stepping(c.loop));
    a->gameObject()->AddComponent<EventReceiver>();
    StepFrames(c.frames, c.dt);
    EXPECT_EQ(Events(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, AnimatorEvents, ::testing::ValuesIn(kEventCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, AnEventWithoutAReceiverLogsALine) {
    MakeAnimator(Stepping(false));
    log::Capture capture;
    // Half a second, enough to pass both events, at 0 and 0.25.
    StepFrames(30);
    EXPECT_TRUE(capture.HasPart("OnHit"));
    EXPECT_TRUE(capture.HasPart("OnStep"));
}

TEST_F(AnimatorTest, AnEventThatDestroysItsObjectEndsTheFrameSafely) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState s{"Pop", 1.0f, 1.0f, true};
    s.events = {{0.1f, "OnVanish", {}}, {0.2f, "OnStep", {}}};
    c->states = {s};
    Animator* a = MakeAnimator(c);
    a->gameObject()->AddComponent<EventReceiver>();
    // A handle turns false once its object is destroyed, where a raw pointer would dangle.
    Handle<GameObject> go = a->gameObject();
    // One frame spans both events, at 0.1 and 0.2. The first destroys the object, so the second
    // must not be delivered.
    StepFrame(0.5);
    EXPECT_FALSE(go);
    EXPECT_TRUE(Events().empty());
    StepFrames(3);
}

TEST_F(AnimatorTest, AFrameClipAppliesEachFrameAsItComesRound) {
    std::vector<int> shown;
    auto c = std::make_shared<AnimatorController>();
    AnimatorState s{"Blink", 0.3f, 1.0f, true};
    s.clip.frames = {{0.0f, 5}, {0.1f, 6}, {0.2f, 7}};
    s.clip.apply = [&shown](Animator& animator, int index) {
        EXPECT_EQ(animator.GetCurrentState().name, "Blink");
        shown.push_back(index);
    };
    c->states = {s};
    MakeAnimator(c);
    EXPECT_EQ(shown, (std::vector<int>{5})) << "shown on entering";
    StepFrames(40);  // 0.67 s
    // 0.67 s is two passes of 0.3 s and 0.07 s of a third, which has reached just its first frame.
    EXPECT_EQ(shown, (std::vector<int>{5, 6, 7, 5, 6, 7, 5}));
}

// Writes "<what> <state>" for each notification, and keeps the normalised times it was told.
class Watcher : public AnimatorStateBehaviour {
  public:
    std::vector<std::string> calls;
    std::vector<float> times;
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override { Note("Enter", s); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s, int) override {
        Note("Update", s);
        times.push_back(s.normalizedTime);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override { Note("Exit", s); }

  private:
    // Runs of updates are kept as one entry, so the order reads at a glance.
    void Note(const char* what, const AnimatorStateInfo& s) {
        std::string line = std::string(what) + " " + s.name;
        // Only a repeated update is dropped; a doubled Enter or Exit is still written and would
        // fail the comparison.
        if (calls.empty() || calls.back() != line || line.rfind("Update", 0) != 0) calls.push_back(line);
    }
};

TEST_F(AnimatorTest, BehavioursHearEnterThenUpdatesThenExit) {
    auto watcher = std::make_shared<Watcher>();
    auto c = Locomotion();
    // One watcher serves both states, so a single list shows the order across them.
    c->states[0].behaviours.push_back(watcher);  // Idle
    c->states[2].behaviours.push_back(watcher);  // Jump
    Animator* a = MakeAnimator(c);
    StepFrames(3);
    a->SetTrigger("jump");
    StepFrames(40);
    EXPECT_EQ(watcher->calls,
              (std::vector<std::string>{"Enter Idle", "Update Idle", "Exit Idle", "Enter Jump", "Update Jump",
                                        "Exit Jump", "Enter Idle", "Update Idle"}));
    // The first entries are Idle's, from the three frames before the trigger. Jump lasts 0.4 s,
    // about 24 frames, so this range of 16 stays inside it.
    EXPECT_TRUE(std::is_sorted(watcher->times.begin() + 4, watcher->times.begin() + 20))
        << "Jump's time runs on";

    // Cleared so that the maximum comes from Idle alone and not from the end of Jump.
    watcher->times.clear();
    StepFrames(100);
    EXPECT_GT(*std::max_element(watcher->times.begin(), watcher->times.end()), 1.0f)
        << "a looping state's updates count its passes";
}

// Plays another state from inside an exit: the animator must end up there, each state exited once.
class Redirect : public AnimatorStateBehaviour {
  public:
    std::vector<std::string> calls;
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override {
        calls.push_back("Enter " + s.name);
    }
    void OnStateExit(Animator& a, const AnimatorStateInfo& s, int) override {
        calls.push_back("Exit " + s.name);
        // Starts a second change while the first is still under way; limited to Idle so that other
        // exits do not redirect.
        if (s.name == "Idle") a.Play("Dead");
    }
};

TEST_F(AnimatorTest, ABehaviourMayChangeStateFromItsOwnExit) {
    auto redirect = std::make_shared<Redirect>();
    auto c = Locomotion();
    for (AnimatorState& s : c->states) s.behaviours.push_back(redirect);
    Animator* a = MakeAnimator(c);
    a->Play("Run");
    EXPECT_EQ(State(a), "Dead");
    // Run is missing although it was asked for: the change made during Idle's exit replaced it
    // before it was entered.
    EXPECT_EQ(redirect->calls, (std::vector<std::string>{"Enter Idle", "Exit Idle", "Enter Dead"}));
}

}  // namespace
}  // namespace zeph::engine::testing
