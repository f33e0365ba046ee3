/*
 * Writes a random value to an animator parameter, with the state's loop flag deciding whether the
 * enter or the update callback draws it.
 */
#include "audio_fx/FSMRandomValue.h"

#include "engine/anim/Animator.h"
#include "engine/random/Random.h"

#include <cmath>

namespace zeph {

void FSMRandomValue::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                  int /*layerIndex*/) {
    if (!state.loop) Draw(animator);
}

void FSMRandomValue::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                   int /*layerIndex*/) {
    if (!state.loop) return;
    const float t = state.normalizedTime;
    // The whole part of normalizedTime counts finished passes: 0.05 is skipped, 2.05 draws and 2.5
    // does not.
    if (t >= 1 && std::fmod(t, 1.0f) <= 0.1f) Draw(animator);
}

void FSMRandomValue::Draw(engine::Animator& animator) const {
    animator.SetFloat(floatKey, engine::Random::Range(minValue, maxValue));
}

}  // namespace zeph
