#pragma once
// Private to engine/tween: the pool every tween and sequence lives in, and the driving and killing that
// the handles, the sequences and the update share. Cores never move (a deque), so a running callback's
// storage stays put; a slot is recycled only once no callback is on the stack.

#include "engine/core/LifeToken.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace zeph::engine {

// Handles keep their slot and generation to themselves; the pool reaches them through here.
struct TweenFactory {
    static TweenHandle Make(std::uint32_t slot, std::uint32_t generation) { return {slot, generation}; }
    static std::uint32_t Slot(const TweenHandle& h) { return h.slot_; }
    static std::uint32_t Generation(const TweenHandle& h) { return h.generation_; }
};

namespace tween_internal {

enum class Kind : std::uint8_t { Value, Sequence, Callback };
enum class State : std::uint8_t { Free, Active, Killed };

constexpr std::uint32_t kNoSlot = std::numeric_limits<std::uint32_t>::max();

struct Child {
    std::uint32_t slot;
    double start;
};

struct Core {
    std::uint32_t generation = 1;
    State state = State::Free;
    Kind kind = Kind::Value;

    bool playing = true;
    bool started = false;
    bool completed = false;
    bool autoKill = true;
    bool unscaled = false;
    bool speedBased = false;
    bool relative = false;
    bool isFrom = false;
    bool haveStart = false;  // start given or fixed by From: not read when the tween starts
    bool touched = false;    // nested: reached by its sequence's playhead at least once
    std::uint32_t parent = kNoSlot;

    int loops = 1;  // negative: infinite
    LoopType loopType = LoopType::Restart;
    float delay = 0.0f;
    float duration = 0.0f;  // one loop; a speed until a speed-based tween starts
    double elapsed = 0.0;   // delay included
    int completedLoops = 0;

    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    std::shared_ptr<const AnimationCurve> curve;

    int size = 0;
    float start[4] = {};
    float end[4] = {};
    float change[4] = {};
    detail::ValueGetter get;
    detail::ValueSetter set;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    TweenId id;
    const void* target = nullptr;
    LifeWatch link;

    std::vector<Child> children;  // sorted by start, stable
    double lastPlaced = 0.0;      // where Join puts the next tween
    double playhead = -1.0;       // sequence time last shown; -1 before the first frame of a loop

    [[nodiscard]] bool Infinite() const { return loops < 0; }
    [[nodiscard]] double Span() const {
        return Infinite() ? std::numeric_limits<double>::infinity()
                          : static_cast<double>(delay) + static_cast<double>(duration) * loops;
    }
    [[nodiscard]] bool LinkAlive() const { return link.Empty() || link.Alive(); }
};

struct RootEntry {
    std::uint32_t slot;
    std::uint32_t generation;
};

struct Pool {
    std::deque<Core> cores;  // a deque: cores never move, so a running callback's storage stays put
    std::vector<std::uint32_t> freeSlots;
    // Tweens outside sequences, in creation order. An entry carries the generation it was made for: a
    // slot killed and reused within one frame is listed twice until the update drops the stale entry.
    std::vector<RootEntry> roots;
    std::vector<std::uint32_t> pendingRecycle;
    int callbackDepth = 0;
    bool updating = false;
    int live = 0;
};

// What one drive of a root tween may do: which root to check after each callback, and whether the
// callbacks of nested tweens and of sequence timelines fire.
struct DriveContext {
    std::uint32_t rootSlot;
    std::uint32_t rootGeneration;
    bool internalCallbacks;
};

Pool& P();
Core* Find(std::uint32_t slot, std::uint32_t generation);
Core* RootCore(const RootEntry& e);
void Recycle(std::uint32_t slot);
void FlushIfIdle();
std::uint32_t Allocate(Kind kind);
void BumpGeneration(Core& c);
bool RootAlive(const DriveContext& ctx);
void StartCore(Core& c);
void GuardEndlessZeroLoops(Core& c);
void ApplyValue(Core& c, int loopIndex, double local);
double TimelineAt(const Core& c, int loopIndex, double local);
double ChildSpan(std::uint32_t slot);
bool MoveTimeline(std::uint32_t seqSlot, double to, const DriveContext& ctx);
bool RewindTimeline(std::uint32_t seqSlot, const DriveContext& ctx);
bool Drive(std::uint32_t slot, double newElapsed, const DriveContext& ctx);
void FinishRoot(std::uint32_t slot);
DriveContext RootContext(std::uint32_t slot, bool internalCallbacks);
void KillTree(std::uint32_t slot, bool quiet);
void KillCore(std::uint32_t slot, bool quiet);
void CompleteRoot(std::uint32_t slot, bool withCallbacks);
bool MatchesId(const Core& c, const TweenId& id);

// The live core a handle names, or null.
inline Core* CoreOf(const TweenHandle& h) {
    return Find(TweenFactory::Slot(h), TweenFactory::Generation(h));
}

template <class Fn>
int ForEachRootWithId(const TweenId& id, Fn fn) {
    Pool& p = P();
    int count = 0;
    ++p.callbackDepth;  // the root list must not be compacted or recycled under this loop
    const std::size_t n = p.roots.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t slot = p.roots[i].slot;
        Core* c = RootCore(p.roots[i]);
        if (!c || !MatchesId(*c, id)) continue;
        ++count;
        fn(slot);
    }
    --p.callbackDepth;
    FlushIfIdle();
    return count;
}

}  // namespace tween_internal
}  // namespace zeph::engine
