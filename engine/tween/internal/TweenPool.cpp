#include "engine/tween/internal/TweenPool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace zeph::engine::tween_internal {

// ---- [Pool]

Pool& P() {
    static Pool pool;
    return pool;
}

Core* Find(std::uint32_t slot, std::uint32_t generation) {
    Pool& p = P();
    if (generation == 0 || slot >= p.cores.size()) return nullptr;
    Core& c = p.cores[slot];
    return c.state == State::Active && c.generation == generation ? &c : nullptr;
}

// The live tween a root entry stands for, if it is still live and still outside any sequence.
Core* RootCore(const RootEntry& e) {
    Core* c = Find(e.slot, e.generation);
    return c && c->parent == kNoSlot ? c : nullptr;
}

void Recycle(std::uint32_t slot) {
    Core& c = P().cores[slot];
    c.get = nullptr;
    c.set = nullptr;
    c.onStart = nullptr;
    c.onUpdate = nullptr;
    c.onStepComplete = nullptr;
    c.onComplete = nullptr;
    c.onKill = nullptr;
    c.curve.reset();
    c.id.Clear();
    c.link = {};
    c.target = nullptr;
    c.children.clear();
    c.state = State::Free;
    P().freeSlots.push_back(slot);
}

void FlushIfIdle() {
    Pool& p = P();
    if (p.updating || p.callbackDepth > 0) return;
    for (std::uint32_t slot : p.pendingRecycle) Recycle(slot);
    p.pendingRecycle.clear();
}

std::uint32_t Allocate(Kind kind) {
    Pool& p = P();
    std::uint32_t slot;
    if (!p.freeSlots.empty()) {
        slot = p.freeSlots.back();
        p.freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(p.cores.size());
        p.cores.emplace_back();
    }
    Core& c = p.cores[slot];
    const std::uint32_t generation = c.generation;
    std::vector<Child> children = std::move(c.children);  // keeps its capacity for the next sequence
    c = Core{};
    c.generation = generation;
    c.children = std::move(children);
    c.kind = kind;
    c.state = State::Active;
    ++p.live;
    // Tweens made and killed between updates leave stale entries behind; dropping them here keeps
    // the list bounded by the live count even when no update runs.
    if (!p.updating && p.callbackDepth == 0 && p.roots.size() >= 2 * static_cast<std::size_t>(p.live) + 64)
        std::erase_if(p.roots, [](const RootEntry& e) { return RootCore(e) == nullptr; });
    p.roots.push_back({slot, c.generation});
    return slot;
}

void BumpGeneration(Core& c) {
    if (++c.generation == 0) c.generation = 1;
}

// ---- [Driving]

bool RootAlive(const DriveContext& ctx) {
    const Core& root = P().cores[ctx.rootSlot];
    return root.state == State::Active && root.generation == ctx.rootGeneration;
}

// Runs `fn` unless the tween's target has died (the root then dies quietly). False when the root is
// no longer alive afterwards, so the caller stops touching it.
bool Fire(Core& c, std::function<void()>& fn, const DriveContext& ctx) {
    if (!c.LinkAlive()) {
        KillCore(ctx.rootSlot, true);
        return false;
    }
    if (!fn) return true;
    if (c.parent != kNoSlot && !ctx.internalCallbacks) return true;
    ++P().callbackDepth;
    fn();
    --P().callbackDepth;
    return RootAlive(ctx);
}

bool Drive(std::uint32_t slot, double newElapsed, const DriveContext& ctx);

void StartCore(Core& c) {
    c.started = true;
    if (c.kind != Kind::Value) return;
    if (!c.haveStart && c.get) c.get(c.start);
    if (c.relative && !c.isFrom)
        for (int i = 0; i < c.size; ++i) c.end[i] += c.start[i];
    float distance2 = 0.0f;
    for (int i = 0; i < c.size; ++i) {
        c.change[i] = c.end[i] - c.start[i];
        distance2 += c.change[i] * c.change[i];
    }
    if (c.speedBased) c.duration = c.duration > 0.0f ? std::sqrt(distance2) / c.duration : 0.0f;
}

