/*
 * Checks calls that components schedule by method name: their due order, repetition, cancelling,
 * and what happens when the owner is disabled or destroyed. Methods become callable by name
 * through RegisterMethods(), and each run leaves a trace in a shared list. A test schedules calls,
 * advances time with StepFrame() or StepFrames(), and compares the list with the order expected.
 * Nothing runs at the moment of scheduling, so a test that steps no frame sees no calls.
 */
#include "CoreTestSupport.h"

#include "engine/core/Handle.h"

#include <algorithm>

namespace zeph::engine::testing {
namespace {

class Caller : public ComponentT<Caller> {
  public:
    std::string id = "c";
    int zeroChain = 0;
    void A() { Events().push_back(id + ".A"); }
    void B() { Events().push_back(id + ".B"); }
    void Chain() {
        Events().push_back(id + ".Chain");
        // Tests the counter and then lowers it, so a start value of 3 reschedules three times and
        // gives four runs in all.
        if (zeroChain-- > 0) Invoke("Chain", 0);
    }
    void SelfCancel() {
        Events().push_back(id + ".SelfCancel");
        // Cancels the repetition while its own call is running, so the scheduler must cope with an
        // entry removed from under it.
        CancelInvoke("SelfCancel");
    }
    // The strings here are the names that Invoke(), CancelInvoke() and IsInvoking() accept; a new
    // method needs an entry before it can be scheduled.
    static void RegisterMethods(MethodTable<Caller>& t) {
        t.Add("A", &Caller::A).Add("B", &Caller::B).Add("Chain", &Caller::Chain);
        t.Add("SelfCancel", &Caller::SelfCancel);
    }
};

class DelayedCalls : public CoreTest {
  protected:
    Caller* Make(const std::string& id) {
        auto* c = GameObject::Create(id)->AddComponent<Caller>();
        c->id = id;
        return c;
    }
    // A power of two, so steps and delays add up without rounding: two steps are exactly 0.25 and
    // a call due then runs in that frame, not one later.
    static constexpr double kDt = 0.125;
};

TEST_F(DelayedCalls, SameTimeCallsRunInSchedulingOrderAndEarlierFirst) {
    Caller* x = Make("x");
    Caller* y = Make("y");
    // Scheduled first but due second. The three calls due at 0.25 must keep the order y.A, x.B,
    // x.A, while y.B, scheduled last, runs a step earlier.
    y->Invoke("A", 0.25f);
    x->Invoke("B", 0.25f);
    x->Invoke("A", 0.25f);
    y->Invoke("B", 0.125f);
    StepFrame(kDt);
    EXPECT_EQ(Events(), (std::vector<std::string>{"y.B"}));
    StepFrame(kDt);
    EXPECT_EQ(Events(), (std::vector<std::string>{"y.B", "y.A", "x.B", "x.A"}));
}

TEST_F(DelayedCalls, ChainOfZeroDelaysResolvesInOneFrame) {
    Caller* x = Make("x");
    x->zeroChain = 3;
    x->Invoke("Chain", 0.125f);
    // One step must run the first call and the three zero-delay calls it leads to, leaving nothing
    // pending.
    StepFrame(kDt);
    EXPECT_EQ(Events(), (std::vector<std::string>(4, "x.Chain")));
    EXPECT_FALSE(x->IsInvoking());
}

TEST_F(DelayedCalls, RepeatingRunsEveryRateUntilCancelled) {
    Caller* x = Make("x");
    x->InvokeRepeating("A", 0.25f, 0.25f);
    StepFrames(16, kDt);  // 2 s: at 0.25, 0.5, ... 2.0
    // The first run is at 0.25 and the last at 2.0, so a call due exactly at the end of the last
    // step counts: 2.0 / 0.25 = 8.
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "x.A"), 8);
    EXPECT_TRUE(x->IsInvoking("A"));
    x->CancelInvoke("A");
    // Another second passes without a ninth run, which shows that the cancel ended the repetition.
    StepFrames(8, kDt);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "x.A"), 8);
}

TEST_F(DelayedCalls, RepeatingCallMayCancelItselfFromInside) {
    Caller* x = Make("x");
    x->InvokeRepeating("SelfCancel", 0.125f, 0.125f);
    // Four steps leave room for four runs, but only the first happens.
    StepFrames(4, kDt);
    EXPECT_EQ(Events(), (std::vector<std::string>{"x.SelfCancel"}));
}

struct CancelCase {
    const char* name;
    bool byName;
    std::vector<std::string> expected;
};

