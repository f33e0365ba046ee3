// Counts heap allocations with a replaced global operator new, to pin that a steady frame allocates
// nothing (the figure that matters on a phone, and one a timing benchmark cannot show).
#include "CoreTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace zeph::engine::testing {
namespace {

class Mover : public ComponentT<Mover> {
  public:
    void Update() override {
        transform()->SetLocalPosition(transform()->LocalPosition() + Vec3{0.01f, 0, 0});
    }
    void Tick() { ++ticks; }
    int ticks = 0;
    static void RegisterMethods(MethodTable<Mover>& t) { t.Add("Tick", &Mover::Tick); }
};

Routine Breathe() {
    for (;;) co_await WaitFrame{};
}

Routine CountTo(int frames, int* count) {
    for (int i = 0; i < frames; ++i) {
        co_await WaitFrame{};
        ++*count;
    }
}

using SteadyFrame = CoreTest;

TEST_F(SteadyFrame, TenThousandUpdatersAllocateNothing) {
    if (!testsupport::kCountsAllocations) GTEST_SKIP() << "allocations are not counted under the sanitizers";
    GameObject* parent = GameObject::Create("parent");
    for (int i = 0; i < 10000; ++i) {
        GameObject* go = GameObject::Create("m", parent);
        auto* m = go->AddComponent<Mover>();
        if (i % 100 == 0) {
            m->InvokeRepeating("Tick", 0.0f, 1.0f / 60.0f);
            m->StartCoroutine(Breathe());
        }
    }
    StepFrames(3);
    const testsupport::AllocationCount allocations;
    StepFrames(10);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_GT(parent->transform()->GetChild(0)->Position().x, 0.1f);
}

TEST_F(SteadyFrame, RoutinesStartedAgainReuseTheFramesOfFinishedOnes) {
    if (!testsupport::kCountsAllocations) GTEST_SKIP() << "allocations are not counted under the sanitizers";
    auto* owner = GameObject::Create("owner")->AddComponent<Mover>();
    int count = 0;
    // Warm: three at once, so that three frames of this size wait once they end.
    for (int i = 0; i < 3; ++i) owner->StartCoroutine(CountTo(2, &count));
    StepFrames(3);
    ASSERT_EQ(count, 6);
    const testsupport::AllocationCount allocations;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 3; ++i) owner->StartCoroutine(CountTo(2, &count));
        StepFrames(3);
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(count, 30);
    // A routine stopped half-way hands its frame back too.
    owner->StartCoroutine(CountTo(100, &count));
    owner->StopAllCoroutines();
    owner->StartCoroutine(CountTo(1, &count));
    StepFrames(2);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(count, 31);
}

}  // namespace
}  // namespace zeph::engine::testing
