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

// A hop of height `power` (negative hops dip) onto `end`, starting wherever the copy is when it starts.
Tween JumpTo(GameObject* copy, Vec3 end, float power, float seconds) {
    Transform* t = copy->transform();
    auto from = std::make_shared<TweenVec3>();
    const TweenVec3 to = ToTween(end);
    const engine::JumpSettings jump{power, 1};
    Tween tween = Tween::Number(0, 1, seconds, [t, from, to, jump](float p) {
        engine::SetLastingPosition(t, FromTween(engine::TweenMotion::Jump(*from, to, p, jump)));
    });
    tween.OnStart([t, from] { *from = ToTween(t->Position()); });
    return Tagged(tween, copy);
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

void UIRBFlyItem::Awake() {
    if (!cloneObject && transform()->ChildCount() > 0) cloneObject = transform()->GetChild(0)->gameObject();
    GameObject* tpl = cloneObject.Get();
    if (!tpl) {
        engine::log::Warn("UIRBFlyItem '{}': no template to copy", gameObject()->Name());
        return;
    }
    tpl->SetActive(false);
    templateScale = tpl->transform()->LocalScale();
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

engine::Routine UIRBFlyItem::Burst(int count, float flightTime) {
    if (flightTime == 0) flightTime = duration;
    if (count == 0) count = emitCount;
    auto remaining = std::make_shared<int>(count);
    for (int i = 0; i < count; ++i) {
        GameObject* taken = TakeItem();
        if (!taken) co_return;
        const engine::Handle<GameObject> copy(taken);
        engine::SetLastingPosition(taken->transform(), startPosition);
        if (onParticleEmit) onParticleEmit(taken, i, count);
        if (!copy) continue;
        // Read after the callback, which may size the copy.
        const Vec3 originScale = taken->transform()->LocalScale();
        taken->transform()->SetLocalScale(Vec3{});
        taken->transform()->SetAsLastSibling();
        if (emitTime > 0) co_await engine::WaitSeconds{emitTime};
        if (GameObject* go = copy.Get()) StartMotion(go, i, count, flightTime, originScale, remaining);
    }
}

void UIRBFlyItem::StartMotion(GameObject* copy, int index, int count, float flightTime, Vec3 originScale,
                              std::shared_ptr<int> remaining) {
    const float radius = engine::Random::Range(radiusMin, radiusMax);
    Sequence seq = Sequence::Create();
    const auto scatterPoint = [&](float angle) {
        return Vec3{startPosition.x + radius * std::cos(angle), startPosition.y + radius * std::sin(angle),
                    startPosition.z};
    };
    switch (spawnType) {
        case SpawnType::Drop: {
            const float angle = kHalfPi / static_cast<float>(count) * static_cast<float>(index);
            const float d = 0.3f + engine::Random::Range(-0.2f, 0.2f);
            ScaleTo(copy, Vec3::One(), d).SetEase(Ease::OutBack);
            seq.Append(JumpTo(copy, scatterPoint(angle), 300, d).SetEase(Ease::OutBounce));
            break;
        }
        case SpawnType::Explode: {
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
        seq.Append(JumpTo(copy, targetPosition, power, flightTime));
    } else {
        seq.Append(MoveTo(copy, targetPosition, flightTime));
    }
    seq.Insert(flightTime + moveDelayTime + kShrinkTime, ScaleTo(copy, Vec3{}, kShrinkTime));
    const engine::Handle<UIRBFlyItem> self(this);
    const engine::Handle<GameObject> handle(copy);
    seq.SetTarget(copy, copy->Watch()).OnComplete([self, handle, originScale, remaining] {
        UIRBFlyItem* me = self.Get();
        GameObject* go = handle.Get();
        if (me && go) me->Arrive(go, originScale, remaining);
    });
}

void UIRBFlyItem::Arrive(GameObject* copy, Vec3 originScale, const std::shared_ptr<int>& remaining) {
    --*remaining;
    if (onActEnd) onActEnd(copy);
    if (*remaining == 0 && onAllActEnd) onAllActEnd(copy);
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
    const bool stacked = std::ranges::any_of(freeItems, [copy](const auto& h) { return h.Get() == copy; });
    if (!stacked) freeItems.emplace_back(copy);
}

}  // namespace zeph
