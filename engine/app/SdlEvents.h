#pragma once
// The desktop runner's window system, translated: SDL's events go to the input module's feeds and to the
// focused input field's text entry, SDL's key codes map onto KeyCode, and SDL's text input is the text
// entry switch that input fields turn. Tests feed SDL events through here as the runner does.

#include "engine/input/KeyCode.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keycode.h>

namespace zeph::engine {

// Mouse, wheel, finger and key events to Input (a touch's mouse copy and a held key's repeats are dropped);
// text and Backspace or Return to the focused input field. Other events are ignored.
void ForwardSdlEvent(const SDL_Event& event);

// None for keys the game ignores.
[[nodiscard]] KeyCode KeyFromSdl(SDL_Keycode key);

// Starts or stops SDL's text input, when SDL's video is up (never in a headless run).
void SdlTextEntry(bool on);

}  // namespace zeph::engine
