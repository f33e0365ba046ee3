/*
 * Forwards each step of the player loop to the World that holds the objects, routines and delayed
 * calls. The only state kept here is the pause flag.
 */
#include "engine/core/Frame.h"

#include "engine/core/internal/World.h"
#include "engine/time/Time.h"

namespace zeph::engine {

using detail::World;

namespace {
bool gPaused = false;
}  // namespace

void Frame::FixedUpdate() {
    World::Get().FixedUpdatePass();
}
void Frame::Update() {
    World::Get().UpdatePass();
}
void Frame::RunRoutines() {
    World::Get().routines.RunFrame();
}

void Frame::RunDelayedCalls() {
    World::PassScope scope;
    World::Get().calls.RunDue(Time::Now());
}

void Frame::LateUpdate() {
    World::Get().LateUpdatePass();
}
void Frame::EndOfFrame() {
    World::Get().EndOfFramePass();
}
void Frame::Quit() {
    World::Get().QuitPass();
}
void Frame::ApplicationPause(bool paused) {
    if (paused == gPaused) return;
    // Stored before the pass, so a component that calls ApplicationPaused() from its callback
    // reads the new state.
    gPaused = paused;
    World::Get().PausePass(paused);
}
bool Frame::ApplicationPaused() {
    return gPaused;
}
void Frame::ResetWorld() {
    gPaused = false;
    World::Get().Reset();
}

}  // namespace zeph::engine
