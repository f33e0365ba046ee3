#pragma once
// Frames saved as PNG files for speed: no row filters and light compression. A headless run saves one
// 1080x2400 frame, and the encoder's default effort cost more than the 600 frames before it; the pixels
// are the same, the file somewhat larger.

#include <string>

struct SDL_Surface;

namespace zeph::engine {

// Writes an RGBA32 surface to `path`; false, with the reason in `error`, when it cannot.
bool SavePng(const SDL_Surface& rgba, const std::string& path, std::string& error);

}  // namespace zeph::engine
