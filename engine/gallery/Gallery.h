#pragma once
// The engine's gallery: a scene named "gallery" that shows what the world renderer draws (sprites, sliced,
// tiled and filled images, the grey blend, texts in the game's scripts, rich text, a line, a trail,
// particles and a tween in flight) and, on a screen-space canvas in the bottom strip, the UI kit's widgets
// (buttons, toggles, a slider, a masked scroll view and a recycling list of 1,000 items).

namespace zeph::engine {

// Registers the scene; load it with SceneManager::LoadScene("gallery").
void RegisterGalleryScene();

}  // namespace zeph::engine
