#pragma once
// FSMRandomValue: an animator state behaviour that feeds a random number into a float parameter of the
// animator: once on entering a state that does not loop, and at the start of each repetition (from the
// second on) of a state that loops.

#include "engine/anim/AnimatorStateBehaviour.h"

#include <string>

namespace zeph {

class FSMRandomValue : public engine::AnimatorStateBehaviour {
  public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int layerIndex) override;
    // Draws on every update that falls in the first tenth of a repetition, from the second repetition on.
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int layerIndex) override;

    std::string floatKey;
    float minValue = 0;
    float maxValue = 1;

  private:
    void Draw(engine::Animator& animator) const;
};

}  // namespace zeph
