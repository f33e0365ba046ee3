#pragma once
// The description an Animator plays: parameters, states (length, speed, loop, an optional frame clip,
// animation events, behaviours) and the transitions between them. Built in code (or by a template) and
// shared, read-only, by every Animator that uses it.

#include "engine/anim/AnimatorStateBehaviour.h"
#include "engine/core/MethodTable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zeph::engine {

class Animator;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode {
    If,        // bool or trigger is set
    IfNot,     // bool is not set
    Greater,   // float or int above the threshold
    Less,      // float or int below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int not equal to the threshold
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// Taken when every condition holds and, with hasExitTime, once the state's normalised time reaches
// exitTime (a looping state offers the exit on each pass, at exitTime + n). A transition needs at
// least a condition or an exit time. The triggers its conditions use are consumed when it is taken.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

// Calls `function` by name on the components of the animated object (GameObject::SendMessage) when the
// state's time reaches `time` seconds: once per pass, and on every pass of a looping state.
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    MessageArg argument;
};

struct ClipFrame {
    float time = 0.0f;  // seconds into the pass at which the frame shows
    int index = 0;      // what `apply` receives, e.g. a sprite's index
};

// Frames in time order; `apply` is called whenever the shown frame changes (and on entering the state).
struct FrameClip {
    std::vector<ClipFrame> frames;
    std::function<void(Animator& animator, int index)> apply;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds per pass at speed 1
    float speed = 1.0f;
    bool loop = false;
    FrameClip clip;
    std::vector<AnimationEvent> events;
    std::vector<std::shared_ptr<AnimatorStateBehaviour>> behaviours;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state
};

}  // namespace zeph::engine
