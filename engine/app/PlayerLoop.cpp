#include "engine/app/PlayerLoop.h"

#include <array>

#include "engine/core/Frame.h"
#include "engine/input/Input.h"
#include "engine/platform/MainThread.h"
#include "engine/task/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UI.h"

namespace zeph::engine {
namespace {

struct LoopState {
    std::array<std::vector<std::function<void()>>, 3> hooks;
    double fixedAccumulator = 0.0;
};

LoopState& State() {
    static LoopState state;
    return state;
}

void RunHooks(LoopPhase phase) {
    for (const auto& hook : State().hooks[static_cast<std::size_t>(phase)]) hook();
}

// A long hitch must not make the game catch up for seconds of fixed steps in one frame.
constexpr int kMaxFixedStepsPerFrame = 8;

}  // namespace

void PlayerLoop::RunFrame(double unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    Input::BeginFrame();
    MainThread::Drain();
    // Pointer events reach the UI before any per-frame hook, so a click is handled in the frame it lands.
    EventSystem::Update();

    LoopState& s = State();
    const double step = Time::FixedDeltaTime();
    s.fixedAccumulator += Time::DeltaTime();
    int steps = 0;
    // The step is a float: a frame of exactly three steps must not come out as two by rounding.
    while (s.fixedAccumulator + 1e-6 >= step && steps < kMaxFixedStepsPerFrame) {
        RunHooks(LoopPhase::FixedStep);
        Frame::FixedUpdate();
        RunHooks(LoopPhase::AfterFixedStep);
        s.fixedAccumulator -= step;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) s.fixedAccumulator = 0.0;

    Frame::Update();
    Frame::RunRoutines();
    TaskScheduler::Tick();
    Frame::RunDelayedCalls();
    Tweens::Update();
    Frame::LateUpdate();
    RunHooks(LoopPhase::Render);
    Frame::EndOfFrame();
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
    TaskScheduler::Reset();
    Tweens::Reset();
    UI::Reset();
    State().fixedAccumulator = 0.0;
    Time::Reset();
}

}  // namespace zeph::engine
