#pragma once
// CompletionSource<T>: a task that other code completes by hand, for answers that arrive by callback (an
// ad network's answer, a web request finished on the main thread). The first of TrySetResult,
// TrySetException and TrySetCanceled wins; later calls return false. Waiting tasks continue inside the
// call that completes the source, in the order they started waiting; awaiting a completed source
// continues at once. Copies share one source. When the last copy is dropped before completing while tasks
// still wait on it, they are cancelled (with a warning) rather than left waiting forever. Main thread only.

#include "engine/task/Task.h"
#include "engine/task/TaskCanceledError.h"
#include "engine/task/detail/PromiseBase.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace zeph::engine {

namespace detail {

struct SourceWaiter {
    PromiseBase* frame = nullptr;
    SourceWaiter* prev = nullptr;
    SourceWaiter* next = nullptr;
    bool linked = false;
};

struct SourceStateBase {
    enum class Outcome { Pending, Result, Error, Canceled };
    Outcome outcome = Outcome::Pending;
    std::exception_ptr error;
    int handles = 0;
    SourceWaiter* head = nullptr;
    SourceWaiter* tail = nullptr;

    void Link(SourceWaiter& waiter) noexcept;
    void Unlink(SourceWaiter& waiter) noexcept;
};

template <class T>
struct SourceState : SourceStateBase {
    std::optional<T> value;
};

template <>
struct SourceState<void> : SourceStateBase {};

// Sets the outcome and resumes the waiters; `state` keeps the source alive while they run.
void FinishSource(std::shared_ptr<SourceStateBase> state, SourceStateBase::Outcome outcome);
bool FailSource(const std::shared_ptr<SourceStateBase>& state, std::exception_ptr error);
void ReleaseSource(std::shared_ptr<SourceStateBase> state);
void WarnEmptySource(const char* what);

template <class T>
class SourceAwaiter {
  public:
    explicit SourceAwaiter(std::shared_ptr<SourceState<T>> state) noexcept : state_(std::move(state)) {}
    SourceAwaiter(const SourceAwaiter&) = delete;
    SourceAwaiter& operator=(const SourceAwaiter&) = delete;
    ~SourceAwaiter() {
        if (waiter_.linked) state_->Unlink(waiter_);
    }

    bool await_ready() const noexcept {
        return !state_ || state_->outcome != SourceStateBase::Outcome::Pending;
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) noexcept {
        static_assert(std::is_base_of_v<PromiseBase, P>, "a completion source is awaited from a Task");
        waiter_.frame = &handle.promise();
        waiter_.frame->suspended = true;
        state_->Link(waiter_);
    }
    T await_resume() const {
        if (!state_) throw TaskCanceledError();
        switch (state_->outcome) {
            case SourceStateBase::Outcome::Error:
                std::rethrow_exception(state_->error);
            case SourceStateBase::Outcome::Result:
                if constexpr (!std::is_void_v<T>) {
                    return *state_->value;
                } else {
                    return;
                }
            default:
                throw TaskCanceledError();
        }
    }

  private:
    std::shared_ptr<SourceState<T>> state_;
    SourceWaiter waiter_;
};

template <class T>
requires(!std::is_void_v<T>) Task<T> AwaitSource(std::shared_ptr<SourceState<T>> state) {
    co_return co_await SourceAwaiter<T>(std::move(state));
}

template <class T>
requires std::is_void_v<T> Task<T> AwaitSource(std::shared_ptr<SourceState<T>> state) {
    co_await SourceAwaiter<T>(std::move(state));
}

}  // namespace detail

template <class T = void>
class CompletionSource {
    using State = detail::SourceState<T>;
    using Outcome = detail::SourceStateBase::Outcome;

  public:
    CompletionSource() : state_(std::make_shared<State>()) { state_->handles = 1; }
    CompletionSource(const CompletionSource& other) : state_(other.state_) {
        if (state_) ++state_->handles;
    }
    CompletionSource(CompletionSource&& other) noexcept : state_(std::move(other.state_)) {}
    CompletionSource& operator=(CompletionSource other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~CompletionSource() { detail::ReleaseSource(std::move(state_)); }

    template <class V = T>
    requires std::is_void_v<V>
    bool TrySetResult() {
        if (!Open("TrySetResult")) return false;
        detail::FinishSource(state_, Outcome::Result);
        return true;
    }
    template <class V = T>
    requires(!std::is_void_v<V>) bool TrySetResult(std::type_identity_t<V> value) {
        if (!Open("TrySetResult")) return false;
        state_->value.emplace(std::move(value));
        detail::FinishSource(state_, Outcome::Result);
        return true;
    }
    // A null exception is refused (logged) and leaves the source as it was.
    bool TrySetException(std::exception_ptr error) {
        if (!Open("TrySetException")) return false;
        return detail::FailSource(state_, std::move(error));
    }
    bool TrySetCanceled() {
        if (!Open("TrySetCanceled")) return false;
        detail::FinishSource(state_, Outcome::Canceled);
        return true;
    }

    [[nodiscard]] bool IsCompleted() const { return state_ && state_->outcome != Outcome::Pending; }

    // A task that ends as the source does. Each call gives a new one.
    [[nodiscard]] zeph::engine::Task<T> Task() const {
        if (!state_) detail::WarnEmptySource("Task");
        return detail::AwaitSource<T>(state_);
    }
    detail::SourceAwaiter<T> operator co_await() const {
        if (!state_) detail::WarnEmptySource("co_await");
        return detail::SourceAwaiter<T>(state_);
    }

  private:
    bool Open(const char* what) const {
        if (!state_) {
            detail::WarnEmptySource(what);
            return false;
        }
        return state_->outcome == Outcome::Pending;
    }

    std::shared_ptr<State> state_;
};

}  // namespace zeph::engine
