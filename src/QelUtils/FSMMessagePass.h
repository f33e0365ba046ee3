#pragma once
// FSMMessagePass: an animator state behaviour that turns the animator's enter, update and exit
// notifications for its state into messages by method name ("On" + state name + "Enter", "Update" or
// "Exit") sent to the parent of the animator's object. Behaviours are shared by every animator of the
// controller, so it keeps nothing between notifications.

#include "engine/anim/AnimatorStateBehaviour.h"

#include <string>

namespace zeph {

class FSMMessagePass : public engine::AnimatorStateBehaviour {
  public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layerIndex) override;

    // Empty sends nothing.
    std::string StateName;
    bool enter = true;
    bool update = false;
    bool exit = false;

  private:
    void Send(engine::Animator& animator, const char* suffix) const;
};

}  // namespace zeph
