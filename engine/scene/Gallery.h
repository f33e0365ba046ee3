#pragma once
// The engine's gallery: a scene named "gallery" that shows what the world renderer draws (sprites, sliced,
// tiled and filled images, the grey blend, texts in the game's scripts, rich text, a line, a trail,
// particles and a tween in flight), with the bottom of the screen left free for the UI kit's widgets.

namespace zeph::engine {

// Registers the scene; load it with SceneManager::LoadScene("gallery").
void RegisterGalleryScene();

}  // namespace zeph::engine
