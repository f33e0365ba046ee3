#pragma once
// Task<T>: the coroutine type of the game's asynchronous code on the player loop (waits, server calls,
// ad shows). A task starts eagerly: calling the coroutine runs its body at once, up to its first real
// suspension, as the async library the game was written for does. It can be awaited by another task
// (the result or the failure passes on), forgotten (it then keeps itself alive until it ends, and a
// failure is logged as one Error line), or bound to an owner so that it is destroyed, without running
// again, once the owner dies. Destroying a Task object whose coroutine has not ended cancels it the same
// way, so keep it or call Forget(). Main thread only.
//
//   Task<int> CountDown() { co_await async::Delay(500); co_return 3; }
//   Task<> Show(LifeWatch owner) { int n = co_await CountDown(); ... }
//   Show(watch).Forget(watch);

#include "engine/core/LifeToken.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/TaskCanceledError.h"
#include "engine/task/detail/PromiseBase.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace zeph::engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskPromise;

// The part of Task<T> that does not depend on T.
class TaskBase {
  public:
    // An empty Task (default made or moved from) reads as Canceled.
    [[nodiscard]] TaskStatus Status() const;
    [[nodiscard]] bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    // The failure of a Faulted or Canceled task, else null.
    [[nodiscard]] std::exception_ptr Exception() const;

    // Lets the task run on by itself; the Task object is empty afterwards.
    void Forget();
    // The same, destroyed without running again once the owner dies or the token is cancelled.
    void Forget(LifeWatch owner);
    void Forget(const CancellationToken& token);

  protected:
    TaskBase() = default;
    explicit TaskBase(PromiseBase* frame) noexcept;
    TaskBase(TaskBase&& other) noexcept;
    TaskBase& operator=(TaskBase&& other) noexcept;
    ~TaskBase();

    void Bind(const CancellationToken& token);
    PromiseBase* AwaitTarget() const;
    void WarnResultUnavailable() const;

    PromiseBase* frame_ = nullptr;

  private:
    friend void NotifyFrameCanceled(TaskBase& task) noexcept;
    void Release() noexcept;
    bool canceled_ = false;
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
        return OnFinished(handle.promise());
    }
    void await_resume() const noexcept {}
};

template <class T>
struct TaskPromise final : PromiseBase {
    Task<T> get_return_object() noexcept;
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    template <class U>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { result.emplace(std::forward<U>(value)); }
    std::optional<T> result;
};

template <>
struct TaskPromise<void> final : PromiseBase {
    Task<void> get_return_object() noexcept;
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
};

// Lives in the awaiting frame while it waits; `Move` takes the result out of an rvalue Task.
template <class T, bool Move>
class TaskAwaiter : TaskAwaiterBase {
  public:
    explicit TaskAwaiter(PromiseBase* awaited) noexcept { child = awaited; }
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() { ReleaseTaskAwaiter(*this); }

    bool await_ready() const noexcept { return child == nullptr || child->done; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle) {
        static_assert(std::is_base_of_v<PromiseBase, P>, "a Task is awaited from another Task");
        return SuspendOnTask(*this, handle.promise());
    }
    T await_resume() {
        PromiseBase* awaited = child;
        ReleaseTaskAwaiter(*this);
        if (awaited == nullptr) throw TaskCanceledError();
        if (!awaited->done) throw std::logic_error("a task was awaited by two tasks at once");
        awaited->observed = true;
        if (awaited->error) std::rethrow_exception(awaited->error);
        if constexpr (!std::is_void_v<T>) {
            auto* promise = static_cast<TaskPromise<T>*>(awaited);
            if constexpr (Move) {
                return std::move(*promise->result);
            } else {
                return *promise->result;
            }
        }
    }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task : public detail::TaskBase {
  public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;
    ~Task() = default;

    // The result of a Succeeded task. Read before then (or of a failed task) it logs a warning and gives
    // a default value.
    template <class U = T>
    requires(!std::is_void_v<U>) const U& Result() const {
        if (Status() == TaskStatus::Succeeded) return *static_cast<const promise_type*>(frame_)->result;
        WarnResultUnavailable();
        static const U fallback{};
        return fallback;
    }

    // Binds the task to an owner or a token: once it dies or is cancelled, the coroutine is destroyed
    // without running again and the task reads as Canceled.
    Task WithOwner(LifeWatch owner) && {
        Bind(CancellationToken(std::move(owner)));
        return std::move(*this);
    }
    Task WithCancellation(const CancellationToken& token) && {
        Bind(token);
        return std::move(*this);
    }

    detail::TaskAwaiter<T, true> operator co_await() && noexcept {
        return detail::TaskAwaiter<T, true>(AwaitTarget());
    }
    detail::TaskAwaiter<T, false> operator co_await() & noexcept {
        return detail::TaskAwaiter<T, false>(AwaitTarget());
    }

  private:
    friend promise_type;
    explicit Task(promise_type* promise) noexcept : TaskBase(promise) {}
};

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    self = std::coroutine_handle<TaskPromise>::from_promise(*this);
    return Task<T>(this);
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    self = std::coroutine_handle<TaskPromise>::from_promise(*this);
    return Task<void>(this);
}

}  // namespace detail
}  // namespace zeph::engine