class CancelInvokes : public DelayedCalls, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelInvokes, CancelsOnlyWhatIsNamedOnThatComponent) {
    Caller* x = Make("x");
    Caller* y = Make("y");
    x->Invoke("A", 0.125f);
    x->Invoke("B", 0.125f);
    // A second pending call of the same name, due later: cancelling by name must remove both, not
    // just the next one.
    x->Invoke("A", 0.25f);
    y->Invoke("A", 0.125f);
    if (GetParam().byName) {
        x->CancelInvoke("A");
        EXPECT_TRUE(x->IsInvoking("B"));
    } else {
        x->CancelInvoke();
        EXPECT_FALSE(x->IsInvoking());
    }
    EXPECT_FALSE(x->IsInvoking("A"));
    EXPECT_TRUE(y->IsInvoking("A"));
    // Three steps reach 0.375, past the latest due time of 0.25, so a call that escaped the cancel
    // would show up.
    StepFrames(3, kDt);
    EXPECT_EQ(Events(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Core, CancelInvokes,
                         ::testing::Values(CancelCase{"ByName", true, {"x.B", "y.A"}},
                                           CancelCase{"All", false, {"y.A"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DelayedCalls, DestroyedComponentsCallsNeverRun) {
    Caller* x = Make("x");
    Caller* y = Make("y");
    x->Invoke("A", 0.25f);
    x->InvokeRepeating("B", 0.125f, 0.125f);
    y->Invoke("A", 0.25f);
    // The two ways of destroying are mixed: x goes at once, before its first call is due at 0.125,
    // while y goes with its object at the end of the first frame, before its call at 0.25.
    DestroyImmediate(x);
    Destroy(y->gameObject());
    StepFrames(4, kDt);
    EXPECT_TRUE(Events().empty());
}

TEST_F(DelayedCalls, CallsKeepRunningWhileDisabledOrInactive) {
    Caller* x = Make("x");
    x->Invoke("A", 0.125f);
    // Both switches are set after scheduling; neither the component's nor the object's state holds
    // the call back.
    x->SetEnabled(false);
    x->gameObject()->SetActive(false);
    StepFrame(kDt);
    EXPECT_EQ(Events(), (std::vector<std::string>{"x.A"}));
}

TEST_F(DelayedCalls, UnknownNameOrBadRateLogsOneLineAndSchedulesNothing) {
    Caller* x = Make("x");
    log::Capture capture;
    x->Invoke("Missing", 0.1f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.HasPart("Missing"));
    // The name is valid here and only the rate of zero is refused, so the warning count rises from
    // 1 to 2.
    x->InvokeRepeating("A", 0.1f, 0.0f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    EXPECT_FALSE(x->IsInvoking());
    EXPECT_FALSE(x->IsInvoking("Missing"));
    // Cancelling an unknown name is silent, unlike scheduling one: the count stays at 2.
    x->CancelInvoke("Missing");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
}

// Many calls at scattered times with half cancelled: the rest run exactly once each, in due order.
class Tagged : public ComponentT<Tagged> {
  public:
    int tag = 0;
    int index = 0;
    // Static, so it outlives a test and must be cleared before use.
    static std::vector<int>& Ran() {
        static std::vector<int> ran;
        return ran;
    }
    // Packs both values into one number that sorts by tag and then by index: tag 3 with index 42
    // gives 30042. This holds while index stays below 10000, and the test uses at most 1999.
    void Fire() { Ran().push_back(tag * 10000 + index); }
    static void RegisterMethods(MethodTable<Tagged>& t) { t.Add("Fire", &Tagged::Fire); }
};

TEST_F(DelayedCalls, ManyScheduledAndCancelledKeepDueOrder) {
    Tagged::Ran().clear();
    GameObject* go = GameObject::Create("many");
    std::vector<Tagged*> comps;
    // A fixed seed and unsigned arithmetic, which wraps by definition, give the same delays and
    // cancellations on every run.
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < 2000; ++i) {
        auto* t = go->AddComponent<Tagged>();
        // Delays on a 1/8 s grid so that equal due times are common and exact.
        t->tag = static_cast<int>(next() % 16);
        t->index = i;
        // Tag 0 is due at 0.125 and tag 15 at 2.0, so a larger tag means a later call, and the
        // index gives the scheduling order within a tag.
        t->Invoke("Fire", static_cast<float>(t->tag) * 0.125f + 0.125f);
        comps.push_back(t);
    }
    std::vector<int> expected;
    for (std::size_t i = 0; i < comps.size(); ++i) {
        // Odd draws cancel. The entries kept are recorded from the same draw, so the expected list
        // matches what is still pending.
        if (next() % 2) {
            comps[i]->CancelInvoke("Fire");
        } else {
            expected.push_back(comps[i]->tag * 10000 + comps[i]->index);
        }
    }
    std::sort(expected.begin(), expected.end());  // due time, then scheduling order
    // Twenty steps make 2.5 s, past the last due time of 2.0, so no remaining call is left
    // waiting.
    StepFrames(20, kDt);
    EXPECT_EQ(Tagged::Ran(), expected);
}

}  // namespace
}  // namespace zeph::engine::testing