// A zero-length loop repeated forever would never let a frame end.
void GuardEndlessZeroLoops(Core& c) {
    if (c.Infinite() && c.duration <= 0.0f) {
        log::Warn("Tween: infinite loops on a tween of zero length run once");
        c.loops = 1;
    }
}

void ApplyValue(Core& c, int loopIndex, double local) {
    float t = c.duration > 0.0f ? static_cast<float>(local / c.duration) : 1.0f;
    if (c.loopType == LoopType::Yoyo && (loopIndex % 2) == 1) t = 1.0f - t;
    const float eased = c.curve ? c.curve->EvaluateNormalised(t) : EaseValue(c.ease, t, c.overshoot);
    const float offset = c.loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
    float value[4];
    for (int i = 0; i < c.size; ++i) value[i] = c.start[i] + c.change[i] * (offset + eased);
    if (c.set) c.set(value);
}

// Sequence time for a point of one loop, after the loop direction and the sequence's ease.
double TimelineAt(const Core& c, int loopIndex, double local) {
    if (c.duration <= 0.0f) return 0.0;
    double t = local / c.duration;
    if (c.loopType == LoopType::Yoyo && (loopIndex % 2) == 1) t = 1.0 - t;
    const float eased = c.curve ? c.curve->EvaluateNormalised(static_cast<float>(t))
                                : EaseValue(c.ease, static_cast<float>(t), c.overshoot);
    return std::clamp(static_cast<double>(eased), 0.0, 1.0) * c.duration;
}

double ChildSpan(std::uint32_t slot) {
    return P().cores[slot].Span();
}

// Moves a sequence's playhead to `to`, driving the nested tweens it passes or covers and firing the
// callbacks it crosses: forward in order of start, backward in reverse. A callback fires when the
// playhead crosses its time: (from, to] forward, [to, from) backward, so each fires once per pass.
bool MoveTimeline(std::uint32_t seqSlot, double to, const DriveContext& ctx) {
    Core& seq = P().cores[seqSlot];
    const double from = seq.playhead;
    if (to == from) return true;
    seq.playhead = to;
    const bool forward = to > from;
    const std::size_t n = seq.children.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Child child = seq.children[forward ? k : n - 1 - k];
        Core& c = P().cores[child.slot];
        const bool crossed =
            forward ? (from < child.start && child.start <= to) : (to <= child.start && child.start < from);
        if (c.kind == Kind::Callback) {
            if (crossed && !Fire(c, c.onComplete, ctx)) return false;
            continue;
        }
        if (forward && crossed) c.touched = true;
        if (!c.touched) continue;
        const double childElapsed = std::clamp(to - child.start, 0.0, ChildSpan(child.slot));
        if (childElapsed == c.elapsed && c.started) continue;
        if (!Drive(child.slot, childElapsed, ctx)) return false;
    }
    return true;
}

// Back to the start of the timeline for the next restart loop, silently: a rewind is not playing.
bool RewindTimeline(std::uint32_t seqSlot, const DriveContext& ctx) {
    DriveContext silent = ctx;
    silent.internalCallbacks = false;
    Core& seq = P().cores[seqSlot];
    for (std::size_t k = seq.children.size(); k-- > 0;) {
        const Child child = seq.children[k];
        Core& c = P().cores[child.slot];
        if (c.kind == Kind::Callback || !c.touched || c.elapsed == 0.0) continue;
        if (!Drive(child.slot, 0.0, silent)) return false;
    }
    P().cores[seqSlot].playhead = -1.0;
    return true;
}

