/*
 * Runs bursts of flying copies. Emit starts the Burst routine, which takes copies from the spare
 * stack one by one, places them and hands the live ones to StartMotion. That builds a tween
 * sequence of scatter, wait, flight and shrink, whose end calls Arrive to report the landing and
 * recycle the copy. Flight data sits in slots addressed by index, and a burst number ties each
 * copy to its burst so that the last landing can be told. Awake must come first, since it settles
 * the template and its scale.
 */
#include "audio_fx/UIRBFlyItem.h"

#include "QelUtils/pools/IPoolRecycle.h"
#include "audio_fx/RpCanvasSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenMotion.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zeph {
namespace {

using engine::Ease;
using engine::GameObject;
using engine::Sequence;
using engine::Transform;
using engine::Tween;
using engine::TweenVec3;
using engine::Vec3;

// The single-precision angles the scatter kinds divide.
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kShrinkTime = 0.3f;

TweenVec3 ToTween(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 FromTween(TweenVec3 v) {
    return {v.x, v.y, v.z};
}

// Every tween of a copy is tagged with it, so that killing by the copy stops them all at once, and dies
// quietly with it.
Tween Tagged(Tween t, GameObject* copy) {
    return t.SetTarget(copy, copy->Watch());
}

Tween ScaleTo(GameObject* copy, Vec3 end, float seconds) {
    Transform* t = copy->transform();
    return Tagged(Tween::To([t] { return ToTween(t->LocalScale()); },
                            [t](TweenVec3 v) { t->SetLocalScale(FromTween(v)); }, ToTween(end), seconds),
                  copy);
}

Tween MoveTo(GameObject* copy, Vec3 end, float seconds) {
    Transform* t = copy->transform();
    return Tagged(
        Tween::To([t] { return ToTween(t->Position()); },
                  [t](TweenVec3 v) { engine::SetLastingPosition(t, FromTween(v)); }, ToTween(end), seconds),
        copy);
}

std::string WithoutCloneSuffix(std::string name) {
    constexpr std::string_view kSuffix = "(Clone)";
    for (auto at = name.find(kSuffix); at != std::string::npos; at = name.find(kSuffix))
        name.erase(at, kSuffix.size());
    return name;
}

float CanvasScale() {
    if (const RpCanvasSource* canvas = RpCanvasSource::Instance()) return canvas->CanvasScaleFactor();
    // A copy taken before the red-bag controller exists would read a null controller: size it 1 to 1.
    engine::log::Warn("UIRBFlyItem: no red-bag controller canvas; copies keep the scale factor 1");
    return 1.0f;
}

}  // namespace

// Without a template set, the first child becomes it. The template is switched off because it
// serves as the source of copies, which TakeItem switches on.
void UIRBFlyItem::Awake() {
    if (!cloneObject && transform()->ChildCount() > 0) cloneObject = transform()->GetChild(0)->gameObject();
    GameObject* tpl = cloneObject.Get();
    if (!tpl) {
        engine::log::Warn("UIRBFlyItem '{}': no template to copy", gameObject()->Name());
        return;
    }
    tpl->SetActive(false);
    templateScale = tpl->transform()->LocalScale();
    // Children present beforehand count against the fill: with the default size 5 and the template
    // as the one child, 5 >= 1 holds and 5 spares are made; with 6 children there, none are.
    if (isPool && initCacheSize > 0 && initCacheSize >= transform()->ChildCount()) {
        for (int i = 0; i < initCacheSize; ++i) {
            GameObject* copy = MakeCopy();
            copy->SetActive(false);
            freeItems.emplace_back(copy);
        }
    }
}

GameObject* UIRBFlyItem::MakeCopy() {
    GameObject* copy = engine::Instantiate(cloneObject.Get(), transform());
    copy->SetName(WithoutCloneSuffix(copy->Name()));
    return copy;
}

void UIRBFlyItem::Emit(Vec3 startPos, Vec3 targetPos, int count, float flightTime, EmitCallback onEmit) {
    if (!IsActiveAndEnabled()) return;
    onParticleEmit = std::move(onEmit);
    startPosition = startPos;
    targetPosition = targetPos;
    emitCount = count;
    duration = flightTime;
    StartCoroutine(Burst(count, flightTime));
}

// Count and flight time go to this burst alone and are not stored; a 0 for either falls back to
// the stored value in Burst.
void UIRBFlyItem::Emit(Vec3 targetPos, int count, float flightTime) {
    if (!IsActiveAndEnabled()) return;
    targetPosition = targetPos;
    StartCoroutine(Burst(count, flightTime));
}

void UIRBFlyItem::Emit(int count, float flightTime) {
    startPosition = transform()->Position();
    const GameObject* target = targetObject.Get();
    Emit(target ? target->transform()->Position() : Vec3{}, count, flightTime);
}

// Copy i sets off after i + 1 waits: with emitTime 0.05 and 10 copies, the first leaves at about
// 0.05 s and the last at about 0.5 s. Start and target are read from the fields for each copy, so
// another Emit during the waits changes them for the copies still to come.
engine::Routine UIRBFlyItem::Burst(int count, float flightTime) {
    if (flightTime == 0) flightTime = duration;
    if (count == 0) count = emitCount;
    const int burst = ++lastBurst_;
    emittingBursts_.push_back(burst);
    // However the routine ends (done, out of copies, or stopped with its emitter), the burst stops
    // emitting, so that its last copy in the air is known to be the last.
    struct Emitting {
        UIRBFlyItem* self;
        int burst;
        ~Emitting() { std::erase(self->emittingBursts_, burst); }
    } const emitting{this, burst};
    for (int i = 0; i < count; ++i) {
        GameObject* taken = TakeItem();
        if (!taken) co_return;
        const engine::Handle<GameObject> copy(taken);
        engine::SetLastingPosition(taken->transform(), startPosition);
        if (onParticleEmit) onParticleEmit(taken, i, count);
        if (!copy) continue;
        // Read after the callback, which may size the copy.
        const Vec3 originScale = taken->transform()->LocalScale();
        // Size zero hides the copy through the wait; StartMotion gives it a visible size again.
        taken->transform()->SetLocalScale(Vec3{});
        taken->transform()->SetAsLastSibling();
        if (emitTime > 0) co_await engine::WaitSeconds{emitTime};
        if (GameObject* go = copy.Get()) StartMotion(go, i, count, flightTime, originScale, burst);
    }
}

// Reuses the first slot whose copy is gone before growing the vector. Growth may move the
// elements, so the tween callbacks keep the slot number and look the flight up again each time.
int UIRBFlyItem::TakeFlightSlot() {
    for (std::size_t i = 0; i < flights_.size(); ++i) {
        if (!flights_[i].copy) return static_cast<int>(i);
    }
    flights_.emplace_back();
    return static_cast<int>(flights_.size() - 1);
}

// A hop of height `power` (negative hops dip) onto `end`, starting wherever the copy is when it starts.
// The callbacks reach the emitter through the sequence the hop is put in, which dies with the emitter.
Tween UIRBFlyItem::HopTo(int slot, Hop hop, Vec3 end, float power, float seconds) {
    CopyFlight& flight = flights_[static_cast<std::size_t>(slot)];
    flight.hopTo[hop] = ToTween(end);
    flight.hop[hop] = engine::JumpSettings{power, 1};
    // Slot and hop packed into one number: slot 3 with the target hop gives 3 * 2 + 1 = 7,
    // unpacked as 7 / 2 = 3 and 7 % 2 = 1.
    const int code = slot * 2 + hop;
    UIRBFlyItem* self = this;
    Tween tween = Tween::Number(0, 1, seconds, [self, code](float p) {
        const CopyFlight& f = self->flights_[static_cast<std::size_t>(code / 2)];
        if (GameObject* go = f.copy.Get()) {
            engine::SetLastingPosition(
                go->transform(),
                FromTween(engine::TweenMotion::Jump(f.hopFrom, f.hopTo[code % 2], p, f.hop[code % 2])));
        }
    });
    // Read when the hop starts, not when it is built: the target hop is built while the copy is
    // still at the start point, before the scatter has moved it. One hopFrom serves both hops
    // because they run one after the other.
    tween.OnStart([self, slot] {
        CopyFlight& f = self->flights_[static_cast<std::size_t>(slot)];
        if (const GameObject* go = f.copy.Get()) f.hopFrom = ToTween(go->transform()->Position());
    });
    GameObject* copy = flight.copy.Get();
    return Tagged(tween, copy);
}

void UIRBFlyItem::StartMotion(GameObject* copy, int index, int count, float flightTime, Vec3 originScale,
                              int burst) {
    const int slot = TakeFlightSlot();
    CopyFlight& flight = flights_[static_cast<std::size_t>(slot)];
    flight.copy = copy;
    flight.burst = burst;
    flight.originScale = originScale;
    const float radius = engine::Random::Range(radiusMin, radiusMax);
    Sequence seq = Sequence::Create();
    const auto scatterPoint = [&](float angle) {
        return Vec3{startPosition.x + radius * std::cos(angle), startPosition.y + radius * std::sin(angle),
                    startPosition.z};
    };
    switch (spawnType) {
        case SpawnType::Drop: {
            // Spreads the copies over a quarter turn: with count 10, index 0 lies at 0 degrees and
            // index 9 at 81.
            const float angle = kHalfPi / static_cast<float>(count) * static_cast<float>(index);
            const float d = 0.3f + engine::Random::Range(-0.2f, 0.2f);
            ScaleTo(copy, Vec3::One(), d).SetEase(Ease::OutBack);
            seq.Append(HopTo(slot, kScatterHop, scatterPoint(angle), 300, d).SetEase(Ease::OutBounce));
            break;
        }
        case SpawnType::Explode: {
            // A full turn here: with count 10 the copies stand 36 degrees apart.
            const float angle = kTwoPi / static_cast<float>(count) * static_cast<float>(index);
            const float d = 0.3f + engine::Random::Range(-0.2f, 0.2f);
            ScaleTo(copy, originScale, d).SetEase(Ease::OutBack);
            seq.Append(MoveTo(copy, scatterPoint(angle), d));
            break;
        }
        default:
            copy->transform()->SetLocalScale(originScale);
            break;
    }
    seq.AppendInterval(moveDelayTime);
    if (moveType == MoveType::JumpTo) {
        const auto power = static_cast<float>(engine::Random::Range(-300, 300));
        seq.Append(HopTo(slot, kTargetHop, targetPosition, power, flightTime));
    } else {
        seq.Append(MoveTo(copy, targetPosition, flightTime));
    }
    // Timed from the sequence's start, not from the landing. With flight 1, delay 0.3 and no
    // scatter, the copy lands at 1.3 s, rests, shrinks from 1.6 and is gone at 1.9. A scatter of
    // 0.1 to 0.5 s moves the landing to between 1.4 and 1.8, so after a long one the copy shrinks
    // while still flying.
    seq.Insert(flightTime + moveDelayTime + kShrinkTime, ScaleTo(copy, Vec3{}, kShrinkTime));
    // Found by the copy (Arrive kills its tweens), alive as long as the emitter: its copies' own tweens
    // inside die with the copy and take the sequence down with them.
    UIRBFlyItem* self = this;
    seq.SetTarget(copy, Watch()).OnComplete([self, slot] { self->Arrive(slot); });
}

// A burst is over only when its routine has ended and none of its copies holds a slot. The first
// test covers the moments when early copies have landed and later ones are yet to start.
bool UIRBFlyItem::BurstInAir(int burst) const {
    if (std::ranges::find(emittingBursts_, burst) != emittingBursts_.end()) return true;
    return std::ranges::any_of(flights_, [burst](const CopyFlight& f) { return f.copy && f.burst == burst; });
}

void UIRBFlyItem::Arrive(int slot) {
    CopyFlight& flight = flights_[static_cast<std::size_t>(slot)];
    GameObject* copy = flight.copy.Get();
    if (!copy) return;
    // Copied out first: the callbacks may start another burst, which can reuse this slot or grow
    // the vector under the reference.
    const int burst = flight.burst;
    const Vec3 originScale = flight.originScale;
    // Frees the slot before the callbacks, so that BurstInAir no longer counts this copy and the
    // last landing is seen as the last.
    flight.copy.Reset();
    if (onActEnd) onActEnd(copy);
    if (!BurstInAir(burst) && onAllActEnd) onAllActEnd(copy);
    // Ends any tween still tagged with the copy, so that none can resize or move it after the
    // reset below or in its next flight.
    engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(copy)));
    copy->transform()->SetLocalScale(originScale);
    RecycleItem(copy);
}

