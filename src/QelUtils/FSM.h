#pragma once
// FSM: a plain finite-state machine. States carry a name and up to three actions (enter, per-tick update,
// exit); the owner switches between them by object or by name and ticks the machine from its own frame
// step. The machine owns no clock: it advances only when Tick is called.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zeph {

class FSM {
  public:
    class IState {
      public:
        virtual ~IState() = default;
        virtual void OnExit() = 0;
        virtual void OnEnter() = 0;
        virtual void OnUpdate() = 0;
        [[nodiscard]] virtual const std::string& Name() const = 0;
    };

    using Action = std::function<void()>;

    class State final : public IState {
      public:
        // The argument order (enter, update, exit) is not the field order.
        State(std::string name, Action onEnter = {}, Action onUpdate = {}, Action onExit = {})
            : name(std::move(name)),
              onUpdate(std::move(onUpdate)),
              onEnter(std::move(onEnter)),
              onExit(std::move(onExit)) {}
        void OnExit() override {
            if (onExit) onExit();
        }
        void OnEnter() override {
            if (onEnter) onEnter();
        }
        void OnUpdate() override {
            if (onUpdate) onUpdate();
        }
        [[nodiscard]] const std::string& Name() const override { return name; }

        std::string name;
        Action onUpdate;
        Action onEnter;
        Action onExit;
    };

    using StatePtr = std::shared_ptr<IState>;

    explicit FSM(bool debug = false) : debug(debug) {}

    void AddState(const StatePtr& state);
    // Makes a State and registers it; returns it.
    StatePtr AddState(std::string name, Action onEnter = {}, Action onUpdate = {}, Action onExit = {});
    void AddStates(const std::vector<StatePtr>& states);

    [[nodiscard]] StatePtr GetState(const StatePtr& state) const;
    [[nodiscard]] StatePtr GetState(std::string_view name) const;

    void ChangeState(const StatePtr& state);
    void ChangeState(std::string_view name) { ChangeState(GetState(name)); }
    void RestartState() { ChangeState(currentState_); }

    [[nodiscard]] bool CompareState(const StatePtr& state) const { return state && state == currentState_; }
    [[nodiscard]] bool CompareState(std::string_view name) const {
        return currentState_ && currentState_->Name() == name;
    }

    void RemoveAllState();
    // deltaTime of -1 takes the engine's frame time.
    void Tick(float deltaTime = -1);
    void InvokeCallback(const std::string& key);

    // The first character upper-cased (ASCII letters; other characters stay), the rest unchanged.
    static std::string GetStringUpper(std::string_view text);

    [[nodiscard]] const StatePtr& currentState() const { return currentState_; }
    [[nodiscard]] const StatePtr& preState() const { return preState_; }
    [[nodiscard]] const std::vector<StatePtr>& States() const { return fsmList_; }

    bool debug;
    float duration = 0;
    bool paused = false;
    std::unordered_map<std::string, Action> callbackDic;

  private:
    std::vector<StatePtr> fsmList_;
    StatePtr currentState_;
    StatePtr preState_;
};

}  // namespace zeph
