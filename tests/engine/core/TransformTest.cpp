/*
 * Checks transform maths and hierarchy edits on small object trees. One parameterised suite places
 * a child under a moved, turned and scaled parent and follows the point from local to world and
 * back; another sends Euler angles through a quaternion and reads them back. The remaining tests
 * change parents, sibling order and active state, and look up children by path or index. Refused
 * calls are counted through a log capture created before them.
 */
#include "CoreTestSupport.h"

#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"

#include <cmath>

namespace zeph::engine::testing {
namespace {

// The tolerance is absolute and applies per axis, so a failure names the axis that is off. Exact
// equality would fail on rounding, since a 90 degree turn goes through float sines and cosines.
void ExpectNear(Vec3 actual, Vec3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// The expected world point is the child's local point scaled, then rotated, then moved by the
// parent. For RotatedAndScaled, (1, 0, 0) scales to (2, 0, 0), turns to (0, 2, 0) and moves to
// (10, 2, 0).
struct PlacementCase {
    const char* name;
    Vec3 parentPosition;
    Vec3 parentEuler;
    Vec3 parentScale;
    Vec3 childLocal;
    Vec3 expectedWorld;
};

class WorldPlacement : public CoreTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(WorldPlacement, WorldFromLocalAndBack) {
    const PlacementCase& c = GetParam();
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition(c.parentPosition);
    parent->transform()->SetLocalEulerAngles(c.parentEuler);
    parent->transform()->SetLocalScale(c.parentScale);
    GameObject* child = GameObject::Create("child", parent);
    child->transform()->SetLocalPosition(c.childLocal);

    ExpectNear(child->transform()->Position(), c.expectedWorld);
    ExpectNear(parent->transform()->InverseTransformPoint(c.expectedWorld), c.childLocal);
    // Setting the world position back gives the local one again.
    child->transform()->SetPosition(c.expectedWorld + Vec3{1, 0, 0});
    // Moving one unit away first matters: the child already stands at the expected point, so a
    // setter that did nothing would otherwise pass.
    child->transform()->SetPosition(c.expectedWorld);
    ExpectNear(child->transform()->LocalPosition(), c.childLocal);
    // A grandparent move carries the child with it.
    parent->transform()->SetLocalPosition(c.parentPosition + Vec3{0, 5, 0});
    // The parent is a root, so its own rotation and scale do not affect its move, and the child
    // shifts by exactly (0, 5, 0). A world position kept from the earlier reads would fail here.
    ExpectNear(child->transform()->Position(), c.expectedWorld + Vec3{0, 5, 0});
}

// The single-axis rows pin the direction of a positive turn: about z it takes +x to +y, about y it
// takes +z to +x, and about x it takes +y to +z.
const PlacementCase kPlacements[] = {
    {"Translated", {10, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {11, 2, 3}},
    {"RotatedAboutZ", {10, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {10, 1, 0}},
    {"RotatedAndScaled", {10, 0, 0}, {0, 0, 90}, {2, 2, 2}, {1, 0, 0}, {10, 2, 0}},
    {"NonUniformScale", {0, 0, 0}, {0, 0, 0}, {2, 3, 4}, {1, 1, 1}, {2, 3, 4}},
    {"RotatedAboutY", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 1}, {1, 0, 0}},
    {"RotatedAboutX", {0, 0, 0}, {90, 0, 0}, {1, 1, 1}, {0, 1, 0}, {0, 0, 1}},
};

// The case name becomes part of the test name, so googletest needs it to be unique and free of
// blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Core, WorldPlacement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

struct EulerCase {
    Vec3 set;
    Vec3 readBack;
};

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerReadBack, AnglesComeBackInRangeAndMeanTheSameRotation) {
    const EulerCase& c = GetParam();
    const Quat q = Quat::Euler(c.set);
    const Vec3 e = q.EulerAngles();
    // The range is half open: -90 comes back as 270, 450 as 90, and 360 as 0.
    for (float a : {e.x, e.y, e.z}) {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
    // An angle just under 360 passes the range check but fails here when 0 is expected, so
    // rounding must not leave a full turn at 359.999.
    ExpectNear(e, c.readBack, 2e-3f);
    // Different angle triples can describe one rotation, so the rotations are compared as well as
    // the numbers.
    EXPECT_LT(Quat::Angle(Quat::Euler(e), q), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Core, EulerReadBack,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{0, 0, -90}, {0, 0, 270}},
                      EulerCase{{0, 0, 450}, {0, 0, 90}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
                      EulerCase{{-30, 200, 359}, {330, 200, 359}}, EulerCase{{0, 0, 360}, {0, 0, 0}},
                      // Straight up: y and z share an axis, the sum goes to y.
                      EulerCase{{90, 30, 0}, {90, 30, 0}}));

using TransformHierarchy = CoreTest;

TEST_F(TransformHierarchy, SetParentKeepsWorldOrLocalValues) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({5, 5, 0});
    parent->transform()->SetEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});

