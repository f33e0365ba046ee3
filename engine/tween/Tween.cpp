#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/time/Time.h"

// Sections: [Pool]  [Driving]  [Killing]  [Handles]  [Settings]  [Factories]  [Sequence]  [Tweens]

namespace zeph::engine {

// Handles keep their slot and generation to themselves; the pool reaches them through here.
struct TweenFactory {
    static TweenHandle Make(std::uint32_t slot, std::uint32_t generation) { return {slot, generation}; }
    static std::uint32_t Slot(const TweenHandle& h) { return h.slot_; }
    static std::uint32_t Generation(const TweenHandle& h) { return h.generation_; }
};

namespace {

// ---- [Pool]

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

// What one drive of a root tween may do: which root to check after each callback, and whether the
// callbacks of nested tweens and of sequence timelines fire.
struct DriveContext {
    std::uint32_t rootSlot;
    std::uint32_t rootGeneration;
    bool internalCallbacks;
};

void KillCore(std::uint32_t slot, bool quiet);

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

}  // namespace

// ---- [Handles]

namespace {

Core* CoreOf(const TweenHandle& h) {
    return Find(TweenFactory::Slot(h), TweenFactory::Generation(h));
}

// Control calls are for tweens the caller owns; a nested tween is its sequence's.
Core* Controllable(Core* c, const char* what) {
    if (c && c->parent != kNoSlot) {
        log::Warn("Tween: {} ignored on a tween inside a sequence", what);
        return nullptr;
    }
    return c;
}

}  // namespace

bool TweenHandle::IsActive() const {
    return CoreOf(*this) != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const Core* c = CoreOf(*this);
    return c && c->playing && !c->completed;
}

bool TweenHandle::IsComplete() const {
    const Core* c = CoreOf(*this);
    return c && c->completed;
}

bool TweenHandle::IsNested() const {
    const Core* c = CoreOf(*this);
    return c && c->parent != kNoSlot;
}

float TweenHandle::Elapsed(bool includeLoops) const {
    const Core* c = CoreOf(*this);
    if (!c) return 0.0f;
    const double played = std::max(0.0, c->elapsed - c->delay);
    if (includeLoops || c->duration <= 0.0f) return static_cast<float>(played);
    if (!c->Infinite() && c->completedLoops >= c->loops) return c->duration;
    return static_cast<float>(played - std::floor(played / c->duration) * c->duration);
}

float TweenHandle::Duration(bool includeLoops) const {
    const Core* c = CoreOf(*this);
    if (!c) return 0.0f;
    if (!includeLoops) return c->duration;
    return c->Infinite() ? std::numeric_limits<float>::infinity()
                         : c->duration * static_cast<float>(c->loops);
}

int TweenHandle::CompletedLoops() const {
    const Core* c = CoreOf(*this);
    return c ? c->completedLoops : 0;
}

void TweenHandle::Pause() const {
    if (Core* c = Controllable(CoreOf(*this), "Pause")) c->playing = false;
}

void TweenHandle::Play() const {
    if (Core* c = Controllable(CoreOf(*this), "Play")) c->playing = true;
}

void TweenHandle::Complete(bool withCallbacks) const {
    if (Controllable(CoreOf(*this), "Complete")) CompleteRoot(slot_, withCallbacks);
}

void TweenHandle::Kill(bool complete) const {
    if (!Controllable(CoreOf(*this), "Kill")) return;
    if (complete) CompleteRoot(slot_, false);
    if (Find(slot_, generation_)) KillCore(slot_, false);  // completing may have killed it already
}

void TweenHandle::Goto(float time, bool andPlay) const {
    Core* c = Controllable(CoreOf(*this), "Goto");
    if (!c) return;
    if (!std::isfinite(time) || time < 0.0f) {
        log::Warn("Tween: Goto to {} taken as 0", time);
        time = 0.0f;
    }
    // Goto skips what is left of the delay.
    DriveContext ctx = RootContext(slot_, false);
    ++P().callbackDepth;
    const bool alive = Drive(slot_, static_cast<double>(c->delay) + time, ctx);
    --P().callbackDepth;
    if (alive) {
        P().cores[slot_].playing = andPlay;
        FinishRoot(slot_);
    }
    FlushIfIdle();
}

// ---- [Settings]

namespace detail {
namespace {

// Timing settings are frozen once the tween runs or a sequence has laid it out.
Core* TimingSettable(Core* c, const char* what) {
    if (!c) return nullptr;
    if (c->started || c->parent != kNoSlot) {
        log::Warn("Tween: {} ignored on a tween that {}", what,
                  c->started ? "has started" : "is in a sequence");
        return nullptr;
    }
    return c;
}

}  // namespace
}  // namespace detail

namespace detail {

void SetEase(const TweenHandle& h, Ease ease, float overshoot) {
    if (Core* c = CoreOf(h)) {
        c->ease = ease;
        c->overshoot = std::isfinite(overshoot) ? overshoot : kDefaultOvershoot;
        c->curve.reset();
    }
}

void SetEaseCurve(const TweenHandle& h, std::shared_ptr<const AnimationCurve> curve) {
    Core* c = CoreOf(h);
    if (!c) return;
    if (!curve || curve->Keys().empty()) {
        log::Warn("Tween: an empty ease curve is ignored");
        return;
    }
    c->curve = std::move(curve);
}

void SetDelay(const TweenHandle& h, float seconds) {
    Core* c = TimingSettable(CoreOf(h), "SetDelay");
    if (!c) return;
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        log::Warn("Tween: delay {} taken as 0", seconds);
        seconds = 0.0f;
    }
    c->delay = seconds;
}

void SetLoops(const TweenHandle& h, int loops, LoopType type) {
    Core* c = TimingSettable(CoreOf(h), "SetLoops");
    if (!c) return;
    if (loops == 0) loops = 1;
    c->loops = loops < 0 ? kInfiniteLoops : loops;
    c->loopType = type;
    if (c->kind == Kind::Sequence && type == LoopType::Incremental) {
        log::Warn("Sequence: incremental loops run as restart loops");
        c->loopType = LoopType::Restart;
    }
}

void SetSpeedBased(const TweenHandle& h, bool on) {
    Core* c = TimingSettable(CoreOf(h), "SetSpeedBased");
    if (!c) return;
    if (c->kind != Kind::Value) {
        log::Warn("Sequence: SetSpeedBased ignored");
        return;
    }
    c->speedBased = on;
}

void SetRelative(const TweenHandle& h, bool on) {
    Core* c = TimingSettable(CoreOf(h), "SetRelative");
    if (!c || c->kind != Kind::Value) return;
    if (c->isFrom) {
        log::Warn("Tween: SetRelative after From ignored; use From(true)");
        return;
    }
    c->relative = on;
}

void From(const TweenHandle& h, bool relative) {
    Core* c = TimingSettable(CoreOf(h), "From");
    if (!c || c->kind != Kind::Value) return;
    if (c->isFrom) return;
    float current[4] = {};
    if (c->get)
        c->get(current);
    else
        std::copy(c->start, c->start + 4, current);
    for (int i = 0; i < c->size; ++i) {
        c->start[i] = relative ? current[i] + c->end[i] : c->end[i];
        c->end[i] = current[i];
    }
    c->isFrom = true;
    c->haveStart = true;
    c->relative = false;
    if (c->set) c->set(c->start);
}

void SetUpdate(const TweenHandle& h, bool independentOfTimeScale) {
    if (Core* c = CoreOf(h)) c->unscaled = independentOfTimeScale;
}

void SetAutoKill(const TweenHandle& h, bool on) {
    if (Core* c = CoreOf(h)) c->autoKill = on;
}

void SetId(const TweenHandle& h, TweenId id) {
    if (Core* c = CoreOf(h)) c->id = std::move(id);
}

void SetTarget(const TweenHandle& h, const void* target, LifeWatch watch) {
    Core* c = CoreOf(h);
    if (!c) return;
    c->target = target;
    if (!watch.Empty()) c->link = std::move(watch);
}

void SetLink(const TweenHandle& h, LifeWatch watch) {
    if (Core* c = CoreOf(h)) c->link = std::move(watch);
}

void SetCallback(const TweenHandle& h, Callback which, std::function<void()> fn) {
    Core* c = CoreOf(h);
    if (!c) return;
    switch (which) {
        case Callback::Start:
            c->onStart = std::move(fn);
            break;
        case Callback::Update:
            c->onUpdate = std::move(fn);
            break;
        case Callback::StepComplete:
            c->onStepComplete = std::move(fn);
            break;
        case Callback::Complete:
            c->onComplete = std::move(fn);
            break;
        case Callback::Kill:
            c->onKill = std::move(fn);
            break;
    }
}

// ---- [Factories]

TweenHandle MakeValueTween(int size, const float* from, const float* to, float duration, ValueGetter getter,
                           ValueSetter setter) {
    if (!std::isfinite(duration) || duration < 0.0f) {
        log::Warn("Tween: duration {} taken as 0", duration);
        duration = 0.0f;
    }
    const std::uint32_t slot = Allocate(Kind::Value);
    Core& c = P().cores[slot];
    c.size = size;
    c.duration = duration;
    for (int i = 0; i < size; ++i) c.end[i] = to[i];
    if (from) {
        for (int i = 0; i < size; ++i) c.start[i] = from[i];
        c.haveStart = true;
    }
    c.get = std::move(getter);
    c.set = std::move(setter);
    return TweenFactory::Make(slot, c.generation);
}

}  // namespace detail

