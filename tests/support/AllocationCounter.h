#pragma once
// Counts the program's heap allocations through a replaced global operator new (every form, the aligned
// ones too), so that a test or a benchmark can pin how many a steady frame makes: the figure that matters
// on a phone, and one a timing cannot show. Include it in exactly one file of a program.
//
// The sanitizers own operator new: under them nothing is replaced, kCountsAllocations is false and a test
// skips its count.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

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

namespace zeph::testsupport {

inline constexpr bool kCountsAllocations = ZEPH_COUNT_ALLOCATIONS != 0;

// Every allocation since start-up, on every thread.
inline std::atomic<long long> gAllocations{0};

// The allocations made while it lives (on every thread: keep the others quiet meanwhile).
class AllocationCount {
  public:
    AllocationCount() : start_(gAllocations.load()) {}
    [[nodiscard]] long long Count() const { return gAllocations.load() - start_; }

  private:
    long long start_;
};

}  // namespace zeph::testsupport

#if ZEPH_COUNT_ALLOCATIONS
// The replacements pair malloc with free on purpose; g++ cannot see that through inlining.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    zeph::testsupport::gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    zeph::testsupport::gAllocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
#endif
