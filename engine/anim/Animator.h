#pragma once
// Plays an AnimatorController on a game object: one current state whose time runs with the frame
// (scaled by `speed` and the state's own speed), parameters that game code sets, transitions taken when
// their conditions hold, animation events sent by method name, frame clips applied, and state behaviours
// told of enter, update and exit. A change of state is immediate: CrossFade is Play.
//
// Each frame, in order: the state's time advances; the events it passed fire (in time order, pass by
// pass); the clip's frame is applied; behaviours get OnStateUpdate; then at most one transition is taken
// (OnStateExit on the old state, OnStateEnter on the new one, which starts at time 0).

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zeph::engine {

class Animator : public ComponentT<Animator> {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Resets the parameters to their defaults and, once enabled, enters the default state. Names in the
    // controller that lead nowhere (a transition to an unknown state, a condition on an unknown
    // parameter) log one line each here.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const AnimatorController* controller() const { return controller_.get(); }

    float speed = 1.0f;  // multiplies every state's speed; below 0 counts as 0

    // ---- parameters. An unknown name, or a parameter of another type, logs one line and changes
    // nothing (getters give 0 / false).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] int GetInteger(std::string_view name) const;
    // Bools and triggers.
    [[nodiscard]] bool GetBool(std::string_view name) const;

    // Leaves the current state and enters `stateName` at `normalizedTime` (of one pass). An unknown name
    // logs one line and changes nothing.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    void CrossFade(std::string_view stateName, float transitionDuration, float normalizedTime = 0.0f) {
        (void)transitionDuration;
        Play(stateName, normalizedTime);
    }
    [[nodiscard]] bool HasState(std::string_view stateName) const { return FindState(stateName) >= 0; }
    [[nodiscard]] AnimatorStateInfo GetCurrentState() const { return info_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    // The controller's names resolved to indices once, and each state's events in time order.
    struct ResolvedCondition {
        AnimatorConditionMode mode;
        int parameter;
        float threshold;
    };
    struct ResolvedTransition {
        int to;
        bool hasExitTime;
        float exitTime;
        std::vector<ResolvedCondition> conditions;
    };
    struct StateRuntime {
        std::vector<int> eventOrder;
        std::vector<ResolvedTransition> transitions;
    };

    [[nodiscard]] int FindState(std::string_view name) const;
    [[nodiscard]] int FindParameter(std::string_view name, AnimatorParameterType type,
                                    bool triggerAsBool) const;
    void Resolve(bool report, bool resetValues);
    void EnterState(int state, float normalizedTime);
    void Advance(float dt);
    // False when the state changed or the animator died during the calls.
    bool FireEvents(double from, double to, bool includeFrom);
    bool ApplyFrame();
    [[nodiscard]] bool ConditionsHold(const ResolvedTransition& t) const;
    [[nodiscard]] double PassLength() const;
    void RefreshInfo();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    std::vector<StateRuntime> runtime_;
    int current_ = -1;
    double stateTime_ = 0.0;  // seconds into the state, counting on over passes
    bool fresh_ = false;      // the state's starting instant has not been through the events yet
    int shownFrame_ = -1;
    unsigned generation_ = 0;  // bumped on every change of state, so a pass can tell it was overtaken
    AnimatorStateInfo info_;
};

}  // namespace zeph::engine
