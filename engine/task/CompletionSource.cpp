#include "engine/task/CompletionSource.h"

#include "engine/core/Log.h"

namespace zeph::engine::detail {

void SourceStateBase::Link(SourceWaiter& waiter) noexcept {
    waiter.prev = tail;
    waiter.next = nullptr;
    if (tail != nullptr) {
        tail->next = &waiter;
    } else {
        head = &waiter;
    }
    tail = &waiter;
    waiter.linked = true;
}

void SourceStateBase::Unlink(SourceWaiter& waiter) noexcept {
    if (!waiter.linked) return;
    if (waiter.prev != nullptr) {
        waiter.prev->next = waiter.next;
    } else {
        head = waiter.next;
    }
    if (waiter.next != nullptr) {
        waiter.next->prev = waiter.prev;
    } else {
        tail = waiter.prev;
    }
    waiter.prev = waiter.next = nullptr;
    waiter.linked = false;
}

void FinishSource(std::shared_ptr<SourceStateBase> state, SourceStateBase::Outcome outcome) {
    state->outcome = outcome;
    // Taken one at a time from the head: a resumed waiter may stop others from waiting.
    while (SourceWaiter* waiter = state->head) {
        state->Unlink(*waiter);
        Resume(waiter->frame);
    }
}

bool FailSource(const std::shared_ptr<SourceStateBase>& state, std::exception_ptr error) {
    if (!error) {
        log::Warn("CompletionSource::TrySetException with no exception is refused");
        return false;
    }
    state->error = std::move(error);
    FinishSource(state, SourceStateBase::Outcome::Error);
    return true;
}

void ReleaseSource(std::shared_ptr<SourceStateBase> state) {
    if (!state || --state->handles > 0) return;
    if (state->outcome != SourceStateBase::Outcome::Pending || state->head == nullptr) return;
    log::Warn("A completion source was dropped before it completed; the tasks awaiting it are canceled");
    FinishSource(std::move(state), SourceStateBase::Outcome::Canceled);
}

void WarnEmptySource(const char* what) {
    log::Warn("CompletionSource::{} on a moved-from source: it reads as canceled", what);
}

}  // namespace zeph::engine::detail
