#pragma once
// What every shortcut shares: binding a tween to the object it drives, the refusal of a null object,
// snapping, and motions (tweens of a progress 0..1 that first note where the object starts).

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/LifeToken.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Rounding.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValues.h"

namespace zeph::engine::tweenfx_detail {

// Rounds half to even, as the engine rounds everywhere.
inline float Snap(float v, bool on) {
    return on ? static_cast<float>(RoundHalfEven(v)) : v;
}
inline Vec2 Snap(Vec2 v, bool on) {
    return on ? Vec2{Snap(v.x, true), Snap(v.y, true)} : v;
}
inline Vec3 Snap(Vec3 v, bool on) {
    return on ? Vec3{Snap(v.x, true), Snap(v.y, true), Snap(v.z, true)} : v;
}

inline TweenVec3 ToTween(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromTween(TweenVec3 v) {
    return {v.x, v.y, v.z};
}

inline Tween Missing(const char* shortcut) {
    log::Warn("{}: no object to tween; nothing is tweened", shortcut);
    return {};
}

inline Tween Bind(Tween tween, const void* object, LifeWatch watch) {
    return tween.SetTarget(object, std::move(watch));
}

// A tween of progress 0 → 1. `begin` runs where a value tween reads its start (when it starts, or at
// From), so the motion starts from wherever the object is then; `apply` gets the eased progress.
template <class Begin, class Apply>
Tween Motion(float duration, Begin begin, Apply apply) {
    return Tween::To(
        [begin = std::move(begin)] {
            begin();
            return 0.0f;
        },
        std::move(apply), 1.0f, duration);
}

}  // namespace zeph::engine::tweenfx_detail
