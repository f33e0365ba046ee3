/*
 * Builds sequences by laying child tweens and callbacks on a timeline held in the sequence's own
 * pool slot. Each building call first checks that the sequence may still change, then adopts the
 * tween, then places it at a start time. Two values steer placement: duration, where the next
 * Append goes, and lastPlaced, where the next Join goes. Building must be finished before the
 * sequence starts or is put inside another one; later calls warn and change nothing.
 */
#include "engine/tween/internal/TweenPool.h"

#include <cmath>

#include "engine/core/Log.h"

namespace zeph::engine {

using namespace tween_internal;

namespace {

// Returns null for a dead handle without a word, and with a warning for a sequence whose layout is
// fixed. Callers must run this before Adopt, which alters the tween it takes.
Core* Buildable(std::uint32_t slot, std::uint32_t generation, const char* what) {
    Core* s = Find(slot, generation);
    if (!s) return nullptr;
    if (s->started || s->parent != kNoSlot) {
        log::Warn("Sequence: {} ignored on a sequence that {}", what,
                  s->started ? "has started" : "is inside another sequence");
        return nullptr;
    }
    return s;
}

// Takes `tween` out of the update list and into `seq`; its span is fixed from here on.
Core* Adopt(std::uint32_t seqSlot, const TweenHandle& tween, const char* what) {
    Core* c = CoreOf(tween);
    const std::uint32_t slot = TweenFactory::Slot(tween);
    if (!c) {
        log::Warn("Sequence: {} of a tween that is not active ignored", what);
        return nullptr;
    }
    // A tween can have one parent and must not have run yet, since its place in time is about to
    // be set by the sequence.
    if (slot == seqSlot || c->parent != kNoSlot || c->started) {
        log::Warn(
            "Sequence: {} ignored: the tween {}", what,
            slot == seqSlot ? "is the sequence itself" : (c->started ? "has started" : "is already nested"));
        return nullptr;
    }
    // An endless child would have no finite span, so the sequence could not work out its own end.
    if (c->Infinite()) {
        log::Warn("Sequence: a nested tween's infinite loops run once");
        c->loops = 1;
    }
    if (c->speedBased) {
        log::Warn("Sequence: a nested tween cannot be speed-based; its speed is taken as a duration");
        c->speedBased = false;
    }
    c->parent = seqSlot;
    return c;
}

void Place(Core& seq, std::uint32_t slot, double start) {
    auto at = std::upper_bound(seq.children.begin(), seq.children.end(), start,
                               [](double t, const Child& k) { return t < k.start; });
    seq.children.insert(at, Child{slot, start});
    const double end = start + P().cores[slot].Span();
    seq.duration = std::max(seq.duration, static_cast<float>(end));
}

// Moves lastPlaced along with the children, so a Join after a prepend still lines up with the same
// tween.
void ShiftAll(Core& seq, double by) {
    for (Child& k : seq.children) k.start += by;
    seq.lastPlaced += by;
    seq.duration += static_cast<float>(by);
}

float CheckedTime(float t, const char* what) {
    if (!std::isfinite(t) || t < 0.0f) {
        log::Warn("Sequence: {} time {} taken as 0", what, t);
        return 0.0f;
    }
    return t;
}

}  // namespace

Sequence Sequence::Create() {
    const std::uint32_t slot = Allocate(Kind::Sequence);
    Core& c = P().cores[slot];
    c.ease = Ease::Linear;
    // Room for a usual timeline at once: the slot keeps it when recycled, so that slots which once
    // held a sequence stop allocating, whatever their order on the free list.
    constexpr std::size_t kUsualChildren = 8;
    if (c.children.capacity() < kUsualChildren) c.children.reserve(kUsualChildren);
    return Sequence(TweenFactory::Make(slot, c.generation));
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    Core* s = Buildable(slot_, generation_, "Append");
    if (s && Adopt(slot_, tween, "Append")) {
        // Must be read before Place, which moves the duration to the new end.
        s->lastPlaced = s->duration;
        Place(*s, TweenFactory::Slot(tween), s->duration);
    }
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    Core* s = Buildable(slot_, generation_, "Prepend");
    if (s && Adopt(slot_, tween, "Prepend")) {
        // The shift comes before placing, or the new child would be moved too. Prepending 2 s to a
        // 1 s sequence moves the old child to 2, puts the new one at 0 and gives a duration of 3.
        ShiftAll(*s, ChildSpan(TweenFactory::Slot(tween)));
        s->lastPlaced = 0.0;
        Place(*s, TweenFactory::Slot(tween), 0.0);
    }
    return *this;
}

// Starts together with the tween placed last. After appending 2 s and then 1 s, a joined tween
// starts at 2; lastPlaced is unchanged, so a second Join starts there as well.
Sequence& Sequence::Join(const TweenHandle& tween) {
    Core* s = Buildable(slot_, generation_, "Join");
    if (s && Adopt(slot_, tween, "Join")) Place(*s, TweenFactory::Slot(tween), s->lastPlaced);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenHandle& tween) {
    Core* s = Buildable(slot_, generation_, "Insert");
    if (s && Adopt(slot_, tween, "Insert")) {
        s->lastPlaced = CheckedTime(atTime, "Insert");
        Place(*s, TweenFactory::Slot(tween), s->lastPlaced);
    }
    return *this;
}

// Leaves lastPlaced alone: a Join after the gap still starts with the tween before it, while an
// Append starts after the gap.
Sequence& Sequence::AppendInterval(float seconds) {
    if (Core* s = Buildable(slot_, generation_, "AppendInterval"))
        s->duration += CheckedTime(seconds, "AppendInterval");
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (Core* s = Buildable(slot_, generation_, "PrependInterval"))
        ShiftAll(*s, CheckedTime(seconds, "PrependInterval"));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    Core* s = Buildable(slot_, generation_, "AppendCallback");
    if (!s) return *this;
    const double at = s->duration;
    return InsertCallback(static_cast<float>(at), std::move(fn));
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    // Checked before allocating, so a refused callback takes no slot.
    if (!Buildable(slot_, generation_, "InsertCallback")) return *this;
    atTime = CheckedTime(atTime, "InsertCallback");
    // A callback is a child core of its own, with the function kept as its onComplete. It does not
    // move lastPlaced, so Join still refers to the last tween.
    const std::uint32_t slot = Allocate(Kind::Callback);
    Core& c = P().cores[slot];
    c.onComplete = std::move(fn);
    c.parent = slot_;
    c.started = true;
    Place(P().cores[slot_], slot, atTime);
    return *this;
}

}  // namespace zeph::engine
