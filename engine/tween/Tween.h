#pragma once
// Tweens: values driven from a start to an end over time, through a getter and a setter, and sequences
// that lay tweens, intervals and callbacks out on one timeline. Game code makes them with Tween::To,
// Tween::Number, Tween::Text and Sequence::Create, chains settings, and reaches them later through
// handles or by id; Tweens::Update advances them once a frame.
//
// Sections: [Types]  [Handles]  [Tween]  [Sequence]  [Tweens]
//
// Behaviour in short:
// - A new tween plays from the next Tweens::Update. Its start value is read when it starts, after its
//   delay, so a tween made now and delayed moves from wherever the property is then. The default ease
//   is OutQuad (kDefaultEase); sequences run their timeline linearly unless given an ease.
// - Callbacks, per frame, in this order: OnStart (once, when the delay is over), OnUpdate (after the
//   value is set), OnStepComplete (once per loop finished this frame), OnComplete, OnKill (whenever the
//   tween dies, whether killed or finished).
// - A finished tween is killed and its slot reused unless SetAutoKill(false); a handle stays safe after
//   that: it reads as not active and every call on it is a no-op.
// - A tween linked to a LifeWatch (SetTarget / SetLink) dies quietly once the watch reads dead: no
//   setter call and no callback after that, not even OnKill. In a sequence, a nested tween whose watch
//   dies takes the whole sequence down the same way, since the sequence's callbacks usually reach into
//   the same object.
// - Tweens put in a sequence belong to it: control calls on them (Pause, Kill, Goto...) and timing
//   settings are ignored with a warning; the sequence drives them, their callbacks included.
// - Killing or completing any tween, or all of them, from inside any callback is safe; storage is
//   recycled only after the callbacks on the stack have returned.
// - Steady-state updates allocate nothing: tween objects come from a pool and are recycled on kill.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenValues.h"

namespace zeph::engine {

// ---- [Types]

enum class LoopType {
    Restart,      // every loop runs start → end
    Yoyo,         // odd loops run back end → start
    Incremental,  // every loop continues from where the last ended (tweens only; sequences restart)
};

inline constexpr int kInfiniteLoops = -1;

// ---- [Handles]

// A checked reference to a pooled tween or sequence: a slot and the slot's generation when it was made.
// The empty handle, and any handle whose tween died, read as not active.
class TweenHandle {
  public:
    TweenHandle() = default;
    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsPlaying() const;   // active, not paused, not yet complete
    [[nodiscard]] bool IsComplete() const;  // reached its end (kept alive by SetAutoKill(false))
    [[nodiscard]] bool IsNested() const;    // owned by a sequence
    // Seconds played since the delay ended; with `includeLoops` false, within the current loop.
    [[nodiscard]] float Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (infinity for infinite loops). A speed-based tween knows it once started.
    [[nodiscard]] float Duration(bool includeLoops = true) const;
    [[nodiscard]] int CompletedLoops() const;

    void Pause() const;
    void Play() const;
    // Jumps to the end and fires OnComplete (then dies unless auto-kill is off). No effect on infinite
    // loops. A sequence's internal callbacks and its nested tweens' callbacks are skipped unless
    // `withCallbacks`.
    void Complete(bool withCallbacks = false) const;
    // Kills at once (OnKill fires); with `complete`, completes first as Complete() does.
    void Kill(bool complete = false) const;
    // Moves to `time` seconds past the delay (loops included), setting the value and firing the
    // tween's own callbacks but not a sequence's internal ones; plays on from there when `andPlay`.
    void Goto(float time, bool andPlay = false) const;

