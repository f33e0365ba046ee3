/*
 * Checks what Instantiate() copies and when the copy's hooks run. The tests build a source object,
 * clone it, and then compare the two or change the copy to see that the source stays as it was.
 * Small components supply the evidence: one with plain and container fields, one that has no copy
 * constructor, and the shared Recorder for hook order.
 */
#include "CoreTestSupport.h"

#include "engine/core/Math.h"

#include <memory>

namespace zeph::engine::testing {
namespace {

class Stats : public ComponentT<Stats> {
  public:
    int hp = 10;
    std::vector<int> items{1, 2};
    // Stays at -1 until Awake() runs, so a copy that never woke can be told apart from one that
    // woke with no children.
    int childrenSeenInAwake = -1;
    void Awake() override { childrenSeenInAwake = transform()->ChildCount(); }
};

// Holds something that cannot be copied: it cannot be cloned.
class Unique : public ComponentT<Unique> {
  public:
    // A unique_ptr member deletes the implicit copy constructor, which is what makes this
    // component impossible to clone.
    std::unique_ptr<int> value = std::make_unique<int>(1);
};

using Clone = CoreTest;

TEST_F(Clone, CopiesTheTreeNamingOnlyTheRootClone) {
    GameObject* src = GameObject::Create("Ball");
    src->SetTag("Enemy");
    src->SetLayer(5);
    GameObject* glow = GameObject::Create("Glow", src);
    // The inactive leaf and the disabled component below show that both switches are carried over
    // per object, not just on the root.
    GameObject::Create("Spark", glow)->SetActive(false);
    src->AddComponent<Stats>()->hp = 3;
    glow->AddComponent<Stats>()->SetEnabled(false);

    GameObject* copy = Instantiate(src);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Ball(Clone)");
    EXPECT_EQ(copy->Tag(), "Enemy");
    EXPECT_EQ(copy->Layer(), 5);
    ASSERT_EQ(copy->transform()->ChildCount(), 1);
    Transform* copyGlow = copy->transform()->Find("Glow");
    ASSERT_NE(copyGlow, nullptr);
    Transform* copySpark = copy->transform()->Find("Glow/Spark");
    ASSERT_NE(copySpark, nullptr);
    EXPECT_FALSE(copySpark->gameObject()->ActiveSelf());
    EXPECT_EQ(copy->GetComponent<Stats>()->hp, 3);
    EXPECT_FALSE(copyGlow->gameObject()->GetComponent<Stats>()->Enabled());
    // Awake runs once the whole copy exists.
    EXPECT_EQ(copy->GetComponent<Stats>()->childrenSeenInAwake, 1);
}

TEST_F(Clone, CopyIsDeepAndIndependent) {
    GameObject* src = GameObject::Create("Src");
    Stats* s = src->AddComponent<Stats>();
    GameObject* copy = Instantiate(src);
    Stats* c = copy->GetComponent<Stats>();
    ASSERT_NE(c, s);
    c->hp = 99;
    // The vector must have its own storage: after this push the copy holds three items while the
    // source still holds 1 and 2.
    c->items.push_back(3);
    copy->transform()->SetLocalPosition({4, 4, 4});
    copy->SetName("renamed");
    EXPECT_EQ(s->hp, 10);
    EXPECT_EQ(s->items, (std::vector<int>{1, 2}));
    EXPECT_EQ(src->transform()->LocalPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(src->Name(), "Src");
    // Destroying the copy must not take anything of the source with it, so the source's component
    // is looked up again afterwards.
    DestroyImmediate(copy);
    EXPECT_TRUE(src->IsAlive());
    EXPECT_EQ(src->GetComponent<Stats>(), s);
}

TEST_F(Clone, WithoutParentKeepsWorldPlacementWithParentKeepsLocal) {
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition({100, 0, 0});
    GameObject* src = GameObject::Create("src", holder);
    src->transform()->SetLocalPosition({1, 2, 0});

    // With no parent given, the holder's offset is folded into the copy: 100 + 1 gives x = 101,
    // the place where the source is seen in the world.
    GameObject* loose = Instantiate(src);
    EXPECT_EQ(loose->transform()->Parent(), nullptr);
    EXPECT_EQ(loose->transform()->Position(), (Vec3{101, 2, 0}));

    GameObject* other = GameObject::Create("other");
    other->transform()->SetPosition({0, 50, 0});
    // With a parent given, the local position (1, 2, 0) is kept and applied under the new parent
    // at (0, 50, 0), which gives (1, 52, 0).
    GameObject* placed = Instantiate(src, other->transform());
    EXPECT_EQ(placed->transform()->Parent(), other->transform());
    EXPECT_EQ(placed->transform()->Position(), (Vec3{1, 52, 0}));
}

TEST_F(Clone, InactiveSourceGivesInactiveCopyWithoutHooks) {
    GameObject* src = GameObject::Create("src");
    src->AddComponent<Recorder>("src");
    src->SetActive(false);
    // The source was active when its Recorder was added, so its own hooks have been noted; they
    // are dropped here to leave only what the clone causes.
    Events().clear();
    GameObject* copy = Instantiate(src);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(Events().empty());
    // The first activation runs the Awake that cloning held back, then OnEnable. No frame is
    // stepped, so Start is not in the list.
    copy->SetActive(true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"src.Awake", "src.OnEnable"}));
}

TEST_F(Clone, UncopyableComponentIsLeftOutWithALogLine) {
    // Opened before cloning so that the count below covers it: one warning for the one component
    // left out, while the Stats beside it is still copied.
    log::Capture capture;
    GameObject* src = GameObject::Create("src");
    src->AddComponent<Unique>();
    src->AddComponent<Stats>();
    GameObject* copy = Instantiate(src);
    EXPECT_EQ(copy->GetComponent<Unique>(), nullptr);
    EXPECT_NE(copy->GetComponent<Stats>(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace zeph::engine::testing