namespace {

// Byte offsets where each UTF-8 character starts, plus the end; continuation bytes (10xxxxxx) belong to
// the character before them, so malformed text is cut only at byte boundaries it already has.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u || i == 0) starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

}  // namespace

Tween Tween::Text(std::string from, std::string to, float duration,
                  std::function<void(std::string_view)> setter) {
    struct Typing {
        std::string from, to, shown;
        std::vector<std::size_t> fromStarts, toStarts;
        std::size_t lastCount = std::numeric_limits<std::size_t>::max();
        std::size_t lastOverwritten = 0;
        std::function<void(std::string_view)> setter;

        void Show(float p) {
            const std::size_t toChars = toStarts.size() - 1;
            const std::size_t fromChars = fromStarts.size() - 1;
            const std::size_t count = Covered(p, toChars);
            // The old text is typed over at the pace of the longer of the two, so none of it is left
            // at the end.
            const std::size_t overwritten = Covered(p, std::max(toChars, fromChars));
            if (count == lastCount && overwritten == lastOverwritten) return;
            lastCount = count;
            lastOverwritten = overwritten;
            shown.assign(to, 0, toStarts[count]);  // capacity reserved up front: no allocation per frame
            if (overwritten < fromChars) shown.append(from, fromStarts[overwritten], std::string::npos);
            if (setter) setter(shown);
        }
        static std::size_t Covered(float p, std::size_t chars) {
            const float clamped = std::clamp(p, 0.0f, 1.0f);
            if (clamped >= 1.0f) return chars;
            return std::min(chars, static_cast<std::size_t>(clamped * static_cast<float>(chars)));
        }
    };
    auto typing = std::make_shared<Typing>();
    typing->fromStarts = CharacterStarts(from);
    typing->toStarts = CharacterStarts(to);
    typing->shown.reserve(from.size() + to.size());
    typing->from = std::move(from);
    typing->to = std::move(to);
    typing->setter = std::move(setter);
    const float zero = 0.0f;
    const float one = 1.0f;
    return detail::MakeValueTween(1, &zero, &one, duration, nullptr,
                                  [typing = std::move(typing)](const float* in) { typing->Show(in[0]); });
}

