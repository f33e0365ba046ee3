/*
 * Both calls try SDL's clipboard first and fall back to a mutex-guarded string when video is not
 * up or SDL fails.
 */
#include "engine/platform/Clipboard.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <SDL2/SDL.h>

#include <mutex>

namespace zeph::engine {
namespace {

std::mutex gMutex;
std::string gText;

bool UseSystem() {
    return !Platform::Headless() && SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
    if (UseSystem()) {
        // SDL needs a terminating null, which a string_view does not promise; text after an
        // embedded null is not passed on.
        const std::string copy(text);
        if (SDL_SetClipboardText(copy.c_str()) == 0) return;
        log::Warn("Clipboard: the system clipboard refused the text: {}", SDL_GetError());
    }
    std::lock_guard lock(gMutex);
    gText = text;
}

std::string Clipboard::GetText() {
    if (UseSystem()) {
        char* text = SDL_GetClipboardText();
        if (text != nullptr) {
            std::string result(text);
            // SDL allocated this text, so it must go back through SDL_free.
            SDL_free(text);
            return result;
        }
    }
    std::lock_guard lock(gMutex);
    return gText;
}

}  // namespace zeph::engine
