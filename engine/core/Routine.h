#pragma once
// Routines: component-owned C++20 coroutines on the player loop. A routine is a coroutine returning
// `Routine`, started with Component::StartCoroutine, and may co_await
//   WaitFrame{}                 the next frame's routine pass
//   WaitSeconds{s}              s seconds of scaled time
//   WaitSecondsRealtime{s}      s seconds of unscaled time
//   WaitUntil{pred}, WaitWhile{pred}   a condition checked once a frame
//   WaitEndOfFrame{}            the end of this frame
//   another Routine             runs nested, to its end, starting at once
// Every wait but WaitEndOfFrame lasts at least until the next frame. A routine stops (and its frames are
// freed) when its owner component is disabled, its object deactivated or either destroyed.
//
// g++ 12 miscompiles capturing lambdas written inside a co_await expression: name the predicate first,
//     auto ready = [this] { return loaded_; };
//     co_await WaitUntil{ready};
// WaitUntil/WaitWhile refer to the predicate, which must live until the wait is over (a named local or a
// temporary inside the co_await expression both do).

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace zeph::engine {

class Component;

namespace detail {
struct RoutineState;
class RoutineScheduler;
}  // namespace detail

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        Handle parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept;

        // Frames come from per-size stacks of freed ones, so starting a routine allocates nothing once
        // a routine of its size has run before.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it nested inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

  private:
    friend class detail::RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Names a started routine; reads as not running once it has finished or been stopped.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    [[nodiscard]] bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

  private:
    friend class detail::RoutineScheduler;
    RoutineHandle(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
    std::uint32_t slot_ = UINT32_MAX;
    std::uint32_t generation_ = 0;
};

namespace detail {

enum class WaitKind : std::uint8_t { Frame, Seconds, SecondsRealtime, Until, While, EndOfFrame };

// Records what the innermost running routine of `h` waits for. False (do not suspend) when the routine
// is not run by the scheduler, so awaiting outside a started routine never hangs.
bool BeginWait(Routine::Handle h, WaitKind kind, double seconds);
bool BeginCondition(Routine::Handle h, WaitKind kind, bool (*check)(void*), void* context);

}  // namespace detail

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const { return detail::BeginWait(h, detail::WaitKind::Frame, 0); }
    void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const {
        return detail::BeginWait(h, detail::WaitKind::EndOfFrame, 0);
    }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const {
        return detail::BeginWait(h, detail::WaitKind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitSecondsRealtime {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const {
        return detail::BeginWait(h, detail::WaitKind::SecondsRealtime, seconds);
    }
    void await_resume() const noexcept {}
};

template <class F, detail::WaitKind Kind>
class WaitCondition {
  public:
    explicit WaitCondition(F& pred) : pred_(&pred) {}
    explicit WaitCondition(F&& pred) : pred_(&pred) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const {
        return detail::BeginCondition(h, Kind, &Check, const_cast<void*>(static_cast<const void*>(pred_)));
    }
    void await_resume() const noexcept {}

  private:
    static bool Check(void* p) { return static_cast<bool>((*static_cast<F*>(p))()); }
    F* pred_;
};

template <class F>
struct WaitUntil : WaitCondition<F, detail::WaitKind::Until> {
    using WaitCondition<F, detail::WaitKind::Until>::WaitCondition;
};
template <class F>
WaitUntil(F&&) -> WaitUntil<std::remove_reference_t<F>>;

template <class F>
struct WaitWhile : WaitCondition<F, detail::WaitKind::While> {
    using WaitCondition<F, detail::WaitKind::While>::WaitCondition;
};
template <class F>
WaitWhile(F&&) -> WaitWhile<std::remove_reference_t<F>>;

}  // namespace zeph::engine