// ---- [Sequence]

namespace {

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
    if (slot == seqSlot || c->parent != kNoSlot || c->started) {
        log::Warn(
            "Sequence: {} ignored: the tween {}", what,
            slot == seqSlot ? "is the sequence itself" : (c->started ? "has started" : "is already nested"));
        return nullptr;
    }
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
    return Sequence(TweenFactory::Make(slot, c.generation));
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    Core* s = Buildable(slot_, generation_, "Append");
    if (s && Adopt(slot_, tween, "Append")) {
        s->lastPlaced = s->duration;
        Place(*s, TweenFactory::Slot(tween), s->duration);
    }
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    Core* s = Buildable(slot_, generation_, "Prepend");
    if (s && Adopt(slot_, tween, "Prepend")) {
        ShiftAll(*s, ChildSpan(TweenFactory::Slot(tween)));
        s->lastPlaced = 0.0;
        Place(*s, TweenFactory::Slot(tween), 0.0);
    }
    return *this;
}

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
    if (!Buildable(slot_, generation_, "InsertCallback")) return *this;
    atTime = CheckedTime(atTime, "InsertCallback");
    const std::uint32_t slot = Allocate(Kind::Callback);
    Core& c = P().cores[slot];
    c.onComplete = std::move(fn);
    c.parent = slot_;
    c.started = true;
    Place(P().cores[slot_], slot, atTime);
    return *this;
}

// ---- [Tweens]

