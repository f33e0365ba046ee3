#pragma once
// BhvFSM: a state machine whose states are plain names. Entering, staying in and leaving a state are
// told to the object's other components as messages by method name: "On" + the state with a capital
// first letter + "Enter", "Update" (each frame) or "Exit" — state "run" sends OnRunEnter, OnRunUpdate
// and OnRunExit.
//
// A change to a state the machine does not know is refused with a warning and the current state kept,
// so the machine never ends up without one.

#include "engine/core/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

class BhvFSM : public engine::ComponentT<BhvFSM> {
  public:
    std::vector<std::string> stateList;
    // Log every change.
    bool debug = false;
    // Seconds in the current state.
    float duration = 0.0f;
    // Stops the update messages and the duration count.
    bool paused = false;

    void Update() override;

    // A name added twice is logged and kept once. The first state becomes current without a message.
    void AddState(std::string_view state);
    void AddStates(const std::vector<std::string>& states);
    [[nodiscard]] std::optional<std::string> GetState(std::string_view state) const;
    [[nodiscard]] bool CompareState(std::string_view state) const { return _currentState == state; }
    // Exit message of the current state, then the enter message of the new one; duration restarts.
    void ChangeState(std::string_view state);
    // Leaves and enters the current state again.
    void ResetState();
    void RemoveAllState();
    [[nodiscard]] static std::string GetStringUpper(std::string_view s);

    [[nodiscard]] const std::string& currentState() const { return _currentState; }
    [[nodiscard]] const std::string& preState() const { return _preState; }

  private:
    void Send(std::string_view state, std::string_view suffix);

    std::string _currentState;
    std::string _preState;
    // Built once per change, so that the per-frame message does not build a name each frame.
    std::string updateMessage_;
};

}  // namespace zeph