  protected:
    TweenHandle(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0 is never a live generation

    friend class Sequence;
    friend struct TweenFactory;
};

namespace detail {
void SetEase(const TweenHandle& h, Ease ease, float overshoot);
void SetEaseCurve(const TweenHandle& h, std::shared_ptr<const AnimationCurve> curve);
void SetDelay(const TweenHandle& h, float seconds);
void SetLoops(const TweenHandle& h, int loops, LoopType type);
void SetSpeedBased(const TweenHandle& h, bool on);
void SetRelative(const TweenHandle& h, bool on);
void From(const TweenHandle& h, bool relative);
void SetUpdate(const TweenHandle& h, bool independentOfTimeScale);
void SetAutoKill(const TweenHandle& h, bool on);
void SetId(const TweenHandle& h, TweenId id);
void SetTarget(const TweenHandle& h, const void* target, LifeWatch watch);
void SetLink(const TweenHandle& h, LifeWatch watch);
enum class Callback { Start, Update, StepComplete, Complete, Kill };
void SetCallback(const TweenHandle& h, Callback which, std::function<void()> fn);
}  // namespace detail

// The chainable settings shared by tweens and sequences. Settings that shape timing (delay, loops,
// speed, relative, from) must come before the tween starts; later ones are ignored with a warning.
template <class Self>
class BasicTween : public TweenHandle {
  public:
    BasicTween() = default;
    explicit BasicTween(const TweenHandle& h) : TweenHandle(h) {}

    // Back's overshoot; other eases ignore it.
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        detail::SetEase(*this, ease, overshoot);
        return Me();
    }
    // The curve's own time span is mapped onto each loop.
    Self& SetEase(AnimationCurve curve) {
        detail::SetEaseCurve(*this, std::make_shared<const AnimationCurve>(std::move(curve)));
        return Me();
    }
    Self& SetEase(std::shared_ptr<const AnimationCurve> curve) {
        detail::SetEaseCurve(*this, std::move(curve));
        return Me();
    }
    Self& SetDelay(float seconds) {
        detail::SetDelay(*this, seconds);
        return Me();
    }
    // `loops` counts runs (1 = once); kInfiniteLoops (any negative) runs forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        detail::SetLoops(*this, loops, type);
        return Me();
    }
    // The duration given at creation becomes a speed in units per second; the real duration is the
    // distance from start to end over that speed, worked out when the tween starts.
    Self& SetSpeedBased(bool on = true) {
        detail::SetSpeedBased(*this, on);
        return Me();
    }
    // The end value is an offset from the start value read when the tween starts.
    Self& SetRelative(bool on = true) {
        detail::SetRelative(*this, on);
        return Me();
    }
    // Turns the tween round: the property jumps at once to the given end value (or to current + end
    // when `relative`) and tweens back to the value it had.
    Self& From(bool relative = false) {
        detail::From(*this, relative);
        return Me();
    }
    // True: driven by unscaled time, so time scale 0 does not stop it.
    Self& SetUpdate(bool independentOfTimeScale) {
        detail::SetUpdate(*this, independentOfTimeScale);
        return Me();
    }
    Self& SetAutoKill(bool on) {
        detail::SetAutoKill(*this, on);
        return Me();
    }
    Self& SetId(TweenId id) {
        detail::SetId(*this, std::move(id));
        return Me();
    }
    // The object the tween works on: Tweens::Kill and friends find the tween by it as by its id. With a
    // watch, the tween dies quietly when the object does.
    Self& SetTarget(const void* target, LifeWatch watch = {}) {
        detail::SetTarget(*this, target, std::move(watch));
        return Me();
    }
    Self& SetLink(LifeWatch watch) {
        detail::SetLink(*this, std::move(watch));
        return Me();
    }
    Self& OnStart(std::function<void()> fn) { return On(detail::Callback::Start, std::move(fn)); }
    Self& OnUpdate(std::function<void()> fn) { return On(detail::Callback::Update, std::move(fn)); }
    Self& OnStepComplete(std::function<void()> fn) {
        return On(detail::Callback::StepComplete, std::move(fn));
    }
    Self& OnComplete(std::function<void()> fn) { return On(detail::Callback::Complete, std::move(fn)); }
    Self& OnKill(std::function<void()> fn) { return On(detail::Callback::Kill, std::move(fn)); }