GameObject* UIRBFlyItem::TakeItem() {
    GameObject* copy = nullptr;
    while (!copy && !freeItems.empty()) {
        copy = freeItems.back().Get();
        freeItems.pop_back();
    }
    if (!copy) {
        if (!cloneObject) {
            engine::log::Warn("UIRBFlyItem '{}': no template to copy", gameObject()->Name());
            return nullptr;
        }
        copy = MakeCopy();
    }
    copy->SetActive(true);
    copy->transform()->SetParent(transform(), true);
    copy->transform()->SetLocalScale(templateScale * CanvasScale());
    const Transform* tpl = cloneObject ? cloneObject->transform() : nullptr;
    if (tpl) {
        copy->transform()->SetRotation(tpl->Rotation());
        engine::SetLastingPosition(copy->transform(), tpl->Position());
    }
    if (IPoolRecycle* hooks = IPoolRecycle::Find(copy)) hooks->OnRecycleGet();
    return copy;
}

void UIRBFlyItem::RecycleItem(GameObject* copy) {
    if (!copy) return;
    if (!isPool) {
        freeItems.clear();
        engine::Destroy(gameObject());
        return;
    }
    copy->SetActive(false);
    if (copy->transform()->Parent() != transform()) copy->transform()->SetParent(transform(), true);
    // Recycling the same copy twice must not stack it twice, or two later takes would share one
    // object.
    const bool stacked = std::ranges::any_of(freeItems, [copy](const auto& h) { return h.Get() == copy; });
    if (!stacked) freeItems.emplace_back(copy);
}

}  // namespace zeph
