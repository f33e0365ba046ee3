/*
 * Checks component lookup by type: on one object, down through children, up through parents, and
 * by interface. The fixture builds one tree in which each component has its own id, so a result
 * list shows both which components were found and in what order. One branch is inactive, to show
 * where searches skip it and where the includeInactive-style argument of true brings it back. The
 * interface tests use a separate object and repeat their queries to cover remembered answers.
 */
#include "CoreTestSupport.h"

namespace zeph::engine::testing {
namespace {

class Shape : public ComponentT<Shape> {
  public:
    int id = 0;
};
// The second template argument names the base component, so a search for Shape also finds a
// Circle, but not the other way round.
class Circle : public ComponentT<Circle, Shape> {};
class Other : public ComponentT<Other> {};

// Two interfaces, implemented at different places inside different component types, so that a lookup
// that remembered one type's answer for another would hand out a wrong pointer.
class ISpin {
  public:
    virtual ~ISpin() = default;
    [[nodiscard]] virtual int Spin() const = 0;
};
class IGlow {
  public:
    virtual ~IGlow() = default;
    [[nodiscard]] virtual int Glow() const = 0;
};
class Top : public ComponentT<Top>, public ISpin {
  public:
    [[nodiscard]] int Spin() const override { return 10; }
};
// ISpin comes after IGlow here but directly after the component base in Top, so the same interface
// sits at a different offset in each.
class Lamp : public ComponentT<Lamp>, public IGlow, public ISpin {
  public:
    [[nodiscard]] int Glow() const override { return 21; }
    [[nodiscard]] int Spin() const override { return 22; }
    double padding = 0.0;
};
// Overrides only Glow(), so its Spin() is still Lamp's 22.
class BrightLamp : public ComponentT<BrightLamp, Lamp> {
  public:
    [[nodiscard]] int Glow() const override { return 31; }
};

// root(Shape 1)
//   active(Circle 2)
//     deep(Shape 3)
//   sleeping [inactive](Circle 4)
//     under(Shape 5)
class ComponentQuery : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        root = GameObject::Create("root");
        active = GameObject::Create("active", root);
        deep = GameObject::Create("deep", active);
        sleeping = GameObject::Create("sleeping", root);
        under = GameObject::Create("under", sleeping);
        // Only this object is switched off; under stays active itself, yet counts as inactive
        // because its parent is.
        sleeping->SetActive(false);
        root->AddComponent<Shape>()->id = 1;
        active->AddComponent<Circle>()->id = 2;
        deep->AddComponent<Shape>()->id = 3;
        sleeping->AddComponent<Circle>()->id = 4;
        under->AddComponent<Shape>()->id = 5;
    }

    template <class T>
    static std::vector<int> Ids(const std::vector<T*>& list) {
        // Keeps the order of the search result, so comparing ids also checks the order.
        std::vector<int> ids;
        for (T* s : list) ids.push_back(s->id);
        return ids;
    }

    GameObject *root, *active, *deep, *sleeping, *under;
};

TEST_F(ComponentQuery, GetComponentFindsDerivedTypes) {
    EXPECT_EQ(active->GetComponent<Shape>()->id, 2);
    EXPECT_EQ(active->GetComponent<Circle>()->id, 2);
    EXPECT_EQ(root->GetComponent<Circle>(), nullptr);
    EXPECT_EQ(root->GetComponent<Other>(), nullptr);
    root->AddComponent<Circle>()->id = 6;
    // Components on one object come back in the order they were added: the Shape from SetUp()
    // first, then this Circle.
    EXPECT_EQ(Ids(root->GetComponents<Shape>()), (std::vector<int>{1, 6}));
    EXPECT_EQ(Ids(root->GetComponents<Circle>()), (std::vector<int>{6}));
}

TEST_F(ComponentQuery, ChildrenSkipInactiveUnlessAsked) {
    // A parent comes before its children, and the inactive branch hides both 4 and 5.
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Shape>()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Shape>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Circle>()), (std::vector<int>{2}));
    // The starting object gets no exemption: it is inactive itself, so its own Circle is passed
    // over unless inactive objects are asked for.
    EXPECT_EQ(sleeping->GetComponentInChildren<Shape>(), nullptr);
    EXPECT_EQ(sleeping->GetComponentInChildren<Shape>(true)->id, 4);
    EXPECT_EQ(root->GetComponentInChildren<Circle>()->id, 2);
    EXPECT_EQ(deep->GetComponentInChildren<Circle>(), nullptr);
}

