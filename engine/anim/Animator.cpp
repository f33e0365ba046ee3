/*
 * Drives a state machine in two stages. Resolve first turns the controller's names into indices,
 * building values_ in step with its parameters and runtime_ in step with its states. Advance then
 * runs per frame on those indices and may end in EnterState, the one place where a state becomes
 * current. Events, clips and behaviours call out to code that may play another state, swap the
 * controller or destroy the animator. Methods that make such calls therefore hold the controller,
 * watch their own life and compare generation_ after a call, stopping as soon as they have been
 * overtaken.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace zeph::engine {
namespace {

// A state shorter than this is taken as this long, so its passes stay countable.
constexpr double kMinLength = 1e-4;
// At most this many passes of a looping state are played through in one frame; earlier ones are skipped.
constexpr double kMaxPassesPerFrame = 10000.0;

// Gives the word used for a parameter type in log lines; the "?" is reached only by a value
// outside the enum.
const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Decides which tests a parameter type allows. Resolve drops transitions that fail this, so
// ConditionsHold can pick the field to compare without checking again. Equality is limited to
// ints, and a trigger can be tested only for being set.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    // Resolved now so that parameters can be set before the object is first active; the controller's
    // faults are reported in Awake, once the object has a name to report them under.
    Resolve(false, true);
}

// Resolves a second time to log what the constructor kept quiet about. Values are not reset, so
// parameters set between construction and this call survive.
void Animator::Awake() {
    Resolve(true, false);
}

// ---- set-up

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Keeps the old controller alive through the loop below: an exit callback may replace
    // controller_ while its behaviours are still being walked.
    const auto keep = controller_;
    if (current_ >= 0 && controller_) {
        const LifeWatch watch = Watch();
        const unsigned gen = ++generation_;
        const int old = current_;
        current_ = -1;
        for (const auto& b : controller_->states[static_cast<std::size_t>(old)].behaviours) {
            if (b) b->OnStateExit(*this, info_, 0);
            // Life is tested first because generation_ is a member and must not be read once the
            // animator is gone. The order matters in the same checks further down.
            if (!watch.Alive() || gen != generation_) return;
        }
    }
    controller_ = std::move(controller);
    // OnEnable does nothing while a state is current, so this must be cleared for the new default
    // state to be entered. Resolve has to come before it too, since the indices of the old
    // controller mean nothing in the new one.
    current_ = -1;
    info_ = {};
    Resolve(true, true);
    if (IsActiveAndEnabled()) OnEnable();
}

// Rebuilds the index tables from controller_. `report` turns the log lines on, and `resetValues`
// puts the parameters back to their defaults. A faulty transition is left out rather than stopping
// the rest.
void Animator::Resolve(bool report, bool resetValues) {
    // Emptied first because resize would keep existing entries, and a second Resolve would then
    // add each event and transition again.
    runtime_.clear();
    if (!controller_) {
        values_.clear();
        return;
    }
    const AnimatorController& c = *controller_;
    const std::string who = gameObject() ? gameObject()->Name() : std::string();
    const auto warn = [report](const std::string& line) {
        if (report) log::Warn(line);
    };

    // A differing count forces a reset even when none was asked for, since values_ is indexed by
    // parameter position.
    if (resetValues || values_.size() != c.parameters.size()) {
        values_.clear();
        for (const AnimatorParameter& p : c.parameters) {
            // Triggers start unset whatever their default says.
            values_.push_back(
                {p.defaultFloat, p.defaultInt, p.type != AnimatorParameterType::Trigger && p.defaultBool});
        }
    }

    runtime_.resize(c.states.size());
    for (std::size_t s = 0; s < c.states.size(); ++s) {
        const AnimatorState& state = c.states[s];
        if (!(state.length > 0.0f)) {
            warn(fmt::format("Animator '{}': state '{}' has length {}; it plays as a very short state", who,
                             state.name, state.length));
        }
        std::vector<int>& order = runtime_[s].eventOrder;
        for (std::size_t e = 0; e < state.events.size(); ++e) order.push_back(static_cast<int>(e));
        // Stable, so events with equal times fire in the order they were listed: times 0.5, 0.2,
        // 0.5 give the order 1, 0, 2. Sorting by the unclamped time still suits FireEvents,
        // because clamping never swaps two events.
        std::stable_sort(order.begin(), order.end(), [&state](int a, int b) {
            return state.events[static_cast<std::size_t>(a)].time <
                   state.events[static_cast<std::size_t>(b)].time;
        });
    }
    // Only the log line is made here; the fall back to the first state happens in OnEnable.
    if (!c.defaultState.empty() && FindState(c.defaultState) < 0) {
        warn(fmt::format("Animator '{}': default state '{}' is not in the controller; using the first state",
                         who, c.defaultState));
    }

    for (const AnimatorTransition& t : c.transitions) {
        const int from = FindState(t.from);
        const int to = FindState(t.to);
        if (from < 0 || to < 0) {
            warn(fmt::format("Animator '{}': transition '{}' -> '{}' names an unknown state; it is ignored",
                             who, t.from, t.to));
            continue;
        }
        // ConditionsHold is true for an empty list, so without this check such a transition would
        // be taken on the state's first Advance.
        if (t.conditions.empty() && !t.hasExitTime) {
            warn(fmt::format(
                "Animator '{}': transition '{}' -> '{}' has neither a condition nor an exit time; it is "
                "ignored",
                who, t.from, t.to));
            continue;
        }
        ResolvedTransition r{to, t.hasExitTime, t.exitTime, {}};
        bool usable = true;
        for (const AnimatorCondition& cond : t.conditions) {
            int p = -1;
            // The first parameter of that name wins, as in FindParameter, so setters and
            // conditions agree on the slot if a name is repeated.
            for (std::size_t i = 0; i < c.parameters.size(); ++i) {
                if (c.parameters[i].name == cond.parameter) {
                    p = static_cast<int>(i);
                    break;
                }
            }
            if (p < 0) {
                warn(fmt::format(
                    "Animator '{}': transition '{}' -> '{}' tests unknown parameter '{}'; it is ignored", who,
                    t.from, t.to, cond.parameter));
                // One bad condition discards the whole transition. Dropping just the condition
                // would leave a transition that is easier to take than the one described.
                usable = false;
                break;
            }
            if (!ModeFits(cond.mode, c.parameters[static_cast<std::size_t>(p)].type)) {
                warn(
                    fmt::format("Animator '{}': transition '{}' -> '{}' tests parameter '{}' of type {} in a "
                                "way that does "
                                "not fit it; it is ignored",
                                who, t.from, t.to, cond.parameter,
                                TypeName(c.parameters[static_cast<std::size_t>(p)].type)));
                usable = false;
                break;
            }
            r.conditions.push_back({cond.mode, p, cond.threshold});
        }
        // Appended in the controller's order, which is also their priority: Advance takes the
        // first that qualifies.
        if (usable) runtime_[static_cast<std::size_t>(from)].transitions.push_back(std::move(r));
    }
}

// Returns the first state of that name, or -1 when there is none or no controller is set.
int Animator::FindState(std::string_view name) const {
    if (!controller_) return -1;
    const auto& states = controller_->states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Returns an index valid for both the controller's parameters and values_, or -1 after logging.
// The search ends at the first name match even if its type is wrong. `triggerAsBool` lets GetBool
// read a trigger, while SetBool passes false and so cannot set one.
int Animator::FindParameter(std::string_view name, AnimatorParameterType type, bool triggerAsBool) const {
    const std::string& who = gameObject() ? gameObject()->Name() : std::string();
    if (controller_) {
        const auto& params = controller_->parameters;
        for (std::size_t i = 0; i < params.size(); ++i) {
            if (params[i].name != name) continue;
            const bool fits =
                params[i].type == type || (triggerAsBool && type == AnimatorParameterType::Bool &&
                                           params[i].type == AnimatorParameterType::Trigger);
            if (fits) return static_cast<int>(i);
            log::Warn("Animator '{}': parameter '{}' is of type {}, not {}", who, name,
                      TypeName(params[i].type), TypeName(type));
            return -1;
        }
    }
    log::Warn("Animator '{}': no parameter named '{}'", who, name);
    return -1;
}

// ---- parameters

void Animator::SetTrigger(std::string_view name) {
    // A trigger shares the `b` field with bools, so If and GetBool work on both. It stays set
    // until a transition that tests it is taken or ResetTrigger clears it.
    if (const int i = FindParameter(name, AnimatorParameterType::Trigger, false); i >= 0)
        values_[static_cast<std::size_t>(i)].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int i = FindParameter(name, AnimatorParameterType::Trigger, false); i >= 0)
        values_[static_cast<std::size_t>(i)].b = false;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = FindParameter(name, AnimatorParameterType::Float, false); i >= 0)
        values_[static_cast<std::size_t>(i)].f = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = FindParameter(name, AnimatorParameterType::Int, false); i >= 0)
        values_[static_cast<std::size_t>(i)].i = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = FindParameter(name, AnimatorParameterType::Bool, false); i >= 0)
        values_[static_cast<std::size_t>(i)].b = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = FindParameter(name, AnimatorParameterType::Float, false);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = FindParameter(name, AnimatorParameterType::Int, false);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = FindParameter(name, AnimatorParameterType::Bool, true);
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

// ---- playing

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int s = FindState(stateName);
    if (s < 0) {
        log::Warn("Animator '{}': no state named '{}'", gameObject()->Name(), stateName);
        return;
    }
    // The state already playing is no special case: it is exited and entered again from the given
    // time.
    EnterState(s, normalizedTime);
}

void Animator::OnEnable() {
    // With a state already current this does nothing, so enabling again carries on where the state
    // stood, and a state played earlier is not replaced by the default.
    if (!controller_ || current_ >= 0 || controller_->states.empty()) return;
    const int s = FindState(controller_->defaultState);
    EnterState(s >= 0 ? s : 0, 0.0f);
}

void Animator::Update() {
    Advance(Time::DeltaTime());
}

// Seconds in one pass, never below kMinLength, because callers divide by it. Needs a controller
// and a current state.
double Animator::PassLength() const {
    return std::max(static_cast<double>(controller_->states[static_cast<std::size_t>(current_)].length),
                    kMinLength);
}

// Copies the current state's figures for callbacks and GetCurrentState. The normalised time counts
// on over passes: 5 seconds into a state of length 2 gives 2.5.
void Animator::RefreshInfo() {
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(current_)];
    info_.normalizedTime = static_cast<float>(stateTime_ / PassLength());
    info_.length = s.length;
    info_.speed = s.speed;
    info_.loop = s.loop;
}

// Exits the old state, sets the new one up, shows its clip frame, then tells its behaviours.
// Events at the starting instant are not sent here but left to the next Advance, through fresh_.
void Animator::EnterState(int state, float normalizedTime) {
    // Held so that a callback replacing the controller cannot free what is being walked.
    const auto keep = controller_;
    const LifeWatch watch = Watch();
    // Makes any pass further up the call stack see that it was overtaken, and gives this one a
    // number to check itself against.
    const unsigned gen = ++generation_;
    if (current_ >= 0) {
        const int old = current_;
        // Cleared first: a behaviour that plays another state from its exit must not exit this one again.
        current_ = -1;
        for (const auto& b : keep->states[static_cast<std::size_t>(old)].behaviours) {
            if (b) b->OnStateExit(*this, info_, 0);
            if (!watch.Alive() || gen != generation_) return;
        }
    }
    current_ = state;
    const AnimatorState& s = keep->states[static_cast<std::size_t>(state)];
    // Negative, infinite and NaN starts count as 0. A start of 0.5 in a state of length 2 gives 1
    // second.
    stateTime_ = std::max(0.0f, std::isfinite(normalizedTime) ? normalizedTime : 0.0f) * PassLength();
    fresh_ = true;
    // No frame has this position, so ApplyFrame calls the clip even if the new state opens on the
    // same frame number as the old one.
    shownFrame_ = -1;
    info_.name = s.name;
    RefreshInfo();
    if (!ApplyFrame()) return;
    for (const auto& b : s.behaviours) {
        if (b) b->OnStateEnter(*this, info_, 0);
        if (!watch.Alive() || gen != generation_) return;
    }
}

// One frame of the current state, in the order events, clip, behaviours, transition. Any of the
// first three may change the state, which ends the frame's work here.
void Animator::Advance(float dt) {
    if (!controller_ || current_ < 0) return;
    const auto keep = controller_;
    const LifeWatch watch = Watch();
    const unsigned gen = generation_;
    const AnimatorState& s = keep->states[static_cast<std::size_t>(current_)];
    const double length = PassLength();
    // Negative factors count as 0, so time never runs backwards. A dt of 0.02 with speeds 2 and
    // 0.5 advances by 0.02 seconds.
    const double step =
        static_cast<double>(std::max(0.0f, dt)) * std::max(0.0f, speed) * std::max(0.0f, s.speed);
    const double from = stateTime_;
    const bool includeFrom = fresh_;
    // Cleared before any callback runs: a callback that enters a state sets it again, and a later
    // write here would lose that state's events at its starting instant.
    fresh_ = false;
    stateTime_ += step;
    RefreshInfo();

    if (!FireEvents(from, stateTime_, includeFrom)) return;
    if (!ApplyFrame()) return;
    for (const auto& b : s.behaviours) {
        if (b) b->OnStateUpdate(*this, info_, 0);
        if (!watch.Alive() || gen != generation_) return;
    }

    const double fromN = from / length;
    const double toN = stateTime_ / length;
    for (const ResolvedTransition& t : runtime_[static_cast<std::size_t>(current_)].transitions) {
        if (t.hasExitTime) {
            bool reached;
            // A state that does not loop keeps counting past its length, so once the exit is
            // reached it stays open and the conditions may come true later. A looping state offers
            // the exit only in the frame that crosses it, then again a pass later.
            if (!s.loop || t.exitTime < 0.0f) {
                reached = toN >= t.exitTime;
            } else {
                // The first offer of this exit at or after `from`: exitTime, exitTime + 1, ...
                const double k = std::max(
                    0.0, includeFrom ? std::ceil(fromN - t.exitTime) : std::floor(fromN - t.exitTime) + 1.0);
                // With exitTime 0.75 and a frame from 1.5 to 1.8, k is floor(0.75) + 1 = 1, so the
                // offer is at 1.75 and is reached.
                reached = t.exitTime + k <= toN;
            }
            if (!reached) continue;
        }
        if (!ConditionsHold(t)) continue;
        // Triggers are consumed only for the transition taken, and before EnterState, so one set
        // again by an enter or exit callback is kept.
        for (const ResolvedCondition& c : t.conditions) {
            if (keep->parameters[static_cast<std::size_t>(c.parameter)].type ==
                AnimatorParameterType::Trigger) {
                values_[static_cast<std::size_t>(c.parameter)].b = false;
            }
        }
        // Callbacks in here may rebuild runtime_, which `t` refers into, or end the animator, so
        // nothing is touched afterwards. Time beyond the exit point is not carried into the new
        // state.
        EnterState(t.to, 0.0f);
        return;
    }
}

// True when no condition fails, and so for an empty list, which is how a transition with only an
// exit time passes.
bool Animator::ConditionsHold(const ResolvedTransition& t) const {
    for (const ResolvedCondition& c : t.conditions) {
        const ParameterValue& v = values_[static_cast<std::size_t>(c.parameter)];
        const bool isInt =
            controller_->parameters[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = number == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = number != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Sends the events in the span after `from` up to and including `to`; `includeFrom` adds the
// starting instant itself. Consecutive frames share an end point, so leaving `from` out keeps an
// event there from being sent twice. With a looping length of 1, an event at 0.25 and a frame from
// 0.9 to 2.3, it is sent for 1.25 and 2.25.
bool Animator::FireEvents(double from, double to, bool includeFrom) {
    const auto keep = controller_;
    const AnimatorState& s = keep->states[static_cast<std::size_t>(current_)];
    if (s.events.empty()) return true;
    const std::vector<int>& order = runtime_[static_cast<std::size_t>(current_)].eventOrder;
    const LifeWatch watch = Watch();
    const unsigned gen = generation_;
    const double length = PassLength();

    // A state that does not loop has one pass; a looping one repeats its events on every pass the
    // frame went through, in order, even when the frame skipped over whole passes.
    double firstPass = 0.0;
    double lastPass = 0.0;
    if (s.loop) {
        firstPass = std::floor(from / length);
        lastPass = std::floor(to / length);
        firstPass = std::max(firstPass, lastPass - kMaxPassesPerFrame);
    }
    for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
        for (const int e : order) {
            const AnimationEvent& ev = s.events[static_cast<std::size_t>(e)];
            // An event timed past the end is pulled back to the end of the pass, so it is still
            // sent.
            const double at = pass * length + std::clamp(static_cast<double>(ev.time), 0.0, length);
            const bool after = includeFrom ? at >= from : at > from;
            if (!after || at > to) continue;
            gameObject()->SendMessage(ev.function, ev.argument);
            // Leaving at once matters: `order` refers into runtime_, which a controller change in
            // the callback rebuilds.
            if (!watch.Alive() || gen != generation_) return false;
        }
    }
    return true;
}

// Shows the last listed frame whose time has come, or the first frame before that; the frames must
// be in time order for this to be right.
bool Animator::ApplyFrame() {
    const auto keep = controller_;
    const AnimatorState& s = keep->states[static_cast<std::size_t>(current_)];
    if (s.clip.frames.empty() || !s.clip.apply) return true;
    const double length = PassLength();
    // A looping state wraps, so 2.3 seconds at length 1 looks up 0.3; any other holds at its end
    // and keeps its last frame.
    const double t = s.loop ? std::fmod(stateTime_, length) : std::min(stateTime_, length);
    int frame = 0;
    for (std::size_t i = 0; i < s.clip.frames.size(); ++i) {
        if (s.clip.frames[i].time <= t) frame = static_cast<int>(i);
    }
    // Compares positions in the list, not the `index` values, so two neighbouring frames with the
    // same index still each call `apply`.
    if (frame == shownFrame_) return true;
    // Stored before the call: if `apply` enters another state, that state's own shown frame must
    // not be overwritten afterwards.
    shownFrame_ = frame;
    const LifeWatch watch = Watch();
    const unsigned gen = generation_;
    s.clip.apply(*this, s.clip.frames[static_cast<std::size_t>(frame)].index);
    return watch.Alive() && gen == generation_;
}

}  // namespace zeph::engine
