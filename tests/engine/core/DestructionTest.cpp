/*
 * Pins when destroyed objects and components really go away, and what handles, child queries and
 * hooks see before and after. One parameterised test crosses three ways of asking with three kinds
 * of target; the plain tests cover destruction from inside hooks, child queries and time scaling.
 * They build a small object tree, ask for destruction, step frames by hand, then read handles,
 * counts or the shared event log. A deferred request needs a stepped frame before its target can
 * be checked as gone.
 */
#include "CoreTestSupport.h"

#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

namespace zeph::engine::testing {
namespace {

enum class How { Deferred, Immediate, Delayed };
// Names what is destroyed, while the checks stay on the child and its Recorder. With
// ChildOfDestroyedParent the target is the parent, so the child has to go along with it.
enum class What { Object, Component, ChildOfDestroyedParent };

struct HandleCase {
    const char* name;
    How how;
    What what;
};

class HandleAfterDestruction : public CoreTest, public ::testing::WithParamInterface<HandleCase> {};

// Every handle reads alive right up to the actual destruction and empty from then on, whatever way
// the destruction was asked for.
TEST_P(HandleAfterDestruction, ReadsEmptyOnceActuallyDestroyed) {
    const HandleCase& c = GetParam();
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    Recorder* rec = child->AddComponent<Recorder>("c");
    rec->recordFrames = false;

    // Handles are taken while everything is alive, because afterwards the raw pointers may be
    // compared but no longer followed.
    Handle<GameObject> childHandle = child;
    Handle<Recorder> recHandle = rec;
    Handle<Transform> transformHandle = child->transform();
    Object* target = c.what == What::Component ? static_cast<Object*>(rec)
                     : c.what == What::Object  ? static_cast<Object*>(child)
                                               : static_cast<Object*>(parent);

    // An eighth is exact in binary, so four steps add up to the 0.5 s delay with no rounding:
    // still alive at 0.375, gone at 0.5.
    const double dt = 0.125;
    switch (c.how) {
        case How::Immediate:
            DestroyImmediate(target);
            break;
        case How::Deferred:
            Destroy(target);
            EXPECT_TRUE(recHandle);
            EXPECT_EQ(childHandle.Get(), child);
            StepFrame(dt);
            break;
        case How::Delayed:
            Destroy(target, 0.5f);
            StepFrames(3, dt);  // 0.375 s
            EXPECT_TRUE(recHandle);
            StepFrame(dt);  // 0.5 s
            break;
    }
    EXPECT_FALSE(recHandle);
    EXPECT_EQ(recHandle.Get(), nullptr);
    EXPECT_EQ(recHandle.operator->(), nullptr);
    // Destroying a component leaves its object alive. The count of 0 also shows that the transform
    // is not counted as a component.
    if (c.what == What::Component) {
        EXPECT_EQ(childHandle.Get(), child);
        EXPECT_EQ(child->ComponentCount(), 0);
    } else {
        EXPECT_FALSE(childHandle);
        EXPECT_FALSE(transformHandle);
    }
    // The tree was active, so one OnDisable goes with the one OnDestroy, whichever way the
    // destruction came about.
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "c.OnDestroy"), 1);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "c.OnDisable"), 1);
}

const HandleCase kHandleCases[] = {
    {"DeferredObject", How::Deferred, What::Object},
    {"DeferredComponent", How::Deferred, What::Component},
    {"DeferredParent", How::Deferred, What::ChildOfDestroyedParent},
    {"ImmediateObject", How::Immediate, What::Object},
    {"ImmediateComponent", How::Immediate, What::Component},
    {"ImmediateParent", How::Immediate, What::ChildOfDestroyedParent},
    {"DelayedObject", How::Delayed, What::Object},
    {"DelayedComponent", How::Delayed, What::Component},
    {"DelayedParent", How::Delayed, What::ChildOfDestroyedParent},
};

INSTANTIATE_TEST_SUITE_P(Core, HandleAfterDestruction, ::testing::ValuesIn(kHandleCases),
                         [](const auto& info) { return std::string(info.param.name); });

using Destruction = CoreTest;

// Destroys itself, its object and a sibling from inside its own hooks.
class Reckless : public ComponentT<Reckless> {
  public:
    // May stay null, in which case OnDestroy destroys no sibling.
    GameObject* other = nullptr;
    void Update() override {
        // The first call destroys the object while this Update is still on the stack. The repeat
        // and the deferred request then meet an object already destroyed and must not run
        // OnDestroy again.
        DestroyImmediate(gameObject());
        DestroyImmediate(gameObject());
        Destroy(this);
    }
    void OnDestroy() override {
        Events().push_back("reckless.OnDestroy");
        if (other) DestroyImmediate(other);
        // Gives the dying object a new child. The root count of 0 in the test below shows that it
        // does not survive as a stray root.
        GameObject::Create("made-while-dying", gameObject());
    }
};

TEST_F(Destruction, DestroyingFromInsideHooksRunsEachHookOnceAndLeavesNothingBehind) {
    GameObject* other = GameObject::Create("other");
    other->AddComponent<Recorder>("o")->recordFrames = false;
    GameObject* go = GameObject::Create("reckless");
    go->AddComponent<Reckless>()->other = other;
    const Handle<GameObject> otherHandle = other;
    StepFrame();
    // The second frame gives leftover requests, such as the Destroy(this) above, a chance to run a
    // hook twice.
    StepFrame();
    EXPECT_FALSE(otherHandle);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "reckless.OnDestroy"), 1);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "o.OnDestroy"), 1);
    EXPECT_EQ(SceneManager::ActiveScene().RootCount(), 0);
}

TEST_F(Destruction, MarkedObjectStaysInQueriesUntilEndOfFrame) {
    GameObject* parent = GameObject::Create("parent");
    GameObject::Create("child", parent);
    // Reaches the child through its parent, the same query that must still count it until the
    // frame ends.
    Destroy(parent->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(parent->transform()->ChildCount(), 1);
    StepFrame();
    EXPECT_EQ(parent->transform()->ChildCount(), 0);
}

TEST_F(Destruction, DestroyChildrenEmptiesTheParentAtEndOfFrame) {
    GameObject* parent = GameObject::Create("parent");
    for (int i = 0; i < 3; ++i) GameObject::Create("c" + std::to_string(i), parent);
    parent->transform()->DestroyChildren();
    StepFrame();
    EXPECT_EQ(parent->transform()->ChildCount(), 0);
    EXPECT_TRUE(parent->IsAlive());
}

// The scale is set after the request, so the delay counts scaled time as frames pass. Each 0.25 s
// frame adds 0.125 s: seven give 0.875, and the eighth reaches 1.0.
TEST_F(Destruction, DelayedDestroyFollowsScaledTime) {
    GameObject* go = GameObject::Create("slow");
    const Handle<GameObject> h = go;
    Destroy(go, 1.0f);
    Time::SetTimeScale(0.5f);
    StepFrames(7, 0.25);  // 0.875 s scaled
    EXPECT_TRUE(h);
    StepFrame(0.25);
    EXPECT_FALSE(h);
}

}  // namespace
}  // namespace zeph::engine::testing
