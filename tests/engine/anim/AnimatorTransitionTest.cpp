/*
 * Checks which state an Animator ends up in after parameters are set, triggers raised or states
 * played directly. Setting a parameter has its effect when a frame is next stepped, while Play
 * changes the state at once, so the tests set, step and then read the state's name. The controller
 * comes from Locomotion(), sometimes with broken transitions added; the looping exit test builds
 * its own. Frame counts stand for time at 60 frames a second, so 30 frames are half a second.
 */
#include "AnimatorTestSupport.h"

#include "engine/core/Log.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zeph::engine::testing {
namespace {

struct TransitionCase {
    const char* name;
    std::function<void(Animator&)> act;
    const char* expected;
};

// Cases print as their names in failure messages.
void PrintTo(const TransitionCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<TransitionCase> kTransitionCases = {
    {"NothingSetStaysInTheDefault", [](Animator&) {}, "Idle"},
    {"FloatAboveThreshold", [](Animator& a) { a.SetFloat("speed", 1.0f); }, "Run"},
    {"FloatAtThresholdIsNotAbove", [](Animator& a) { a.SetFloat("speed", 0.5f); }, "Idle"},
    {"FloatBelowThreshold",
     [](Animator& a) {
         // The animator starts in Idle, so Run has to be played first for its own transitions to
         // apply.
         a.Play("Run");
         a.SetFloat("speed", 0.05f);
     },
     "Idle"},
    {"IntEqual", [](Animator& a) { a.SetInteger("lives", 0); }, "Dead"},
    {"IntNotEqual", [](Animator& a) { a.SetInteger("lives", 2); }, "Idle"},
    {"BoolCleared",
     [](Animator& a) {
         a.Play("Run");
         // Speed starts at 0, which is below 0.1 and would satisfy Run's way back to Idle. Raising
         // it leaves the cleared `grounded` as the one way out.
         a.SetFloat("speed", 1.0f);
         a.SetBool("grounded", false);
     },
     "Dead"},
    {"OnlyTransitionsFromTheCurrentState",
     [](Animator& a) {
         // No lives would take Idle to Dead, but Jump has no such transition. The test's three
         // frames are 0.05 s, well short of Jump's 0.4 s, so its exit does not interfere.
         a.Play("Jump");
         a.SetInteger("lives", 0);
     },
     "Jump"},
};

class AnimatorTransitions : public AnimatorTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(AnimatorTransitions, FollowTheParameters) {
    Animator* a = MakeAnimator(Locomotion());
    ASSERT_EQ(State(a), "Idle");
    GetParam().act(*a);
    StepFrames(3);
    EXPECT_EQ(State(a), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, AnimatorTransitions, ::testing::ValuesIn(kTransitionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionThatTakesIt) {
    Animator* a = MakeAnimator(Locomotion());
    a->SetTrigger("jump");
    EXPECT_TRUE(a->GetBool("jump"));
    StepFrame();
    EXPECT_EQ(State(a), "Jump");
    EXPECT_FALSE(a->GetBool("jump"));
    StepFrames(30);
    EXPECT_EQ(State(a), "Idle");
    // A trigger left set would start another jump as soon as Idle came round, so Idle is checked
    // again after a further half second.
    StepFrames(30);
    EXPECT_EQ(State(a), "Idle") << "one trigger, one jump";
}

TEST_F(AnimatorTest, ATriggerWaitsUntilAStateUsesItOrItIsReset) {
    Animator* a = MakeAnimator(Locomotion());
    a->SetFloat("speed", 1.0f);
    StepFrame();
    ASSERT_EQ(State(a), "Run");
    a->SetTrigger("jump");  // Run has no use for it
    StepFrames(5);
    EXPECT_TRUE(a->GetBool("jump"));
    a->SetFloat("speed", 0.0f);
    // One step takes one transition: this frame returns to Idle, and the next one uses the trigger
    // that has been waiting since Run.
    StepFrame();
    ASSERT_EQ(State(a), "Idle");
    StepFrame();
    EXPECT_EQ(State(a), "Jump");

    StepFrames(30);
    ASSERT_EQ(State(a), "Idle");
    a->SetTrigger("jump");
    // Reset with no frame in between, so no transition had a chance to see the trigger.
    a->ResetTrigger("jump");
    StepFrames(5);
    EXPECT_EQ(State(a), "Idle");
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheEndOfTheStateAtTheAnimatorsSpeed) {
    struct Case {
        float speed;
        int stillThere;  // frames after the jump starts at which it is still playing
        int goneBy;
    };
    // Jump lasts 0.4 s, or 24 frames at speed 1, 12 at speed 2 and 48 at speed 0.5. The two counts
    // in each case lie on either side of that, with a little room for rounding.
    for (const Case c : {Case{1.0f, 22, 26}, Case{2.0f, 10, 13}, Case{0.5f, 46, 50}}) {
        SCOPED_TRACE(c.speed);
        Frame::ResetWorld();
        Animator* a = MakeAnimator(Locomotion());
        a->speed = c.speed;
        a->Play("Jump");
        StepFrames(c.stillThere);
        EXPECT_EQ(State(a), "Jump");
        EXPECT_LT(a->GetCurrentState().normalizedTime, 1.0f);
        StepFrames(c.goneBy - c.stillThere);
        EXPECT_EQ(State(a), "Idle");
    }
}

TEST_F(AnimatorTest, ALoopingStateOffersItsExitOncePerPass) {
    using M = AnimatorConditionMode;
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"stop", AnimatorParameterType::Bool}};
    c->states = {{"Spin", 1.0f, 1.0f, true}, {"Rest", 1.0f, 1.0f, false}};
    c->transitions = {{"Spin", "Rest", {{M::If, "stop"}}, true, 0.5f}};
    Animator* a = MakeAnimator(c);
    StepFrames(42);  // 0.7 of the first pass: its exit at 0.5 has gone by
    a->SetBool("stop", true);
    StepFrames(42);  // 1.4
    // The flag has been set for 0.7 s with the time past 0.5 throughout. A check that merely asked
    // whether the exit time had passed would have left already.
    EXPECT_EQ(State(a), "Spin");
    StepFrames(12);  // 1.6: the second pass's exit at 1.5
    EXPECT_EQ(State(a), "Rest");
}

TEST_F(AnimatorTest, PlayEntersAStateAtANormalisedTime) {
    Animator* a = MakeAnimator(Locomotion());
    a->Play("Run", 0.5f);
    const AnimatorStateInfo info = a->GetCurrentState();
    EXPECT_TRUE(info.IsName("Run"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_TRUE(info.loop);
    // At its default of 0 the speed would send Run back to Idle on the first step.
    a->SetFloat("speed", 1.0f);
    // Run lasts 0.5 s, so 30 frames add exactly 1 to the 0.5 it started from.
    StepFrames(30);  // one more pass of Run
    EXPECT_NEAR(a->GetCurrentState().normalizedTime, 1.5f, 1e-3f) << "a looping state counts on past 1";
    a->CrossFade("Jump", 0.2f);
    EXPECT_EQ(State(a), "Jump");
}

TEST_F(AnimatorTest, UnknownNamesAndWrongTypesLogOneLineAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> act;
    };
    // The name is the one the warning must quote. Some are unknown; `jump`, `speed` and `lives`
    // exist but are used as the wrong type, and reads of a wrong or missing parameter give 0.
    const std::vector<Case> cases = {
        {"Fly", [](Animator& a) { a.Play("Fly"); }},
        {"fly", [](Animator& a) { a.SetTrigger("fly"); }},
        {"nope", [](Animator& a) { a.SetBool("nope", true); }},
        {"jump", [](Animator& a) { a.SetFloat("jump", 1.0f); }},
        {"speed", [](Animator& a) { EXPECT_EQ(a.GetInteger("speed"), 0); }},
        {"missing", [](Animator& a) { EXPECT_EQ(a.GetFloat("missing"), 0.0f); }},
        {"lives", [](Animator& a) { a.ResetTrigger("lives"); }},
    };
    // Shared by all the cases, so a change that one of them let through would show up in the
    // checks that follow.
    Animator* a = MakeAnimator(Locomotion());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each pass, so the count of one warning belongs to that case alone.
        log::Capture capture;
        c.act(*a);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(capture.HasPart(std::string("'") + c.name + "'"));
        StepFrame();
        EXPECT_EQ(State(a), "Idle");
        EXPECT_EQ(a->GetInteger("lives"), 3);
    }
}

TEST_F(AnimatorTest, AControllerWithBrokenNamesIsReportedWhenAttachedAndTheRestWorks) {
    auto c = Locomotion();
    c->transitions.push_back({"Idle", "Fly", {{AnimatorConditionMode::If, "jump"}}});
    c->transitions.push_back({"Idle", "Run", {{AnimatorConditionMode::If, "turbo"}}});
    // Has neither a condition nor an exit time. If it were followed, Idle would be left on the
    // first frame, which the check after the step rules out.
    c->transitions.push_back({"Idle", "Run", {}});
    // Opened before the animator is made, because the warnings are written while the controller is
    // being attached.
    log::Capture capture;
    Animator* a = MakeAnimator(c);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(capture.HasPart("'Fly'"));
    EXPECT_TRUE(capture.HasPart("'turbo'"));
    StepFrame();
    EXPECT_EQ(State(a), "Idle");
    a->SetFloat("speed", 1.0f);
    StepFrame();
    EXPECT_EQ(State(a), "Run");
}

TEST_F(AnimatorTest, ParametersSetBeforeTheObjectIsActiveAreKept) {
    GameObject* go = GameObject::Create("later");
    // Deactivated before the component is added, so no state has been entered yet and the state's
    // name is still empty.
    go->SetActive(false);
    Animator* a = go->AddComponent<Animator>(Locomotion());
    a->SetFloat("speed", 1.0f);
    EXPECT_EQ(State(a), "");
    go->SetActive(true);
    // Activation enters the default state; the speed set earlier takes effect on the following
    // frame.
    EXPECT_EQ(State(a), "Idle");
    StepFrame();
    EXPECT_EQ(State(a), "Run");
}

}  // namespace
}  // namespace zeph::engine::testing
