#pragma once
// Code attached to an animator state: told when an Animator enters the state, on each of its updates
// while there (with the state's normalised time in the info) and when it leaves. One behaviour object is
// shared by every Animator that uses the controller, so it keeps no per-animator state.

#include "engine/anim/AnimatorStateInfo.h"

namespace zeph::engine {

class Animator;

class AnimatorStateBehaviour {
  public:
    virtual ~AnimatorStateBehaviour() = default;

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {
        (void)animator, (void)state, (void)layerIndex;
    }
};

}  // namespace zeph::engine
