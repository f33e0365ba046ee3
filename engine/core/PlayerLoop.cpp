#include "engine/core/PlayerLoop.h"

#include <array>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/time/Time.h"

namespace zeph::engine {
namespace {

constexpr std::size_t kPhases = static_cast<std::size_t>(LoopPhase::Render) + 1;

struct Installed {
    void (*run)() = nullptr;
    void (*reset)() = nullptr;
};

struct LoopState {
    std::array<std::vector<Installed>, kPhases> installed;
    std::array<std::vector<std::function<void()>>, kPhases> hooks;
    double fixedAccumulator = 0.0;
};

// Made on first use: modules install from static registrars, before main and in no fixed order.
LoopState& State() {
    static LoopState state;
    return state;
}

void RunPhase(LoopPhase phase) {
    const auto index = static_cast<std::size_t>(phase);
    for (const Installed& work : State().installed[index]) work.run();
    for (const auto& hook : State().hooks[index]) hook();
}

// A long hitch must not make the game catch up for seconds of fixed steps in one frame.
constexpr int kMaxFixedStepsPerFrame = 8;

}  // namespace

void PlayerLoop::RunFrame(double unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    RunPhase(LoopPhase::Input);
    RunPhase(LoopPhase::PostedWork);
    // Pointer events reach the UI before any per-frame hook, so a click is handled in the frame it lands.
    RunPhase(LoopPhase::Events);

    LoopState& s = State();
    const double step = Time::FixedDeltaTime();
    s.fixedAccumulator += Time::DeltaTime();
    int steps = 0;
    // The step is a float: a frame of exactly three steps must not come out as two by rounding.
    while (s.fixedAccumulator + 1e-6 >= step && steps < kMaxFixedStepsPerFrame) {
        RunPhase(LoopPhase::FixedStep);
        Frame::FixedUpdate();
        RunPhase(LoopPhase::AfterFixedStep);
        s.fixedAccumulator -= step;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) s.fixedAccumulator = 0.0;

    Frame::Update();
    Frame::RunRoutines();
    RunPhase(LoopPhase::Tasks);
    Frame::RunDelayedCalls();
    RunPhase(LoopPhase::Tweens);
    Frame::LateUpdate();
    RunPhase(LoopPhase::UiRefresh);
    RunPhase(LoopPhase::Render);
    Frame::EndOfFrame();
}

bool PlayerLoop::Install(LoopPhase phase, void (*run)(), void (*reset)()) {
    if (run != nullptr) State().installed[static_cast<std::size_t>(phase)].push_back({run, reset});
    return true;
}

void PlayerLoop::AddHook(LoopPhase phase, std::function<void()> hook) {
    State().hooks[static_cast<std::size_t>(phase)].push_back(std::move(hook));
}

void PlayerLoop::ClearHooks() {
    for (auto& list : State().hooks) list.clear();
}

void PlayerLoop::Shutdown() {
    Frame::Quit();
    Frame::ResetWorld();
    for (const auto& phase : State().installed)
        for (const Installed& work : phase)
            if (work.reset != nullptr) work.reset();
    State().fixedAccumulator = 0.0;
    Time::Reset();
}

}  // namespace zeph::engine