    GameObject* keepWorld = GameObject::Create("keepWorld");
    keepWorld->transform()->SetPosition({1, 0, 0});
    keepWorld->transform()->SetEulerAngles({0, 0, 30});
    keepWorld->transform()->SetParent(parent->transform());
    ExpectNear(keepWorld->transform()->Position(), {1, 0, 0});
    // The world values survive because the local ones are recomputed: the angle becomes 30 - 90 =
    // -60, read back as 300, and the scale 1 / 2 = 0.5.
    EXPECT_NEAR(keepWorld->transform()->EulerAngles().z, 30.0f, 1e-3f);
    ExpectNear(keepWorld->transform()->LossyScale(), {1, 1, 1});
    ExpectNear(keepWorld->transform()->LocalScale(), {0.5f, 0.5f, 1});
    EXPECT_NEAR(keepWorld->transform()->LocalEulerAngles().z, 300.0f, 1e-3f);

    GameObject* keepLocal = GameObject::Create("keepLocal");
    keepLocal->transform()->SetPosition({1, 0, 0});
    keepLocal->transform()->SetParent(parent->transform(), false);
    ExpectNear(keepLocal->transform()->LocalPosition(), {1, 0, 0});
    // With the local values kept, (1, 0, 0) doubles to (2, 0, 0), turns to (0, 2, 0) and lands at
    // (5, 5, 0) + (0, 2, 0).
    ExpectNear(keepLocal->transform()->Position(), {5, 7, 0});

    keepWorld->transform()->SetParent(nullptr);
    ExpectNear(keepWorld->transform()->Position(), {1, 0, 0});
    EXPECT_EQ(keepWorld->transform()->Parent(), nullptr);
    EXPECT_EQ(keepWorld->scene(), &SceneManager::ActiveScene());
}

TEST_F(TransformHierarchy, ParentingUnderOwnSubtreeIsRefusedAndLogged) {
    log::Capture capture;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    // Both a descendant and the object itself are refused as parent, since either would close a
    // loop. Each refusal logs one warning and leaves the tree as it was.
    a->transform()->SetParent(b->transform());
    a->transform()->SetParent(a->transform());
    EXPECT_EQ(a->transform()->Parent(), nullptr);
    EXPECT_EQ(b->transform()->Parent(), a->transform());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
}

TEST_F(TransformHierarchy, SetParentUnderInactiveParentDeactivatesInHierarchy) {
    GameObject* sleeping = GameObject::Create("sleeping");
    sleeping->SetActive(false);
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Recorder>("r")->recordFrames = false;
    // Drops what was recorded during setup, so the comparison below sees just the events of the
    // parent change.
    Events().clear();
    go->transform()->SetParent(sleeping->transform());
    EXPECT_FALSE(go->ActiveInHierarchy());
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(Events(), (std::vector<std::string>{"r.OnDisable"}));
}

std::vector<std::string> ChildNames(const Transform* t) {
    std::vector<std::string> names;
    for (int i = 0; i < t->ChildCount(); ++i) names.push_back(t->GetChild(i)->gameObject()->Name());
    return names;
}

TEST_F(TransformHierarchy, SiblingOrderMovesAndSorts) {
    GameObject* p = GameObject::Create("p");
    for (const char* n : {"c", "a", "d", "b"}) GameObject::Create(n, p);
    Transform* t = p->transform();
    t->GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(t), (std::vector<std::string>{"d", "c", "a", "b"}));
    t->GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(ChildNames(t), (std::vector<std::string>{"c", "a", "b", "d"}));
    // The last child stays last, as 99 clamps to 3. Then "c" moves from 0 to 2, counted after its
    // removal, which gives a, b, c, d.
    t->GetChild(3)->SetSiblingIndex(99);  // clamped
    t->GetChild(0)->SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(t), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(t->Find("c")->GetSiblingIndex(), 2);
    t->SortChildren([](const Transform* x, const Transform* y) {
        return x->gameObject()->Name() > y->gameObject()->Name();
    });
    EXPECT_EQ(ChildNames(t), (std::vector<std::string>{"d", "c", "b", "a"}));
}

TEST_F(TransformHierarchy, FindByNameAndPath) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", a);
    GameObject* c = GameObject::Create("c", b);
    struct Row {
        const char* path;
        GameObject* expected;
    };
    // The first path segment matches direct children only, so "b" is not found from the root
    // although it exists deeper. An empty segment matches nothing, which rules out "" and "a/".
    for (const Row& row :
         {Row{"a", a}, Row{"a/b", b}, Row{"a/b/c", c}, Row{"b", nullptr}, Row{"a/c", nullptr},
          Row{"a/b/c/d", nullptr}, Row{"", nullptr}, Row{"a/", nullptr}}) {
        Transform* found = root->transform()->Find(row.path);
        EXPECT_EQ(found ? found->gameObject() : nullptr, row.expected) << row.path;
    }
}

TEST_F(TransformHierarchy, GetChildOutOfRangeLogsAndGivesNull) {
    log::Capture capture;
    GameObject* root = GameObject::Create("root");
    EXPECT_EQ(root->transform()->GetChild(0), nullptr);
    EXPECT_EQ(root->transform()->GetChild(-1), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
}

}  // namespace
}  // namespace zeph::engine::testing
