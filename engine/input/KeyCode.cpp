/*
 * Maps SDL key codes to the engine's own by offset within the letter, digit and function key
 * ranges, and one by one for the rest. A key without a counterpart becomes None, which Input
 * ignores when fed.
 */
#include "engine/input/KeyCode.h"

namespace zeph::engine {

KeyCode KeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    // The range ends at F12 because SDL's codes for F13 and up do not follow on from it.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_RETURN:
            return KeyCode::Return;
        // The phone's back button arrives as AC_BACK and is read by the game as Escape.
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        default:
            return KeyCode::None;
    }
}

}  // namespace zeph::engine
