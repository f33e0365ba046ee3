/*
 * Keeps delayed calls in a binary min-heap of slot numbers, earliest due time first. Each slot
 * knows its position in the heap and in its owner's invokes_ list, so Release takes it out of both
 * without a search; code that moves an entry must update that position. Freed slots are used again
 * through free_. RunDue reschedules or releases the top call before running it.
 */
#include "engine/core/internal/World.h"

namespace zeph::engine::detail {
namespace {
// Lets a call run when rounding leaves its due time a hair past the current time.
constexpr double kTimeSlack = 1e-9;
}

bool DelayedCalls::Before(std::uint32_t a, std::uint32_t b) const {
    const Call& x = calls_[a];
    const Call& y = calls_[b];
    // Equal due times fall back to seq, so such calls run in the order they were queued.
    return x.due < y.due || (x.due == y.due && x.seq < y.seq);
}

void DelayedCalls::Place(std::uint32_t pos, std::uint32_t slot) {
    heap_[pos] = slot;
    calls_[slot].heapPos = pos;
}

void DelayedCalls::SiftUp(std::uint32_t pos) {
    const std::uint32_t slot = heap_[pos];
    while (pos > 0) {
        const std::uint32_t parent = (pos - 1) / 2;
        // Parents slide down while the slot is held aside; it is written once, at its final place.
        if (!Before(slot, heap_[parent])) break;
        Place(pos, heap_[parent]);
        pos = parent;
    }
    Place(pos, slot);
}

void DelayedCalls::SiftDown(std::uint32_t pos) {
    const std::uint32_t slot = heap_[pos];
    const auto size = static_cast<std::uint32_t>(heap_.size());
    for (;;) {
        std::uint32_t child = 2 * pos + 1;
        if (child >= size) break;
        if (child + 1 < size && Before(heap_[child + 1], heap_[child])) ++child;
        if (!Before(heap_[child], slot)) break;
        Place(pos, heap_[child]);
        pos = child;
    }
    Place(pos, slot);
}

void DelayedCalls::Schedule(Component* owner, int method, double due, double rate) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(calls_.size());
        calls_.emplace_back();
    }
    Call& c = calls_[slot];
    c.due = due;
    c.seq = seq_++;
    c.owner = owner;
    c.method = method;
    c.rate = rate;
    c.ownerPos = static_cast<std::uint32_t>(owner->invokes_.size());
    owner->invokes_.push_back(slot);
    heap_.push_back(slot);
    SiftUp(static_cast<std::uint32_t>(heap_.size() - 1));
}

void DelayedCalls::Release(std::uint32_t slot) {
    Call& c = calls_[slot];
    // Out of the heap: the last entry fills the hole and moves whichever way it must.
    const std::uint32_t pos = c.heapPos;
    const std::uint32_t last = heap_.back();
    heap_.pop_back();
    if (last != slot) {
        Place(pos, last);
        SiftDown(pos);
        // SiftDown may have moved the entry, so its position is read again. At most one of the two
        // sifts changes anything.
        SiftUp(calls_[last].heapPos);
    }
    // Out of the owner's list, the same way.
    auto& mine = c.owner->invokes_;
    // If the slot is itself the last entry, these writes change nothing and pop_back drops it.
    const std::uint32_t moved = mine.back();
    mine[c.ownerPos] = moved;
    calls_[moved].ownerPos = c.ownerPos;
    mine.pop_back();
    c.owner = nullptr;
    free_.push_back(slot);
}

void DelayedCalls::Cancel(Component* owner, int method) {
    auto& mine = owner->invokes_;
    // From the back: Release moves the last entry into the freed place, which is already visited.
    for (std::size_t i = mine.size(); i-- > 0;) {
        if (i >= mine.size()) continue;
        const std::uint32_t slot = mine[i];
        if (method < 0 || calls_[slot].method == method) Release(slot);
    }
}

bool DelayedCalls::Pending(const Component* owner, int method) const {
    for (std::uint32_t slot : owner->invokes_) {
        if (calls_[slot].method == method) return true;
    }
    return false;
}

void DelayedCalls::RunDue(double now) {
    while (!heap_.empty()) {
        const std::uint32_t slot = heap_[0];
        Call& c = calls_[slot];
        if (c.due > now + kTimeSlack) break;
        // Copied out first: Release clears the slot's owner, and the called method may schedule
        // more, which can reallocate calls_.
        Component* owner = c.owner;
        const int method = c.method;
        // Rescheduled (or released) before the call, so that the method may cancel or re-invoke itself.
        if (c.rate > 0) {
            // Counting from the old due time keeps the rhythm and catches up after a long frame:
            // due 1.0 with rate 0.5 and now 2.2 runs for 1.0, 1.5 and 2.0, then waits for 2.5.
            c.due += c.rate;
            c.seq = seq_++;
            // The due time only grew, so the top entry can only move down.
            SiftDown(0);
        } else {
            Release(slot);
        }
        if (const MethodTableBase* table = owner->Methods()) table->Call(*owner, method, MessageArg{});
    }
}

void DelayedCalls::Clear() {
    for (std::uint32_t slot : heap_) {
        // Owners outlast the queue's contents here, and slot numbers left in their lists would
        // index an emptied calls_.
        if (Component* owner = calls_[slot].owner) owner->invokes_.clear();
    }
    calls_.clear();
    free_.clear();
    heap_.clear();
}

}  // namespace zeph::engine::detail
