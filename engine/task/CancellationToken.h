#pragma once
// Cancellation for tasks: a CancellationSource that code cancels by hand, and the CancellationToken that
// tasks and waits carry. A token can also be made from an owner's LifeWatch, so that work started by an
// object stops once the object dies. Main thread only.

#include "engine/core/LifeToken.h"

#include <memory>

namespace zeph::engine {

namespace detail {
struct PromiseBase;
}

class CancellationToken {
  public:
    // A token that is never cancelled.
    CancellationToken() = default;
    // Cancelled once the owner is no longer alive (an empty watch reads as not alive).
    explicit CancellationToken(LifeWatch owner);

    [[nodiscard]] bool IsCancellationRequested() const;
    [[nodiscard]] bool CanBeCanceled() const;

  private:
    friend class CancellationSource;
    friend struct detail::PromiseBase;

    explicit CancellationToken(std::shared_ptr<const bool> flag) : flag_(std::move(flag)) {}
    // A task bound twice (an owner, then a token) stops when either asks.
    static CancellationToken Either(CancellationToken first, CancellationToken second);

    std::shared_ptr<const bool> flag_;
    LifeWatch owner_;
    bool watchesOwner_ = false;
    std::shared_ptr<const CancellationToken> also_;
};

class CancellationSource {
  public:
    CancellationSource();
    CancellationSource(CancellationSource&&) noexcept = default;
    CancellationSource& operator=(CancellationSource&&) noexcept = default;
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;

    [[nodiscard]] CancellationToken Token() const;
    [[nodiscard]] bool IsCancellationRequested() const;
    // Tasks bound to the token, or waiting on a wait that carries it, are destroyed without running again:
    // at once when called outside a task, else as soon as the running task suspends.
    void Cancel();

  private:
    std::shared_ptr<bool> flag_;
};

}  // namespace zeph::engine
