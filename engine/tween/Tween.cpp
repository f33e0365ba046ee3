/*
 * Carries out what tween handles ask for, and advances the running tweens once a frame. A handle
 * is a slot and a generation; each call looks its core up in the shared pool and does nothing, or
 * returns a neutral value, when the tween is gone. Factories fill a newly allocated core, settings
 * adjust it before or during its run, and Tweens::Update drives each root by the frame's delta.
 * Callbacks may kill or create tweens at nearly any point, so cores are looked up again after
 * driving, and the root list is trimmed only after the update loop.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/internal/TweenPool.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/time/Time.h"

namespace zeph::engine {

using namespace tween_internal;

// ---- [Handles]

namespace {

// Control calls are for tweens the caller owns; a nested tween is its sequence's.
Core* Controllable(Core* c, const char* what) {
    // A null core passes through silently, so calls on dead handles do nothing; only a nested
    // tween earns the warning.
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

// True only while a finished tween is still held in the pool; once it is killed the handle reads
// false here, as it does for IsActive.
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
    // Time spent in the delay does not count as played, so this stays 0 until the delay is over.
    const double played = std::max(0.0, c->elapsed - c->delay);
    // The zero-duration test also keeps the division below from dividing by zero.
    if (includeLoops || c->duration <= 0.0f) return static_cast<float>(played);
    // A finished tween sits exactly on a loop boundary, where the remainder below would read 0
    // instead of the full duration.
    if (!c->Infinite() && c->completedLoops >= c->loops) return c->duration;
    // With a duration of 2, a delay of 1 and 6 s elapsed, 5 s were played: two whole loops, and 1
    // s into the third.
    return static_cast<float>(played - std::floor(played / c->duration) * c->duration);
}

// The delay is not part of either figure.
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
    // Completing runs before the kill so that the end value is applied. The slot is then looked up
    // by generation again, because the core may no longer belong to this handle.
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
    // While the depth is raised, a Tweens::Update or Reset called from one of this tween's
    // callbacks sees that it is nested and does not run its normal path.
    ++P().callbackDepth;
    // The given time counts from the end of the delay: with a delay of 1, Goto(0.5) drives to 1.5.
    const bool alive = Drive(slot_, static_cast<double>(c->delay) + time, ctx);
    --P().callbackDepth;
    // A callback may have killed the tween during the drive, so the core is touched only when
    // Drive reports it alive.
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
    // Dead handles are passed over quietly; the warning is kept for live tweens whose timing can
    // no longer change. Sequences depend on this, since a child's span is added to the timeline
    // when it is placed.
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

// Not limited to unstarted tweens. Clearing the curve lets the latest call win, as a custom curve
// set earlier would otherwise remain in place.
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
    // The tween keeps whatever ease or curve it had, so a rejected curve changes nothing.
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
    // Zero loops counts as one, and any negative number means endless.
    if (loops == 0) loops = 1;
    c->loops = loops < 0 ? kInfiniteLoops : loops;
    c->loopType = type;
    // Checked after the type is stored, so the loop count still applies and only the type falls
    // back.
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

// Sequences have no value to offset and are skipped without a warning.
void SetRelative(const TweenHandle& h, bool on) {
    Core* c = TimingSettable(CoreOf(h), "SetRelative");
    if (!c || c->kind != Kind::Value) return;
    if (c->isFrom) {
        log::Warn("Tween: SetRelative after From ignored; use From(true)");
        return;
    }
    c->relative = on;
}

// Swaps the ends, so the tween runs from the given value to the present one. With a present value
// of 10 and an end of 3 it runs from 3 to 10; when relative, from 13 to 10.
void From(const TweenHandle& h, bool relative) {
    Core* c = TimingSettable(CoreOf(h), "From");
    if (!c || c->kind != Kind::Value) return;
    // A second call would swap the ends back again.
    if (c->isFrom) return;
    float current[4] = {};
    // Without a getter, the start value stored in the core stands in for the present one.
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
    // Both ends are now absolute, so a relative flag set earlier must not offset them again.
    c->relative = false;
    // The start value is shown at once, not when the delay ends or on the next update.
    if (c->set) c->set(c->start);
}

// Update reads this flag each frame, so a running tween can change clocks and continues from the
// time it has reached.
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
    // An empty watch leaves an existing link in place, whereas SetLink replaces it even with an
    // empty one.
    if (!watch.Empty()) c->link = std::move(watch);
}

void SetLink(const TweenHandle& h, LifeWatch watch) {
    if (Core* c = CoreOf(h)) c->link = std::move(watch);
}

// Each event holds one function; setting it again replaces the earlier one.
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
    // At most 4 components: From reads the present value into a buffer of four floats.
    c.size = size;
    c.duration = duration;
    for (int i = 0; i < size; ++i) c.end[i] = to[i];
    // With no start given, haveStart stays false, which tells this tween apart from one with a
    // fixed start.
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
    // For an "a" followed by a two-byte character the result is 0, 1, 3. Empty text gives just 0,
    // so the size less one is the character count in every case.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u || i == 0) starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

}  // namespace

Tween Tween::Text(std::string from, std::string to, float duration,
                  std::function<void(std::string_view)> setter) {
    // State shared by every step of one text tween: both strings, their character offsets, and the
    // buffer passed to the setter.
    struct Typing {
        std::string from, to, shown;
        std::vector<std::size_t> fromStarts, toStarts;
        // No real count equals this, so the first Show always reaches the setter.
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
            // Many frames fall within the same character; the setter is called only when the
            // visible text would change.
            if (count == lastCount && overwritten == lastOverwritten) return;
            lastCount = count;
            lastOverwritten = overwritten;
            shown.assign(to, 0, toStarts[count]);  // capacity reserved up front: no allocation per frame
            // Typing "xy" over "abcd" at half way shows one new character and has covered two old
            // ones, giving "xcd". At the end all four are covered and "xy" remains.
            if (overwritten < fromChars) shown.append(from, fromStarts[overwritten], std::string::npos);
            if (setter) setter(shown);
        }
        static std::size_t Covered(float p, std::size_t chars) {
            // Eases that leave 0..1 would otherwise index outside the offset tables.
            const float clamped = std::clamp(p, 0.0f, 1.0f);
            if (clamped >= 1.0f) return chars;
            return std::min(chars, static_cast<std::size_t>(clamped * static_cast<float>(chars)));
        }
    };
    // Held by shared pointer because std::function needs a copyable callable; copies of the setter
    // then share one state.
    auto typing = std::make_shared<Typing>();
    // The offsets and the reserve below read the strings, so they must come before the moves.
    typing->fromStarts = CharacterStarts(from);
    typing->toStarts = CharacterStarts(to);
    typing->shown.reserve(from.size() + to.size());
    typing->from = std::move(from);
    typing->to = std::move(to);
    typing->setter = std::move(setter);
    // The tween itself runs a plain number from 0 to 1, so eases, loops and delays act on the
    // typing progress.
    const float zero = 0.0f;
    const float one = 1.0f;
    return detail::MakeValueTween(1, &zero, &one, duration, nullptr,
                                  [typing = std::move(typing)](const float* in) { typing->Show(in[0]); });
}

// ---- [Tweens]

void Tweens::Update() {
    Pool& p = P();
    // A nested run would advance tweens twice in a frame and trim the root list under the outer
    // loop.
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
        // Entries are reached by index and the slot is copied out, because a callback that creates
        // a tween can grow the list and move its storage.
        const std::uint32_t slot = p.roots[i].slot;
        Core* root = RootCore(p.roots[i]);
        if (!root || !root->playing || root->completed) continue;
        Core& c = *root;
        // Tested before driving, so the setter is not called for an owner that is already gone.
        if (!c.LinkAlive()) {
            KillCore(slot, true);
            continue;
        }
        const double dt = c.unscaled ? unscaled : scaled;
        // At time scale 0 the scaled tweens stand still here, while those on unscaled time go on.
        if (dt <= 0.0) continue;
        if (Drive(slot, c.elapsed + dt, RootContext(slot, true))) FinishRoot(slot);
    }
    // Dead entries stay until now so that the indexes used by the loop do not shift.
    std::erase_if(p.roots, [](const RootEntry& e) { return RootCore(e) == nullptr; });
    // Lowered before the flush, which is meant to act only when no update or callback is running.
    p.updating = false;
    FlushIfIdle();
}

void Tweens::Reset() {
    Pool& p = P();
    // Inside a callback the list and slots are still in use by a caller further up, so tweens are
    // killed but nothing is cleared or reordered.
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

// Returns how many roots matched. Completing goes first, without callbacks, so the end values are
// applied before the kill.
int Tweens::Kill(const TweenId& idOrTarget, bool complete) {
    return ForEachRootWithId(idOrTarget, [&](std::uint32_t slot) {
        if (complete) CompleteRoot(slot, false);
        KillCore(slot, false);  // no-op when completing killed it: recycling waits for this loop
    });
}

int Tweens::KillAll(bool complete) {
    Pool& p = P();
    int count = 0;
    // Holds off recycling until the loop ends, so that the KillCore after CompleteRoot cannot hit
    // a new tween that took over the slot.
    ++p.callbackDepth;
    // The count is fixed at the start, so tweens added by callbacks meanwhile are left running.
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

// Paused and completed tweens count as well unless playingOnly is set.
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
    // The pool only grows; a count at or below the present size changes nothing.
    if (count <= static_cast<int>(p.cores.size())) return;
    const auto want = static_cast<std::size_t>(count);
    p.freeSlots.reserve(want);
    p.roots.reserve(want);
    p.pendingRecycle.reserve(want);
    // New slots go on the free list highest first, so they are handed out in slot order.
    const std::size_t first = p.cores.size();
    p.cores.resize(want);
    // Growing from 4 to 8 pushes 7, 6, 5, 4, which leaves 4 at the back of the list to be taken
    // first.
    for (std::size_t s = want; s-- > first;) p.freeSlots.push_back(static_cast<std::uint32_t>(s));
}

namespace {

// Tweens advance after the delayed calls; Shutdown kills them.
[[maybe_unused]] const bool kInLoop = PlayerLoop::Install(LoopPhase::Tweens, &Tweens::Update, &Tweens::Reset);

}  // namespace

}  // namespace zeph::engine
