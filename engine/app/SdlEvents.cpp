#include "engine/app/SdlEvents.h"

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "engine/ui/UI.h"

namespace zeph::engine {

void ForwardSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as finger events; their mouse copies would count them twice.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                               : event.button.button == SDL_BUTTON_RIGHT  ? 1
                               : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                          : -1;
            Input::FeedMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN,
                                   {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::FeedMouseMove({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Input::FingerPhase phase = event.type == SDL_FINGERDOWN ? Input::FingerPhase::Down
                                             : event.type == SDL_FINGERUP ? Input::FingerPhase::Up
                                                                          : Input::FingerPhase::Move;
            Input::FeedFinger(event.tfinger.fingerId, phase, event.tfinger.x, event.tfinger.y);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // Precise wheels and touchpads turn by fractions of a step; a flipped (natural) wheel reports
            // the content's way, undone here so the feed has the user's.
            ScreenPoint steps{event.wheel.preciseX, event.wheel.preciseY};
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = {-steps.x, -steps.y};
            Input::FeedScroll(steps);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat == 0)
                Input::FeedKey(KeyFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        default:
            break;
    }
    // Text entry sees every key press, repeats too (a held Backspace keeps deleting).
    if (event.type == SDL_TEXTINPUT) {
        UI::TypeText(event.text.text);
    } else if (event.type == SDL_KEYDOWN) {
        const SDL_Keycode sym = event.key.keysym.sym;
        UI::PressTextKey(sym == SDLK_KP_ENTER ? KeyCode::Return : KeyFromSdl(sym));
    }
}

KeyCode KeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    // SDL numbers F13 onwards apart from F1 to F12.
    if (key >= SDLK_F13 && key <= SDLK_F15)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F13) + (key - SDLK_F13));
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

void SdlTextEntry(bool on) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace zeph::engine
