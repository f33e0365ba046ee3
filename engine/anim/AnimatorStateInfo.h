#pragma once
// What an Animator tells about the state it is in: its name, how far it has run and how long it is.

#include <string>
#include <string_view>

namespace zeph::engine {

struct AnimatorStateInfo {
    std::string name;  // empty when there is no current state
    // Passes through the state so far: 0.5 is half-way through the first pass; a looping state counts on
    // past 1 (2.25 is a quarter into its third pass), as does a state that has reached its end.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // one pass, in seconds at speed 1
    float speed = 1.0f;   // the state's own speed
    bool loop = false;

    [[nodiscard]] bool IsName(std::string_view n) const { return name == n; }
};

}  // namespace zeph::engine
