/*
 * Holds two lists of trigger names for an animator state and resets the first on entry and the
 * second on exit.
 */
#pragma once
// An animator-state behaviour that clears triggers.

#include "engine/anim/AnimatorStateBehaviour.h"

#include <string>
#include <vector>

namespace zeph {

class FSMClearSignals : public engine::AnimatorStateBehaviour {
  public:
    // Names of animator triggers; an empty list makes its callback do nothing.
    std::vector<std::string> ClearEnter;
    std::vector<std::string> ClearExit;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layerIndex) override;
};

}  // namespace zeph
