/*
 * Offsets the local position at random about a stored origin while a timer runs down. Shake sets
 * the timer, strength and origin; Update draws a new offset each frame until the time is up or,
 * with decay, the strength has died away.
 */
#include "QelBehaviour/BhvShake.h"

#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace zeph {

using engine::Vec3;

void BhvShake::RegisterMethods(engine::MethodTable<BhvShake>& t) {
    t.Add("OnEventShake", &BhvShake::OnEventShake);
}

void BhvShake::Awake() {
    _originPos = transform()->LocalPosition();
    _intensity = intensity;
}

void BhvShake::Shake(float time, float intensityScale) {
    // Mid-shake the object stands at a jittered place; taking that as the origin would let
    // repeated shakes push it away for good.
    if (!isShaking) _originPos = transform()->LocalPosition();
    _timer = time > 0.0f ? time : shakeTime;
    _intensity = intensity * intensityScale;
    isShaking = true;
}

void BhvShake::Update() {
    if (!isShaking) return;
    const float dt = engine::Time::DeltaTime();
    engine::Transform* t = transform();
    _timer -= dt;
    if (_timer <= 0.0f) {
        isShaking = false;
        if (!moveingMode) t->SetLocalPosition(_originPos);
        return;
    }
    const float r1 = engine::Random::Range(-1.0f, 1.0f);
    const float r2 = engine::Random::Range(-1.0f, 1.0f);
    const float r3 = engine::Random::Range(-1.0f, 1.0f);
    // Copied before the decay, so this frame still moves at the strength it began with.
    const Vec3 amp = _intensity;
    if (decayMode) {
        // With damping 0.01 and 60 frames a second, each frame keeps 1 - 60 * 0.01 / 60 = 0.99 of
        // the strength; at 0.01 or below it drops to 0.
        auto decay = [&](float& v) { v = v > 0.01f ? v * (1.0f - 60.0f * damping * dt) : 0.0f; };
        decay(_intensity.x);
        decay(_intensity.y);
        decay(_intensity.z);
        if (_intensity.x < 0.01f && _intensity.y < 0.01f && _intensity.z < 0.01f) {
            isShaking = false;
            t->SetLocalPosition(_originPos);
            return;
        }
    }
    const Vec3 base = moveingMode ? t->LocalPosition() : _originPos;
    t->SetLocalPosition(base + Vec3{r1 * amp.x, r2 * amp.y, r3 * amp.z});
}

}  // namespace zeph
