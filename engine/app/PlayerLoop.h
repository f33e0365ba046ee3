#pragma once
// One frame of the game, in the engine's fixed order: input and posted work, fixed steps, the per-frame
// hook, routines and tasks, delayed calls, tweens, the after-frame hook, render, end-of-frame destruction.
// The runners call RunFrame; tests call it too, so that every phase runs exactly as in play.

#include <functional>
#include <vector>

namespace zeph::engine {

enum class LoopPhase {
    FixedStep,       // once per fixed step, before the components' FixedUpdate (physics steps here)
    AfterFixedStep,  // once per fixed step, after FixedUpdate (contact callbacks are delivered here)
    Render,          // once a frame, after LateUpdate
};

class PlayerLoop {
  public:
    // Runs one frame that lasted `unscaledDelta` real seconds.
    static void RunFrame(double unscaledDelta);

    // Modules that the core does not know (physics, render) add their work to a phase.
    static void AddHook(LoopPhase phase, std::function<void()> hook);
    static void ClearHooks();

    // Ends the world: quit hooks, then everything destroyed; frame time back to 0.
    static void Shutdown();
};

}  // namespace zeph::engine