  private:
    Self& Me() { return static_cast<Self&>(*this); }
    Self& On(detail::Callback which, std::function<void()> fn) {
        detail::SetCallback(*this, which, std::move(fn));
        return Me();
    }
};

// ---- [Tween]

namespace detail {
using ValueGetter = std::function<void(float*)>;
using ValueSetter = std::function<void(const float*)>;
// `from` is null when the start is read through `getter` when the tween starts.
TweenHandle MakeValueTween(int size, const float* from, const float* to, float duration, ValueGetter getter,
                           ValueSetter setter);
}  // namespace detail

class Tween : public BasicTween<Tween> {
  public:
    Tween() = default;
    Tween(const TweenHandle& h) : BasicTween<Tween>(h) {}  // NOLINT: any handle may be held as a Tween

    // Tweens what `getter` reads to `end`; `setter` receives each new value. Any type with TweenTraits.
    template <Tweenable T, class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, const T& end, float duration) {
        using Traits = TweenTraits<T>;
        float to[4] = {};
        Traits::Write(end, to);
        return detail::MakeValueTween(
            Traits::kSize, nullptr, to, duration,
            [g = std::move(getter)](float* out) { Traits::Write(static_cast<T>(g()), out); },
            [s = std::move(setter)](const float* in) { s(Traits::Read(in)); });
    }

    // A number from `from` to `to`, for counters and anything without a property to read.
    template <class Setter>
    static Tween Number(float from, float to, float duration, Setter setter) {
        return detail::MakeValueTween(1, &from, &to, duration, nullptr,
                                      [s = std::move(setter)](const float* in) { s(in[0]); });
    }

    // Types `to` over `from`: after a fraction p of the time the text is the first p of `to`'s
    // characters followed by what is left of `from` once its first p is typed over; at the end it is
    // exactly `to`. Characters are UTF-8 code points, never split.
    // `setter` gets a view valid only during the call, and only when the text changes.
    static Tween Text(std::string from, std::string to, float duration,
                      std::function<void(std::string_view)> setter);
};

// ---- [Sequence]

// A timeline of tweens, intervals and callbacks that plays, loops, pauses and dies as one. Build it
// before it starts; once it starts (next update) it is locked and further building is ignored with a
// warning. Join starts with the tween most recently appended, prepended, inserted or joined.
class Sequence : public BasicTween<Sequence> {
  public:
    Sequence() = default;
    static Sequence Create();

    Sequence& Append(const TweenHandle& tween);
    Sequence& Prepend(const TweenHandle& tween);
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atTime, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);

  private:
    explicit Sequence(const TweenHandle& h) : BasicTween<Sequence>(h) {}
};

// ---- [Tweens]

// The tween engine as a whole: the frame update and the calls by id. An id here matches a tween's id
// or its target, whichever it was given; only tweens outside sequences are looked at.
struct Tweens {
    // Once a frame, after the delayed calls: advances every playing tween by Time::DeltaTime(), or by
    // Time::UnscaledDeltaTime() for those set to ignore the time scale.
    static void Update();
    // Kills every tween quietly (no callbacks) and frees every slot (tests). Handles made before stay
    // dead. Inside a callback it only kills.
    static void Reset();

    // Each returns how many tweens it reached.
    static int Kill(const TweenId& idOrTarget, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const TweenId& idOrTarget, bool withCallbacks = false);
    static int Pause(const TweenId& idOrTarget);
    static int Play(const TweenId& idOrTarget);
    // Whether some live tween has this id or target; with `playingOnly`, one that is also playing.
    [[nodiscard]] static bool IsTweening(const TweenId& idOrTarget, bool playingOnly = false);
    // Live tweens, nested ones included.
    [[nodiscard]] static int ActiveCount();
    // Grows the pool to hold `count` tweens, so a burst of new tweens does not allocate slots.
    static void Reserve(int count);
};

}  // namespace zeph::engine