void Tweens::Update() {
    Pool& p = P();
    if (p.updating || p.callbackDepth > 0) {
        log::Warn("Tweens::Update called from inside a tween update or callback; ignored");
        return;
    }
    p.updating = true;
    const double scaled = Time::DeltaTime();
    const double unscaled = Time::UnscaledDeltaTime();
    // Tweens made by callbacks during this loop join the list but wait for the next frame.
    const std::size_t n = p.roots.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t slot = p.roots[i].slot;
        Core* root = RootCore(p.roots[i]);
        if (!root || !root->playing || root->completed) continue;
        Core& c = *root;
        if (!c.LinkAlive()) {
            KillCore(slot, true);
            continue;
        }
        const double dt = c.unscaled ? unscaled : scaled;
        if (dt <= 0.0) continue;
        if (Drive(slot, c.elapsed + dt, RootContext(slot, true))) FinishRoot(slot);
    }
    std::erase_if(p.roots, [](const RootEntry& e) { return RootCore(e) == nullptr; });
    p.updating = false;
    FlushIfIdle();
}

void Tweens::Reset() {
    Pool& p = P();
    if (p.updating || p.callbackDepth > 0) {
        log::Warn("Tweens::Reset called from inside a tween callback; killing every tween instead");
        for (std::size_t i = 0, n = p.roots.size(); i < n; ++i)
            if (RootCore(p.roots[i])) KillCore(p.roots[i].slot, true);
        return;
    }
    for (std::size_t i = 0, n = p.roots.size(); i < n; ++i)
        if (RootCore(p.roots[i])) KillCore(p.roots[i].slot, true);
    FlushIfIdle();
    p.roots.clear();
    // Slots are kept with their generations, so handles from before the reset stay dead; handing them
    // out lowest first again makes runs after a reset alike.
    std::sort(p.freeSlots.begin(), p.freeSlots.end(), std::greater<>());
}

int Tweens::Kill(const TweenId& idOrTarget, bool complete) {
    return ForEachRootWithId(idOrTarget, [&](std::uint32_t slot) {
        if (complete) CompleteRoot(slot, false);
        KillCore(slot, false);  // no-op when completing killed it: recycling waits for this loop
    });
}

int Tweens::KillAll(bool complete) {
    Pool& p = P();
    int count = 0;
    ++p.callbackDepth;
    for (std::size_t i = 0, n = p.roots.size(); i < n; ++i) {
        const std::uint32_t slot = p.roots[i].slot;
        if (!RootCore(p.roots[i])) continue;
        ++count;
        if (complete) CompleteRoot(slot, false);
        KillCore(slot, false);
    }
    --p.callbackDepth;
    FlushIfIdle();
    return count;
}

int Tweens::Complete(const TweenId& idOrTarget, bool withCallbacks) {
    return ForEachRootWithId(idOrTarget, [&](std::uint32_t slot) { CompleteRoot(slot, withCallbacks); });
}

int Tweens::Pause(const TweenId& idOrTarget) {
    return ForEachRootWithId(idOrTarget, [](std::uint32_t slot) { P().cores[slot].playing = false; });
}

int Tweens::Play(const TweenId& idOrTarget) {
    return ForEachRootWithId(idOrTarget, [](std::uint32_t slot) { P().cores[slot].playing = true; });
}

bool Tweens::IsTweening(const TweenId& idOrTarget, bool playingOnly) {
    const Pool& p = P();
    for (const RootEntry& e : p.roots) {
        const Core* c = RootCore(e);
        if (!c || !MatchesId(*c, idOrTarget)) continue;
        if (!playingOnly || (c->playing && !c->completed)) return true;
    }
    return false;
}

int Tweens::ActiveCount() {
    return P().live;
}

void Tweens::Reserve(int count) {
    Pool& p = P();
    if (count <= static_cast<int>(p.cores.size())) return;
    const auto want = static_cast<std::size_t>(count);
    p.freeSlots.reserve(want);
    p.roots.reserve(want);
    p.pendingRecycle.reserve(want);
    // New slots go on the free list highest first, so they are handed out in slot order.
    const std::size_t first = p.cores.size();
    p.cores.resize(want);
    for (std::size_t s = want; s-- > first;) p.freeSlots.push_back(static_cast<std::uint32_t>(s));
}

namespace {

// Tweens advance after the delayed calls; Shutdown kills them.
[[maybe_unused]] const bool kInLoop = PlayerLoop::Install(LoopPhase::Tweens, &Tweens::Update, &Tweens::Reset);

}  // namespace

}  // namespace zeph::engine
