/*
 * Pins the order in which components receive their lifecycle and frame hooks. Recorders append to
 * a shared event log, and the tests compare the whole log with an expected list, so a missing,
 * extra or swapped hook fails. The table cases act on a fresh two-level tree, often clearing the
 * log first to drop the creation hooks. The later tests add and destroy components from inside a
 * running Update to show which hooks still run in that frame and which wait for the next.
 */
#include "CoreTestSupport.h"

#include "engine/core/Handle.h"

namespace zeph::engine::testing {
namespace {

using Strings = std::vector<std::string>;

// A root "a" with a child "b", each with a Recorder; per-frame hooks are not recorded.
struct Tree {
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    Recorder* ra = nullptr;
    Recorder* rb = nullptr;
};

// The root's active state is set before the components are added, since Awake and OnEnable run as
// a component joins an active object. With an inactive root nothing is logged here.
Tree MakeTree(bool rootActive) {
    Tree t;
    t.a = GameObject::Create("a");
    t.a->SetActive(rootActive);
    t.b = GameObject::Create("b", t.a);
    t.ra = t.a->AddComponent<Recorder>("a");
    t.rb = t.b->AddComponent<Recorder>("b");
    t.ra->recordFrames = t.rb->recordFrames = false;
    return t;
}

struct LifecycleCase {
    const char* name;
    bool rootActive;
    // A plain function pointer, so the lambdas in the table cannot capture; what they need comes
    // through the Tree.
    void (*act)(Tree&);
    Strings expected;
};

class LifecycleOrder : public CoreTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleOrder, HooksRunInTheOrderGameCodeRelies) {
    const LifecycleCase& c = GetParam();
    Tree t = MakeTree(c.rootActive);
    c.act(t);
    // Compares the log from creation on, unless the case cleared it.
    EXPECT_EQ(Events(), c.expected);
}

const LifecycleCase kLifecycle[] = {
    {"CreatedActiveAwakesAndStartsOnce",
     true,
     [](Tree&) { StepFrames(3); },
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start"}},
    {"CreatedInactiveWaitsForActivation",
     false,
     [](Tree& t) {
         StepFrame();
         // The marker splits the log. Standing first in the expected list, it shows that the frame
         // stepped while inactive ran no hook.
         Events().push_back("--");
         t.a->SetActive(true);
         StepFrame();
     },
     {"--", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start"}},
    {"ChildrenDisabledAndEnabledWithParent",
     true,
     [](Tree& t) {
         StepFrame();
         Events().clear();
         t.a->SetActive(false);
         t.a->SetActive(true);
         // No Start shows up after this frame: it ran once in the first frame, and enabling again
         // does not repeat it.
         StepFrame();
     },
     {"a.OnDisable", "b.OnDisable", "a.OnEnable", "b.OnEnable"}},
    {"InactiveChildStaysQuietWhenParentToggles",
     true,
     [](Tree& t) {
         // Turns off the child's own flag, which the parent's toggle must leave as it is. Only the
         // hooks of "a" are then expected.
         t.b->SetActive(false);
         Events().clear();
         t.a->SetActive(false);
         t.a->SetActive(true);
     },
     {"a.OnDisable", "a.OnEnable"}},
    {"DeferredDestroyRunsDisableThenDestroyAtEndOfFrame",
     true,
     [](Tree& t) {
         StepFrame();
         Events().clear();
         Destroy(t.a);
         // With the marker ahead of both OnDisable entries, Destroy itself is shown to run no
         // hook; they come during the next frame, parent before child, with both OnDisable calls
         // before the first OnDestroy.
         Events().push_back("--");
         StepFrame();
     },
     {"--", "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}},
    {"DestroyingAnInactiveTreeOnlyRunsOnDestroy",
     true,
     [](Tree& t) {
         // Deactivation already delivered OnDisable, and clearing the log drops it, so the
         // destruction has just OnDestroy left to run.
         t.a->SetActive(false);
         Events().clear();
         DestroyImmediate(t.a);
     },
     {"a.OnDestroy", "b.OnDestroy"}},
    {"NeverActivatedTreeGetsNoHooks", false, [](Tree& t) { DestroyImmediate(t.a); }, {}},
    {"DisabledBeforeFirstFrameStartsWhenEnabled",
     true,
     [](Tree& t) {
         // Awake and OnEnable have already run by now. Start is held back while the component is
         // disabled, so the first frame starts "a" alone and "b" starts in the frame after it is
         // enabled again.
         t.rb->SetEnabled(false);
         StepFrame();
         t.rb->SetEnabled(true);
         StepFrame();
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "b.OnDisable", "a.Start", "b.OnEnable", "b.Start"}},
    {"DestroyingAComponentLeavesTheObject",
     true,
     [](Tree& t) {
         Events().clear();
         DestroyImmediate(t.rb);
         // Shows that the object tree still works and that the destroyed component no longer hears
         // of it.
         t.a->SetActive(false);
     },
     {"b.OnDisable", "b.OnDestroy", "a.OnDisable"}},
    {"QuitReachesEveryComponent",
     true,
     [](Tree&) {
         Events().clear();
         Frame::Quit();
     },
     {"a.OnApplicationQuit", "b.OnApplicationQuit"}},
    {"PauseAndResumeReachEveryComponentOncePerChange",
     true,
     [](Tree&) {
         Events().clear();
         Frame::ApplicationPause(true);
         Frame::ApplicationPause(true);  // still in the background: no second pause
         Frame::ApplicationPause(false);
         Frame::ApplicationPause(false);
     },
     {"a.OnApplicationPause(true)", "b.OnApplicationPause(true)", "a.OnApplicationPause(false)",
      "b.OnApplicationPause(false)"}},
};

INSTANTIATE_TEST_SUITE_P(Core, LifecycleOrder, ::testing::ValuesIn(kLifecycle),
                         [](const auto& info) { return std::string(info.param.name); });

using FrameOrder = CoreTest;

TEST_F(FrameOrder, OneFrameRunsStartThenFixedUpdateThenUpdateThenLateUpdate) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    // Drops Awake and OnEnable, which ran inside AddComponent.
    Events().clear();
    StepFrame();
    EXPECT_EQ(Events(), (Strings{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

// Adds a Recorder to its own object during its first Update and destroys a victim at once.
class Spawner : public ComponentT<Spawner> {
  public:
    GameObject* victim = nullptr;
    int updates = 0;
    void Update() override {
        // Acts on the first Update only, because victim no longer points to a live object after
        // that.
        if (++updates == 1) {
            gameObject()->AddComponent<Recorder>("late");
            DestroyImmediate(victim);
            Events().push_back("spawned");
        }
    }
};

TEST_F(FrameOrder, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>("v")->recordFrames = false;
    GameObject* go = GameObject::Create("spawner");
    go->AddComponent<Spawner>()->victim = victim;
    StepFrame();  // the victim starts; the spawner's first Update adds and destroys
    // Drops the first frame, including the new recorder's Awake and OnEnable. What remains must
    // begin with its Start, ahead of the other frame hooks.
    Events().clear();
    StepFrame();
    EXPECT_EQ(Events(), (Strings{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST_F(FrameOrder, VictimDestroyedLaterInTheSamePassIsNotUpdated) {
    // The spawner comes first in the update list and destroys the recorder that follows it.
    GameObject* go = GameObject::Create("spawner");
    // Added before the victim's recorder to get the earlier place in the update list.
    auto* spawner = go->AddComponent<Spawner>();
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>("v");
    spawner->victim = victim;
    // Runs the update phase alone, so no LateUpdate clouds the log. The victim's recorder still
    // records frame hooks, so a "v.Update" would show; the missing "late.Start" shows that the new
    // recorder has to wait.
    Time::BeginFrame(1.0 / 60);
    Frame::Update();
    EXPECT_EQ(Events(), (Strings{"v.Awake", "v.OnEnable", "v.Start", "late.Awake", "late.OnEnable",
                                 "v.OnDisable", "v.OnDestroy", "spawned"}));
}

}  // namespace
}  // namespace zeph::engine::testing
