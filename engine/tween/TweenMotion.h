#pragma once
// Closed-form motions that position shortcuts (punch, jump) feed through a tween: each maps the
// tween's progress t in 0..1 to an offset or a position, so one number tween drives the whole motion.

#include "engine/tween/TweenValues.h"

namespace zeph::engine {

struct PunchSettings {
    int vibrato = 10;         // swings before coming to rest (at least 1)
    float elasticity = 1.0f;  // 0..1: how far each swing goes back past the origin
};

struct JumpSettings {
    float power = 1.0f;  // height of each jump above the straight line
    int jumps = 1;       // at least 1
};

struct TweenMotion {
    // Offset from the resting value: out to `punch` first, then swings of shrinking size about the
    // origin, back at rest at t = 1.
    [[nodiscard]] static TweenVec3 Punch(const TweenVec3& punch, float t, const PunchSettings& settings = {});
    // A point moving straight from `from` to `to` while hopping up in y: each jump a parabola of height
    // `power`, landing on the line at the end of each jump.
    [[nodiscard]] static TweenVec3 Jump(const TweenVec3& from, const TweenVec3& to, float t,
                                        const JumpSettings& settings = {});
};

}  // namespace zeph::engine
