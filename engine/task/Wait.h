#pragma once
// What a task awaits on the player loop: a delay in scaled or unscaled time, the next frame, or a
// condition checked once a frame. TaskScheduler::Tick resumes them; a wait that carries a cancelled token
// destroys the awaiting task instead of resuming it.
//
// Each wait ends in a task pass (TaskScheduler::Tick), never in the middle of other code, and a wait
// registered during a pass is first looked at in the next one. A delay resumes in the first pass whose
// clock has reached its due time. Passes visit, in this order: scaled delays (earliest due first, same-time
// ones in the order they were registered), unscaled delays (the same), next-frame waits, conditions.
//
// g++ 12 miscompiles a capturing lambda written inside a co_await expression: name the lambda first.
//   auto ready = [this] { return loaded_; };
//   co_await async::WaitUntil(ready);

#include "engine/task/CancellationToken.h"
#include "engine/task/detail/PromiseBase.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>

namespace zeph::engine {

enum class DelayType {
    Scaled,    // game time: follows the time scale, stops at scale 0
    Unscaled,  // real time: runs whatever the time scale
};

namespace detail {

struct WaitNode {
    enum class Kind { Scaled, Unscaled, NextFrame, Condition };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    double due = 0.0;
    std::int64_t frameCount = 0;
    std::uint64_t order = 0;
    std::size_t slot = 0;
    bool registered = false;
    PromiseBase* waiter = nullptr;
    CancellationToken token;
    std::function<bool()> condition;
    std::exception_ptr error;
};

void RegisterWait(WaitNode& node);
void UnregisterWait(WaitNode& node) noexcept;

}  // namespace detail

class WaitAwaiter;

// The waits live in their own namespace, as the async library's static calls do, so that they never meet
// the routine waits of engine/core (WaitUntil there is a routine's condition wait).
namespace async {

[[nodiscard]] WaitAwaiter Delay(int milliseconds, DelayType type = DelayType::Scaled,
                                const CancellationToken& token = {});
[[nodiscard]] WaitAwaiter Delay(int milliseconds, const CancellationToken& token);
[[nodiscard]] WaitAwaiter DelaySeconds(float seconds, DelayType type = DelayType::Scaled,
                                       const CancellationToken& token = {});
// Resumes in the task pass of a later frame than the one it was awaited in.
[[nodiscard]] WaitAwaiter NextFrame(const CancellationToken& token = {});
// Continues at once when the condition already holds, else checks it once a task pass. A condition that
// throws fails the awaiting task with that exception.
[[nodiscard]] WaitAwaiter WaitUntil(std::function<bool()> condition, const CancellationToken& token = {});

}  // namespace async

class WaitAwaiter : detail::WaitNode {
  public:
    WaitAwaiter(const WaitAwaiter&) = delete;
    WaitAwaiter& operator=(const WaitAwaiter&) = delete;
    ~WaitAwaiter();

    bool await_ready();
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        static_assert(std::is_base_of_v<detail::PromiseBase, P>, "waits are awaited from a Task");
        Suspend(handle.promise());
    }
    void await_resume();

  private:
    friend WaitAwaiter async::Delay(int, DelayType, const CancellationToken&);
    friend WaitAwaiter async::DelaySeconds(float, DelayType, const CancellationToken&);
    friend WaitAwaiter async::NextFrame(const CancellationToken&);
    friend WaitAwaiter async::WaitUntil(std::function<bool()>, const CancellationToken&);

    WaitAwaiter(Kind kind, double seconds, const CancellationToken& token, std::function<bool()> condition);
    void Suspend(detail::PromiseBase& awaiting);
};

}  // namespace zeph::engine
