#include "QelUtils/FSMMessagePass.h"

#include "QelUtils/FSM.h"
#include "engine/core/GameObject.h"

namespace zeph {

void FSMMessagePass::OnStateEnter(engine::GameObject* animated) {
    if (enter) Send(animated, "Enter");
}

void FSMMessagePass::OnStateUpdate(engine::GameObject* animated) {
    if (update) Send(animated, "Update");
}

void FSMMessagePass::OnStateExit(engine::GameObject* animated) {
    if (exit) Send(animated, "Exit");
}

void FSMMessagePass::Send(engine::GameObject* animated, const char* suffix) const {
    // An animated object without a parent has nobody to tell.
    if (StateName.empty() || !animated || !animated->transform()->Parent()) return;
    animated->transform()->Parent()->gameObject()->SendMessage("On" + FSM::GetStringUpper(StateName) +
                                                               suffix);
}

}  // namespace zeph
