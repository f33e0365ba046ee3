#pragma once
// The entry points the player loop calls once a frame (after Time::BeginFrame), in this order:
// FixedUpdate (once per fixed step), Update, RunRoutines, RunDelayedCalls, LateUpdate, EndOfFrame.
// Each pass tolerates components being added, disabled or destroyed while it runs.

namespace zeph::engine {

class Frame {
  public:
    // Pending Starts, then FixedUpdate on every active and enabled component.
    static void FixedUpdate();
    // Pending Starts, then Update on every active and enabled component. A component added during the
    // pass gets its Start (and then Update) on the next pass.
    static void Update();
    // Resumes the routines whose wait is over.
    static void RunRoutines();
    // Runs every delayed call that is due, in due-time order, same-time calls in the order scheduled.
    static void RunDelayedCalls();
    static void LateUpdate();
    // Resumes WaitEndOfFrame routines, runs due delayed destroys, destroys everything marked, then performs
    // a pending scene load.
    static void EndOfFrame();
    // OnApplicationQuit on every component.
    static void Quit();
    // OnApplicationPause(paused) on every component, when that changes the app's state (a second pause
    // in a row does nothing); runners raise it, tests may too.
    static void ApplicationPause(bool paused);
    [[nodiscard]] static bool ApplicationPaused();
    // Destroys every object (the surviving set too) and drops pending calls, routines, destroys and loads.
    static void ResetWorld();
};

}  // namespace zeph::engine