TEST_F(ComponentQuery, ParentsStartAtTheObjectItself) {
    // Nearest first: the object itself, then its parent, then the root.
    EXPECT_EQ(Ids(deep->GetComponentsInParent<Shape>()), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(deep->GetComponentInParent<Circle>()->id, 2);
    // Inactive objects on the way up are passed over, not a dead end.
    EXPECT_EQ(under->GetComponentInParent<Shape>()->id, 1);
    // The only Circle on the way up sits on the inactive parent, and the root carries a plain
    // Shape, so nothing matches.
    EXPECT_EQ(under->GetComponentInParent<Circle>(), nullptr);
    EXPECT_EQ(under->GetComponentInParent<Shape>(true)->id, 5);
    EXPECT_EQ(Ids(under->GetComponentsInParent<Circle>(true)), (std::vector<int>{4}));
}

TEST_F(ComponentQuery, InterfacesAreFoundOnEveryTypeThatImplementsThem) {
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Other>();
    go->AddComponent<Top>();
    go->AddComponent<Lamp>();
    go->AddComponent<BrightLamp>();
    // Asked twice: the second answer comes from what the first one remembered.
    for (int round = 0; round < 2; ++round) {
        std::vector<int> spins, glows;
        go->ForEachComponent<ISpin>([&](const ISpin& s) { spins.push_back(s.Spin()); });
        for (IGlow* g : go->GetComponents<IGlow>()) glows.push_back(g->Glow());
        // Other adds nothing, Top gives 10, and Lamp and BrightLamp both give 22, in the order
        // they were added.
        EXPECT_EQ(spins, (std::vector<int>{10, 22, 22}));
        EXPECT_EQ(glows, (std::vector<int>{21, 31}));
        EXPECT_EQ(go->GetComponent<IGlow>()->Glow(), 21);
        // Indices follow the order of adding: Other 0, Top 1, Lamp 2, BrightLamp 3.
        EXPECT_EQ(go->GetComponent<Lamp>(), go->GetComponentAt(2));
        EXPECT_EQ(go->GetComponentAt(0)->As<ISpin>(), nullptr);
        EXPECT_EQ(go->GetComponentAt(1)->As<IGlow>(), nullptr);
        // As() accepts a derived object for its base type; the next line shows that it refuses a
        // base object for a derived type.
        EXPECT_EQ(go->GetComponentAt(3)->As<Lamp>(), go->GetComponentAt(3));
        EXPECT_EQ(go->GetComponentAt(2)->As<BrightLamp>(), nullptr);
        EXPECT_NE(go->GetComponentAt(1)->As<Component>(), nullptr);
    }
    // The object with the interfaces was created without a parent, so a search under root must not
    // reach it.
    EXPECT_EQ(root->GetComponentInChildren<ISpin>(), nullptr);
    EXPECT_EQ(go->GetComponentInParent<const IGlow>()->Glow(), 21);
}

TEST_F(ComponentQuery, StorageTheCallerKeepsIsRefilled) {
    root->AddComponent<Circle>()->id = 6;
    // Starts with an unrelated entry, id 3. The query must replace it, giving 1, 6 and not 3, 1,
    // 6.
    std::vector<Shape*> shapes{deep->GetComponent<Shape>()};
    root->GetComponents(shapes);
    EXPECT_EQ(Ids(shapes), (std::vector<int>{1, 6}));
    // Reusing the vector for a shorter result must also shrink it, or the old 6 would remain
    // behind the 2.
    active->GetComponents(shapes);
    EXPECT_EQ(Ids(shapes), (std::vector<int>{2}));
}

TEST_F(ComponentQuery, ComponentForwardsReachItsObject) {
    Shape* deepShape = deep->GetComponent<Shape>();
    EXPECT_EQ(deepShape->gameObject(), deep);
    EXPECT_EQ(deepShape->transform(), deep->transform());
    EXPECT_EQ(deepShape->GetComponentInParent<Circle>()->id, 2);
}

}  // namespace
}  // namespace zeph::engine::testing
