/*
 * Resets the listed triggers when the state is entered or left, so one still pending at that
 * moment cannot fire a later transition.
 */
#include "QelUI/FSMClearSignals.h"

#include "engine/anim/Animator.h"

namespace zeph {

void FSMClearSignals::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    for (const std::string& name : ClearEnter) animator.ResetTrigger(name);
}

void FSMClearSignals::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    for (const std::string& name : ClearExit) animator.ResetTrigger(name);
}

}  // namespace zeph
