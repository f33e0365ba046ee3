#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/internal/World.h"
#include "engine/time/Time.h"

#include <array>
#include <exception>
#include <mutex>
#include <new>
#include <vector>

namespace zeph::engine {

// ---- Routine

namespace {

// Freed routine frames, by size rounded up to a grain, waiting for the next routine of that size. The
// stacks are never torn down, so a frame freed during the program's exit still finds them. Under the
// address sanitizer frames go straight to the heap, so that a use after the end is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define ZEPH_POOL_ROUTINE_FRAMES 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEPH_POOL_ROUTINE_FRAMES 0
#endif
#endif
#ifndef ZEPH_POOL_ROUTINE_FRAMES
#define ZEPH_POOL_ROUTINE_FRAMES 1
#endif

constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kLargestPooledFrame = 4096;  // larger frames are rare: they use the heap
constexpr std::size_t kFrameClasses = kLargestPooledFrame / kFrameGrain;

// One size class: its freed frames and how many of its frames exist, which the stack has room for.
struct FrameClass {
    std::vector<void*> free;
    std::size_t made = 0;
};

struct FreeFrames {
    std::mutex lock;  // routines run on the main thread; the lock only keeps a stray thread safe
    std::array<FrameClass, kFrameClasses> classes;
};

FreeFrames& Frames() {
    static auto* frames = new FreeFrames;  // NOLINT: lives to the very end of the program on purpose
    return *frames;
}

// The class for frames of `size` bytes, or none when they are not pooled.
FrameClass* ClassFor(std::size_t size) {
    if (!ZEPH_POOL_ROUTINE_FRAMES || size == 0 || size > kLargestPooledFrame) return nullptr;
    return &Frames().classes[(size - 1) / kFrameGrain];
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    FrameClass* c = ClassFor(size);
    if (!c) return ::operator new(size);
    const std::scoped_lock hold(Frames().lock);
    if (!c->free.empty()) {
        void* frame = c->free.back();
        c->free.pop_back();
        return frame;
    }
    // The stack grows now, while allocating anyway, so that handing a frame back never allocates.
    c->free.reserve(++c->made);
    return ::operator new(((size - 1) / kFrameGrain + 1) * kFrameGrain);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    FrameClass* c = ClassFor(size);
    if (c) {
        const std::scoped_lock hold(Frames().lock);
        c->free.push_back(frame);  // within the room reserved when the frame was made
        return;
    }
    ::operator delete(frame);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        if (p.state) p.state->leaf = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const noexcept {
    // A failing routine ends (its awaiting parent carries on); the failure must not reach the loop.
    try {
        throw;
    } catch (const std::exception& e) {
        log::Error("routine failed: {}", e.what());
    } catch (...) {
        log::Error("routine failed with an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& p = handle_.promise();
    p.state = parent.promise().state;
    p.parent = parent;
    if (p.state) p.state->leaf = handle_;
    return handle_;
}

bool RoutineHandle::IsRunning() const {
    return detail::World::Get().routines.Running(*this);
}

namespace detail {

bool BeginWait(Routine::Handle h, WaitKind kind, double seconds) {
    RoutineState* s = h.promise().state;
    if (!s) return false;
    s->leaf = h;
    s->kind = kind;
    s->frame = Time::FrameCount();
    s->until = (kind == WaitKind::SecondsRealtime ? Time::UnscaledNow() : Time::Now()) + seconds;
    s->check = nullptr;
    s->checkContext = nullptr;
    return true;
}

bool BeginCondition(Routine::Handle h, WaitKind kind, bool (*check)(void*), void* context) {
    if (!BeginWait(h, kind, 0)) return false;
    RoutineState* s = h.promise().state;
    s->check = check;
    s->checkContext = context;
    return true;
}

// ---- RoutineScheduler

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.handle_ || routine.handle_.done()) {
        log::Warn("StartCoroutine with an empty routine");
        return {};
    }
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<RoutineState>());
    }
    RoutineState& s = *slots_[slot];
    s.root = s.leaf = routine.handle_;
    routine.handle_ = nullptr;
    s.owner = owner;
    s.kind = WaitKind::Frame;
    s.frame = Time::FrameCount();
    s.check = nullptr;
    s.checkContext = nullptr;
    s.inUse = true;
    s.running = false;
    s.stopRequested = false;
    s.root.promise().state = &s;
    owner->routines_.push_back(slot);
    order_.push_back({slot, s.generation});
    const RoutineHandle handle(slot, s.generation);
    World::PassScope scope;
    Resume(slot);
    return handle;
}

void RoutineScheduler::Resume(std::uint32_t slot) {
    RoutineState& s = *slots_[slot];
    s.running = true;
    s.leaf.resume();
    s.running = false;
    if (s.stopRequested || s.root.done()) Free(slot);
}

void RoutineScheduler::Free(std::uint32_t slot) {
    RoutineState& s = *slots_[slot];
    if (s.owner) std::erase(s.owner->routines_, slot);
    // Destroying the root frame destroys the nested routines it is awaiting.
    if (s.root) s.root.destroy();
    s.root = s.leaf = nullptr;
    s.owner = nullptr;
    s.check = nullptr;
    s.checkContext = nullptr;
    s.inUse = false;
    s.stopRequested = false;
    ++s.generation;
    free_.push_back(slot);
}

void RoutineScheduler::RequestStop(std::uint32_t slot) {
    RoutineState& s = *slots_[slot];
    if (!s.inUse) return;
    if (s.running) {
        // A frame cannot be destroyed while it runs: it ends at its next wait.
        s.stopRequested = true;
        if (s.owner) std::erase(s.owner->routines_, slot);
        s.owner = nullptr;
    } else {
        Free(slot);
    }
}

bool RoutineScheduler::Running(RoutineHandle handle) const {
    if (handle.slot_ >= slots_.size()) return false;
    const RoutineState& s = *slots_[handle.slot_];
    return s.inUse && !s.stopRequested && s.generation == handle.generation_;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Running(handle)) RequestStop(handle.slot_);
}

void RoutineScheduler::StopAll(Component* owner) {
    while (!owner->routines_.empty()) RequestStop(owner->routines_.back());
}

template <class Ready>
void RoutineScheduler::RunPass(Ready ready) {
    World::PassScope scope;
    // Routines started during the pass have already run to their first wait this frame.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry e = order_[i];
        RoutineState& s = *slots_[e.slot];
        if (!s.inUse || s.generation != e.generation || s.running || s.stopRequested) continue;
        if (ready(s)) Resume(e.slot);
    }
    std::erase_if(order_, [this](const Entry& e) {
        const RoutineState& s = *slots_[e.slot];
        return !s.inUse || s.generation != e.generation;
    });
}

void RoutineScheduler::RunFrame() {
    const std::int64_t frame = Time::FrameCount();
    RunPass([frame](RoutineState& s) {
        if (s.kind == WaitKind::EndOfFrame || frame <= s.frame) return false;
        switch (s.kind) {
            case WaitKind::Frame:
                return true;
            case WaitKind::Seconds:
                return Time::Now() + 1e-9 >= s.until;
            case WaitKind::SecondsRealtime:
                return Time::UnscaledNow() + 1e-9 >= s.until;
            case WaitKind::Until:
                return s.check(s.checkContext);
            case WaitKind::While:
                return !s.check(s.checkContext);
            case WaitKind::EndOfFrame:
                return false;
        }
        return false;
    });
}

void RoutineScheduler::RunEndOfFrame() {
    RunPass([](RoutineState& s) { return s.kind == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Clear() {
    for (std::uint32_t slot = 0; slot < slots_.size(); ++slot) {
        if (slots_[slot]->inUse && !slots_[slot]->running) Free(slot);
    }
    order_.clear();
}

}  // namespace detail
}  // namespace zeph::engine
