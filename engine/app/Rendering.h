#pragma once
// Draws frames as play does: the render pass in the player loop's Render phase, the UI drawn over the
// world, on a screen of the target's size. The runners start it, and so do the tests that look at frames.

#include "engine/scene/RenderSystem.h"

namespace zeph::engine {

// Makes the target and wires the pass; false, with nothing wired, when the target could not be made.
// RenderSystem::Shutdown and PlayerLoop::ClearHooks undo it.
bool StartRendering(const RenderSystemDef& def);

}  // namespace zeph::engine