// Moves one tween or sequence to `newElapsed` seconds since it began (delay included) and fires what
// that passes. False when the root died on the way.
bool Drive(std::uint32_t slot, double newElapsed, const DriveContext& ctx) {
    Core& c = P().cores[slot];
    if (!c.LinkAlive()) {
        KillCore(ctx.rootSlot, true);
        return false;
    }
    newElapsed = std::clamp(newElapsed, 0.0, c.Span());
    c.elapsed = newElapsed;
    if (!c.started) {
        if (newElapsed < c.delay) return true;
        StartCore(c);
        GuardEndlessZeroLoops(c);
        if (!Fire(c, c.onStart, ctx)) return false;
    }

    const double played = std::max(0.0, newElapsed - c.delay);
    int loopsDone;
    int loopIndex;
    double local;
    bool finished = false;
    if (c.duration <= 0.0f) {
        loopsDone = c.loops;  // never infinite here: guarded at start
        loopIndex = c.loops - 1;
        local = 0.0;
        finished = true;
    } else if (!c.Infinite() && played >= static_cast<double>(c.duration) * c.loops) {
        loopsDone = c.loops;
        loopIndex = c.loops - 1;
        local = c.duration;
        finished = true;
    } else {
        const double index = std::floor(played / c.duration);
        loopIndex = index >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() - 1
                                                             : static_cast<int>(index);
        local = played - index * c.duration;
        loopsDone = loopIndex;
    }
    const int stepsDone = std::max(0, loopsDone - c.completedLoops);

    if (c.kind == Kind::Value) {
        c.completedLoops = loopsDone;
        ApplyValue(c, loopIndex, local);
    } else {
        // Each loop end crossed this frame is played out, so the callbacks of every pass fire in order.
        for (int k = c.completedLoops; k < loopsDone; ++k) {
            if (!MoveTimeline(slot, TimelineAt(c, k, c.duration), ctx)) return false;
            const bool more = c.Infinite() || k + 1 < c.loops;
            if (more && c.loopType != LoopType::Yoyo && !RewindTimeline(slot, ctx)) return false;
        }
        c.completedLoops = loopsDone;
        if (!finished && !MoveTimeline(slot, TimelineAt(c, loopIndex, local), ctx)) return false;
    }

    if (!Fire(c, c.onUpdate, ctx)) return false;
    for (int k = 0; k < stepsDone; ++k)
        if (!Fire(c, c.onStepComplete, ctx)) return false;
    if (finished && !c.completed) {
        c.completed = true;
        if (!Fire(c, c.onComplete, ctx)) return false;
    } else if (!finished) {
        c.completed = false;
    }
    return true;
}

// A root tween that reached its end dies, or waits at its end when auto-kill is off.
void FinishRoot(std::uint32_t slot) {
    Core& c = P().cores[slot];
    if (c.state != State::Active || !c.completed) return;
    if (c.autoKill)
        KillCore(slot, false);
    else
        c.playing = false;
}

DriveContext RootContext(std::uint32_t slot, bool internalCallbacks) {
    return {slot, P().cores[slot].generation, internalCallbacks};
}

// ---- [Killing]

// The generation moves on at once, so every handle reads dead even while OnKill runs; the slot is
// recycled only once no callback is on the stack.
void KillTree(std::uint32_t slot, bool quiet) {
    Pool& p = P();
    Core& c = p.cores[slot];
    if (c.state != State::Active) return;
    c.state = State::Killed;
    BumpGeneration(c);
    --p.live;
    p.pendingRecycle.push_back(slot);
    if (!quiet && c.onKill && c.LinkAlive()) c.onKill();
    for (std::size_t k = 0; k < c.children.size(); ++k) KillTree(c.children[k].slot, quiet);
}

void KillCore(std::uint32_t slot, bool quiet) {
    // Nothing is recycled until the whole tree is down: a sequence's children list is walked here.
    ++P().callbackDepth;
    KillTree(slot, quiet);
    --P().callbackDepth;
    FlushIfIdle();
}

void CompleteRoot(std::uint32_t slot, bool withCallbacks) {
    if (P().cores[slot].Infinite()) return;
    DriveContext ctx = RootContext(slot, withCallbacks);
    ++P().callbackDepth;
    const bool alive = Drive(slot, P().cores[slot].Span(), ctx);
    --P().callbackDepth;
    if (alive) FinishRoot(slot);
    FlushIfIdle();
}

bool MatchesId(const Core& c, const TweenId& id) {
    return c.id.Matches(id) || id.MatchesObject(c.target);
}

}  // namespace zeph::engine::tween_internal
