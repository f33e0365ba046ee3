/*
 * Sends pooled images flying from a start to a target. The Emit overloads store positions and
 * start FlyToDelay, which takes one object per turn, lets it spawn, and builds a sequence of wait,
 * flight and shrink that ends by handing the object back to the pool. Positions live in fields
 * that the coroutine reads each turn, so a new Emit also redirects a run still going.
 */
#include "QelUI/UIImageFlyTo.h"

#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace zeph {

using engine::GameObject;

using engine::Transform;

using engine::Tween;

using engine::Vec3;

namespace {

constexpr float kPi = 3.14159265358979f;

engine::Tween JumpTo(Transform* t, Vec3 to, float power, float duration) {
    return engine::TweenFx::DOJump(t, to, power, 1, duration);
}

}  // namespace

void UIImageFlyTo::Awake() {
    if (!bhvEasyPool) bhvEasyPool = gameObject()->GetComponent<BhvEasyPool>();
}

// Sets the target alone; the start position stays as it was last set.
void UIImageFlyTo::Emit(Vec3 endPos, int count, float flightTime) {
    if (!IsActiveAndEnabled()) return;
    targetPosition = endPos;
    StartCoroutine(FlyToDelay(count, flightTime));
}

void UIImageFlyTo::Emit(int count, float flightTime) {
    if (!IsActiveAndEnabled()) return;
    startPosition = transform()->Position();
    // Without a target object the images fly to the world origin.
    targetPosition = targetObject ? targetObject->transform()->Position() : Vec3{};
    StartCoroutine(FlyToDelay(count, flightTime));
}

void UIImageFlyTo::Emit(Vec3 startPos, Vec3 endPos, int count, float flightTime, EmitCallback callback) {
    if (!IsActiveAndEnabled()) return;
    onParticleEmit = std::move(callback);
    // Count and duration are kept as the defaults for later calls that pass 0.
    emitCount = count;
    duration = flightTime;
    startPosition = startPos;
    targetPosition = endPos;
    StartCoroutine(FlyToDelay(count, flightTime));
}

engine::Routine UIImageFlyTo::FlyToDelay(int count, float flightTime) {
    if (flightTime == 0) flightTime = duration;
    if (count == 0) count = emitCount;
    BhvEasyPool* pool = bhvEasyPool.Get();
    if (!pool) {
        engine::log::Warn("UIImageFlyTo on '{}': no pool to take images from", gameObject()->Name());
        co_return;
    }
    for (int i = 0; i < count; ++i) {
        GameObject* obj = pool->Get();
        // A pool that yields nothing ends the whole run, not just this turn.
        if (!obj) co_return;
        Transform* t = obj->transform();
        engine::SetLastingPosition(t, startPosition);
        if (onParticleEmit) onParticleEmit(obj, i, count);
        // Read after the callback, so a scale set there is respected, and before zeroing, so it
        // can be restored.
        const Vec3 ownScale = t->LocalScale();
        t->SetLocalScale(Vec3::Zero());
        t->SetAsLastSibling();
        if (emitTime > 0) co_await engine::WaitSeconds{emitTime};
        // The object may have been destroyed during the wait, so it is checked before its
        // transform is used again.
        if (!obj->IsAlive()) continue;

        const float r = engine::Random::Range(radiusMin, radiusMax);
        engine::Sequence seq = engine::Sequence::Create();
        if (spawnType == SpawnType::Explode || spawnType == SpawnType::Drop) {
            // Explode spreads images over a full circle, Drop over a quarter. With count 4, image
            // 1 sits at 90 degrees for Explode and 22.5 for Drop.
            const float a = spawnType == SpawnType::Explode
                                ? 2 * kPi * static_cast<float>(i) / static_cast<float>(count)
                                : (kPi / 2) * static_cast<float>(i) / static_cast<float>(count);
            // Gives a spawn time between 0.1 and 0.5 seconds.
            const float s = 0.3f + engine::Random::Range(-0.2f, 0.2f);
            const Vec3 spot = startPosition + Vec3{std::cos(a), std::sin(a), 0} * r;
            engine::TweenFx::DOScale(t, spawnType == SpawnType::Explode ? ownScale : Vec3::One(), s)
                .SetEase(engine::Ease::OutBack);
            if (spawnType == SpawnType::Explode) {
                seq.Append(engine::TweenFx::DOMove(t, spot, s));
            } else {
                seq.Append(JumpTo(t, spot, 300, s).SetEase(engine::Ease::OutBounce));
            }
        } else {
            t->SetLocalScale(ownScale);
        }
        seq.AppendInterval(moveDelayTime);
        if (moveType == MoveType::JumpTo) {
            // A negative power bends the arc the other way, so the paths fan out.
            seq.Append(
                JumpTo(t, targetPosition, static_cast<float>(engine::Random::Range(-300, 300)), flightTime));
        } else {
            seq.Append(engine::TweenFx::DOMove(t, targetPosition, flightTime));
        }
        // Timed from the sequence's start, with 0.3 standing for the average spawn time. With
        // flight 1, delay 0.2 and spawn 0.3, landing and shrink meet at 1.5 seconds.
        seq.Insert(flightTime + moveDelayTime + 0.3f, engine::TweenFx::DOScale(t, Vec3::Zero(), 0.3f));
        // Handles replace raw pointers because object or pool may be gone when the callback runs.
        engine::Handle<GameObject> item(obj);
        engine::Handle<BhvEasyPool> home(pool);
        seq.SetId(static_cast<const void*>(obj)).AppendCallback([item, home, ownScale] {
            GameObject* o = item.Get();
            if (!o) return;
            engine::Tweens::Kill(static_cast<const void*>(o));
            // The shrink left the scale at zero, so it is restored before the object is pooled for
            // reuse.
            o->transform()->SetLocalScale(ownScale);
            if (home) home->Put(o);
        });
        seq.SetLink(obj->Watch());
    }
}

}  // namespace zeph
