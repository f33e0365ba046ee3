#pragma once
// Shared by the animator tests: the core tests' fixture and frame stepper, and a small locomotion
// controller:
//
//   Idle (loop, 1 s) --speed > 0.5--> Run (loop, 0.5 s) --speed < 0.1--> Idle
//   Idle --jump (trigger)--> Jump (0.4 s) --exit time 1--> Idle
//   Idle --lives == 0--> Dead          Run --not grounded--> Dead

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "tests/engine/core/CoreTestSupport.h"

#include <memory>

namespace zeph::engine::testing {

inline std::shared_ptr<AnimatorController> Locomotion() {
    using P = AnimatorParameterType;
    using M = AnimatorConditionMode;
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"speed", P::Float},
                     {"jump", P::Trigger},
                     {"grounded", P::Bool, 0, 0, true},
                     {"lives", P::Int, 0, 3}};
    c->states = {{"Idle", 1.0f, 1.0f, true},
                 {"Run", 0.5f, 1.0f, true},
                 {"Jump", 0.4f, 1.0f, false},
                 {"Dead", 1.0f, 1.0f, false}};
    c->transitions = {
        {"Idle", "Run", {{M::Greater, "speed", 0.5f}}},
        {"Run", "Idle", {{M::Less, "speed", 0.1f}}},
        {"Idle", "Jump", {{M::If, "jump"}}},
        {"Jump", "Idle", {}, true, 1.0f},
        {"Idle", "Dead", {{M::Equals, "lives", 0}}},
        {"Run", "Dead", {{M::IfNot, "grounded"}}},
    };
    return c;
}

class AnimatorTest : public CoreTest {
  protected:
    Animator* MakeAnimator(std::shared_ptr<const AnimatorController> controller) {
        return GameObject::Create("animated")->AddComponent<Animator>(std::move(controller));
    }
    static std::string State(const Animator* a) { return a->GetCurrentState().name; }
};

}  // namespace zeph::engine::testing
