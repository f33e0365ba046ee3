/*
 * Keeps a list of state names and one current name, and turns each transition into messages built
 * from that name. ChangeState is the path for every switch, ResetState included, while Update
 * repeats a cached message name. The cache must be rebuilt or cleared wherever the current state
 * changes, or the update messages would go to the wrong state.
 */
#include "QelBehaviour/BhvFSM.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cctype>

namespace zeph {

namespace {

bool Blank(std::string_view s) {
    // An empty name also counts as blank, because all_of is true for an empty range; no Exit
    // message is sent for it.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string MessageName(std::string_view state, std::string_view suffix) {
    std::string name = "On";
    name += BhvFSM::GetStringUpper(state);
    name += suffix;
    return name;
}

}  // namespace

std::string BhvFSM::GetStringUpper(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because toupper is undefined for negative char values
    // other than EOF.
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

void BhvFSM::Send(std::string_view state, std::string_view suffix) {
    gameObject()->SendMessage(MessageName(state, suffix), {},
                              engine::SendMessageOptions::DontRequireReceiver);
}

void BhvFSM::AddState(std::string_view state) {
    if (GetState(state)) {
        engine::log::Warn("FSM:Had added {}", state);
        return;
    }
    stateList.emplace_back(state);
    // Also true for the first state added after RemoveAllState, which then becomes current in the
    // same way.
    if (stateList.size() == 1) {
        _currentState = stateList.front();
        updateMessage_ = MessageName(_currentState, "Update");
    }
}

void BhvFSM::AddStates(const std::vector<std::string>& states) {
    for (const std::string& s : states) AddState(s);
}

std::optional<std::string> BhvFSM::GetState(std::string_view state) const {
    for (const std::string& s : stateList) {
        if (s == state) return s;
    }
    return std::nullopt;
}

void BhvFSM::ChangeState(std::string_view state) {
    if (!GetState(state)) {
        engine::log::Warn("FSM:STATE {} NOT IN LIST", state);
        return;
    }
    // Copied: `state` may view the current state itself (ResetState), which the change overwrites.
    const std::string next(state);
    // Sent while the old state is still current, so a receiver that asks for currentState() sees
    // the one being left. Enter goes out only after the names, the cached message and the duration
    // have been renewed.
    if (!Blank(_currentState)) Send(_currentState, "Exit");
    _preState = _currentState;
    _currentState = next;
    updateMessage_ = MessageName(_currentState, "Update");
    duration = 0.0f;
    Send(_currentState, "Enter");
    if (debug) engine::log::Info("{} > {}", _preState, _currentState);
}

void BhvFSM::ResetState() {
    ChangeState(_currentState);
}

void BhvFSM::RemoveAllState() {
    if (!Blank(_currentState)) {
        Send(_currentState, "Exit");
        _currentState.clear();
        updateMessage_.clear();
    }
    stateList.clear();
}

void BhvFSM::Update() {
    const float dt = engine::Time::DeltaTime();
    if (paused || dt == 0.0f || _currentState.empty()) return;
    // Added before the message, so the first update of a state sees one frame's time rather than
    // 0.
    duration += dt;
    gameObject()->SendMessage(updateMessage_, {}, engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace zeph
