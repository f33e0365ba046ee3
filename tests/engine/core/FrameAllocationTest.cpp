// Counts heap allocations with a replaced global operator new, to pin that a steady frame allocates
// nothing (the figure that matters on a phone, and one a timing benchmark cannot show).
#include "CoreTestSupport.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The sanitizers own operator new; there the count is not taken and the test is skipped.
#if defined(__SANITIZE_ADDRESS__)
#define ZEPH_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEPH_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef ZEPH_COUNT_ALLOCATIONS
#define ZEPH_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

#if ZEPH_COUNT_ALLOCATIONS
// g++ sees malloc and free paired with new and delete here and objects; the pairing is the point.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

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

using SteadyFrame = CoreTest;

TEST_F(SteadyFrame, TenThousandUpdatersAllocateNothing) {
    if (!ZEPH_COUNT_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under the sanitizers";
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
    gAllocations = 0;
    gCounting = true;
    StepFrames(10);
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0);
    EXPECT_GT(parent->transform()->GetChild(0)->Position().x, 0.1f);
}

}  // namespace
}  // namespace zeph::engine::testing
