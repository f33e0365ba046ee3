#pragma once
// One frame of the game, in the engine's fixed order. The core runs its own passes (the components'
// hooks, routines, delayed calls, end-of-frame destruction) and leaves a phase for each module it does not
// know: a module installs its work in its phase, so the order lives here and no module reaches up to the
// loop's owner. The runners call RunFrame; tests call it too, so that every phase runs exactly as in play.
//
// A frame: time advances; Input; PostedWork; Events; then per fixed step FixedStep, the components'
// FixedUpdate, AfterFixedStep; the components' Update; routines; Tasks; delayed calls; Tweens; the
// components' LateUpdate; UiRefresh; Render; end-of-frame destruction.

#include <functional>

namespace zeph::engine {

enum class LoopPhase {
    Input,           // the frame's input snapshot (the input module)
    PostedWork,      // work other threads posted to the main thread (the platform module)
    Events,          // pointer events to the UI, before any component hook sees the frame (the UI module)
    FixedStep,       // once per fixed step, before the components' FixedUpdate (physics steps here)
    AfterFixedStep,  // once per fixed step, after FixedUpdate (contact callbacks are delivered here)
    Tasks,           // after the routines (the task module)
    Tweens,          // after the delayed calls (the tween module)
    UiRefresh,  // once the frame's changes are made, after LateUpdate: the canvases laid out (the UI module)
    Render,     // once a frame, after the UI refresh
};

class PlayerLoop {
  public:
    // Runs one frame that lasted `unscaledDelta` real seconds.
    static void RunFrame(double unscaledDelta);

    // A module's standing work in its phase, with what Shutdown runs to clear the module's state (may be
    // null). A module installs itself from a static registrar in the source that holds its frame work,
    // so a program has the phase exactly when it links that work. Returns true, for the registrar.
    static bool Install(LoopPhase phase, void (*run)(), void (*reset)() = nullptr);

    // Work that a runner or a test adds for a while (the render pass, a physics step); after the
    // installed work of the same phase. ClearHooks drops these and keeps what modules installed.
    static void AddHook(LoopPhase phase, std::function<void()> hook);
    static void ClearHooks();

    // Ends the world: quit hooks, then everything destroyed, then each module's reset in the frame's
    // order; frame time back to 0.
    static void Shutdown();
};

}  // namespace zeph::engine
