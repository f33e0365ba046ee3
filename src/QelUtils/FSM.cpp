/*
 * Keeps a list of distinct states with one of them current, and runs their actions as the owner
 * switches and ticks. The first state added to an empty list becomes current without its enter
 * action being run. Switching by name, by object or by restart ends in the same ChangeState, which
 * runs the exit action, updates the fields and then runs the enter action.
 */
#include "QelUtils/FSM.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cctype>

namespace zeph {

void FSM::AddState(const StatePtr& state) {
    if (!state) {
        engine::log::Warn("FSM:STATE IS NULL");
        return;
    }
    // Compared by pointer, so two states may share a name; GetState by name then finds the one
    // added first.
    if (std::find(fsmList_.begin(), fsmList_.end(), state) != fsmList_.end()) {
        engine::log::Warn("FSM:Had added " + state->Name());
        return;
    }
    fsmList_.push_back(state);
    if (fsmList_.size() == 1) currentState_ = state;
}

FSM::StatePtr FSM::AddState(std::string name, Action onEnter, Action onUpdate, Action onExit) {
    auto state =
        std::make_shared<State>(std::move(name), std::move(onEnter), std::move(onUpdate), std::move(onExit));
    AddState(state);
    return state;
}

void FSM::AddStates(const std::vector<StatePtr>& states) {
    for (const auto& s : states) AddState(s);
}

FSM::StatePtr FSM::GetState(const StatePtr& state) const {
    return std::find(fsmList_.begin(), fsmList_.end(), state) != fsmList_.end() ? state : nullptr;
}

FSM::StatePtr FSM::GetState(std::string_view name) const {
    const auto it =
        std::find_if(fsmList_.begin(), fsmList_.end(), [&](const StatePtr& s) { return s->Name() == name; });
    return it == fsmList_.end() ? nullptr : *it;
}

void FSM::ChangeState(const StatePtr& state) {
    if (!state) {
        engine::log::Warn("FSM:STATE IS NULL");
        return;
    }
    // A state that was never added is refused: changing to it would leave the machine on a state it
    // does not hold.
    if (!GetState(state)) {
        engine::log::Warn("FSM:STATE " + state->Name() + " NOT IN LIST");
        return;
    }
    // Kept alive across the exit action, which may remove states.
    const StatePtr next = state;
    // The exit action still sees the old current state and its duration; the enter action sees the
    // new one with duration 0.
    if (currentState_) currentState_->OnExit();
    preState_ = currentState_;
    currentState_ = next;
    duration = 0;
    currentState_->OnEnter();
    // The enter action may have removed all states, so the current one is tested again.
    if (debug && currentState_) {
        engine::log::Info((preState_ ? preState_->Name() : std::string("None")) + " > " +
                          currentState_->Name());
    }
}

void FSM::RemoveAllState() {
    if (currentState_) {
        const StatePtr leaving = currentState_;
        leaving->OnExit();
        currentState_.reset();
    }
    fsmList_.clear();
}

void FSM::Tick(float deltaTime) {
    if (deltaTime == -1) deltaTime = engine::Time::DeltaTime();
    // A step of 0 skips the update action too, not just the duration.
    if (deltaTime == 0 || paused || !currentState_) return;
    duration += deltaTime;
    // This reference keeps the state alive while its update runs, even if that switches or removes
    // states.
    const StatePtr current = currentState_;
    current->OnUpdate();
}

void FSM::InvokeCallback(const std::string& key) {
    const auto it = callbackDic.find(key);
    if (it != callbackDic.end() && it->second) it->second();
}

std::string FSM::GetStringUpper(std::string_view text) {
    std::string result(text);
    // toupper is undefined for negative char values, hence the cast.
    if (!result.empty()) result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    return result;
}

}  // namespace zeph
