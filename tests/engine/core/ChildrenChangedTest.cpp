/*
 * Checks when a parent's components are told that its child list changed, and what they see at
 * that moment. A watcher component writes each call into the shared Events() list, and the tests
 * compare that list with the exact sequence expected. The first test runs a table of hierarchy
 * changes, rebuilding the same small world of two parents and three children before each row. The
 * second lets the hook itself move or destroy objects while the outer SetParent is still under
 * way.
 */
#include "CoreTestSupport.h"

#include "engine/core/Transform.h"

#include <functional>
#include <string>
#include <vector>

namespace zeph::engine::testing {
namespace {

// Notes "<id>.Children(<count>)": the child count it sees when told, so a test also pins that the
// change is complete when the hook runs.
class ChildWatcher : public ComponentT<ChildWatcher> {
  public:
    explicit ChildWatcher(std::string id = "w") : id(std::move(id)) {}
    std::string id;
    std::function<void(ChildWatcher&)> onChange;
    // The note is written before onChange runs, so when a hook causes further changes, the outer
    // event stands ahead of the nested ones in the list.
    void OnTransformChildrenChanged() override {
        Events().push_back(id + ".Children(" + std::to_string(transform()->ChildCount()) + ")");
        if (onChange) onChange(*this);
    }
};

class ChildrenChangedTest : public CoreTest {
  public:
    // Public because the table's lambdas reach these members through a ChildrenChangedTest
    // reference, which protected access from the derived test class would not allow. The pointers
    // go stale once the world is reset, and SetUp() assigns them anew.
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    std::vector<GameObject*> kids;  // k0, k1, k2 under a
    ChildWatcher* watchA = nullptr;
    ChildWatcher* watchB = nullptr;

  protected:
    // The base SetUp() must come first, since it resets the world and would take objects made
    // earlier with it. The final clear drops whatever building the tree has noted, so a test
    // starts from an empty list.
    void SetUp() override {
        CoreTest::SetUp();
        a = GameObject::Create("a");
        b = GameObject::Create("b");
        for (const char* name : {"k0", "k1", "k2"}) kids.push_back(GameObject::Create(name, a));
        watchA = a->AddComponent<ChildWatcher>("a");
        watchB = b->AddComponent<ChildWatcher>("b");
        Events().clear();
    }
};

TEST_F(ChildrenChangedTest, EachParentHearsOfEveryChangeToItsChildList) {
    struct Case {
        const char* name;
        // Takes the fixture as an argument so that the change looks up the objects when it runs,
        // after they were rebuilt for its row.
        std::function<void(ChildrenChangedTest&)> change;
        // The exact calls in order; an empty list means that no watcher may be told at all.
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"moved to another parent",
         [](auto& f) { f.kids[0]->transform()->SetParent(f.b->transform()); },
         {"a.Children(2)", "b.Children(1)"}},
        {"moved out to the root",
         [](auto& f) { f.kids[1]->transform()->SetParent(nullptr); },
         {"a.Children(2)"}},
        {"a root moved in",
         [](auto& f) { GameObject::Create("x")->transform()->SetParent(f.b->transform()); },
         {"b.Children(1)"}},
        {"same parent again", [](auto& f) { f.kids[0]->transform()->SetParent(f.a->transform()); }, {}},
        {"sibling index changed",
         [](auto& f) { f.kids[0]->transform()->SetSiblingIndex(2); },
         {"a.Children(3)"}},
        {"sibling index kept", [](auto& f) { f.kids[1]->transform()->SetSiblingIndex(1); }, {}},
        {"set as last sibling when last", [](auto& f) { f.kids[2]->transform()->SetAsLastSibling(); }, {}},
        {"set as first sibling",
         [](auto& f) { f.kids[2]->transform()->SetAsFirstSibling(); },
         {"a.Children(3)"}},
        {"children sorted into a new order",
         [](auto& f) {
             // Descending names turn k0, k1, k2 into k2, k1, k0. The order changes but the count
             // does not, so the watcher reports 3.
             f.a->transform()->SortChildren([](const Transform* x, const Transform* y) {
                 return x->gameObject()->Name() > y->gameObject()->Name();
             });
         },
         {"a.Children(3)"}},
        {"children already in order",
         [](auto& f) {
             f.a->transform()->SortChildren([](const Transform* x, const Transform* y) {
                 return x->gameObject()->Name() < y->gameObject()->Name();
             });
         },
         {}},
        {"a child made under it", [](auto& f) { GameObject::Create("new", f.b); }, {"b.Children(1)"}},
        {"a child cloned under it",
         [](auto& f) { Instantiate(f.kids[0], f.b->transform()); },
         {"b.Children(1)"}},
        {"a child destroyed at once", [](auto& f) { DestroyImmediate(f.kids[1]); }, {"a.Children(2)"}},
        {"a child destroyed at the end of the frame",
         [](auto& f) {
             Destroy(f.kids[1]);
             // Destroy() only marks the child; it leaves the list when the frame ends, so without
             // this step nothing would be heard.
             StepFrame();
         },
         {"a.Children(2)"}},
        {"the parent destroyed with its children", [](auto& f) { DestroyImmediate(f.a); }, {}},
        {"a disabled watcher is not told",
         [](auto& f) {
             f.watchB->SetEnabled(false);
             f.kids[0]->transform()->SetParent(f.b->transform());
         },
         {"a.Children(2)"}},
        {"an inactive parent is not told",
         [](auto& f) {
             f.b->SetActive(false);
             f.kids[0]->transform()->SetParent(f.b->transform());
         },
         {"a.Children(2)"}},
    };
    for (const Case& c : cases) {
        TearDown();
        // SetUp() appends to kids, so without this clear kids[0] would still point into the world
        // that TearDown() has just reset.
        kids.clear();
        SetUp();
        c.change(*this);
        EXPECT_EQ(Events(), c.heard) << c.name;
    }
}

// A hook may change the hierarchy again, or destroy the object it sits on, in the middle of SetParent:
// the move completes, nothing is told twice and nothing dangles (the sanitizer build checks the last).
TEST_F(ChildrenChangedTest, HooksThatChangeTheHierarchyAgainAreSafe) {
    watchB->onChange = [this](ChildWatcher& w) {
        // The count test ends the recursion: the nested move raises b's count to 2, so the second
        // call of this hook moves nothing.
        if (w.transform()->ChildCount() == 1) kids[1]->transform()->SetParent(b->transform());
    };
    kids[0]->transform()->SetParent(b->transform());
    // Moving k0 leaves a with 2 and gives b 1; b's hook then moves k1, which leaves a with 1 and
    // gives b 2. The old parent is told before the new one in both moves.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"a.Children(2)", "b.Children(1)", "a.Children(1)", "b.Children(2)"}));
    EXPECT_EQ(b->transform()->ChildCount(), 2);

    Events().clear();
    // Destroys a from inside its own notification. By then k2 has already left it, so k2 outlives
    // a and b is still told of its third child. The earlier hook on b is still set, but does
    // nothing at a count of 3.
    watchA->onChange = [this](ChildWatcher&) { DestroyImmediate(a); };
    kids[2]->transform()->SetParent(b->transform());
    EXPECT_EQ(Events(), (std::vector<std::string>{"a.Children(0)", "b.Children(3)"}));
    EXPECT_EQ(kids[2]->transform()->Parent(), b->transform());
}

}  // namespace
}  // namespace zeph::engine::testing
