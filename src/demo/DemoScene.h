#pragma once
// A small scene that shows the engine's core at work before the game's own scenes exist: objects moved
// by their per-frame hook, a delayed call by name, a routine, and a change to a second scene.

namespace zeph {

// Registers the scenes "Demo" and "DemoEnd".
void RegisterDemoScenes();

}  // namespace zeph
