/*
 * Each notification whose flag is on goes through Send, which builds a method name and sends it to
 * the parent object: StateName "run" with the suffix "Enter" gives "OnRunEnter".
 */
#include "QelUtils/FSMMessagePass.h"

#include "QelUtils/FSM.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace zeph {

void FSMMessagePass::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (enter) Send(animator, "Enter");
}

void FSMMessagePass::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // With this flag on, a message goes out for each update notification, not once per state.
    if (update) Send(animator, "Update");
}

void FSMMessagePass::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (exit) Send(animator, "Exit");
}

void FSMMessagePass::Send(engine::Animator& animator, const char* suffix) const {
    // An animated object without a parent has nobody to tell.
    engine::Transform* parent = animator.transform()->Parent();
    if (StateName.empty() || !parent) return;
    parent->gameObject()->SendMessage("On" + FSM::GetStringUpper(StateName) + suffix);
}

}  // namespace zeph
