/*
 * Opens the window in steps (video subsystem, window, renderer, virtual size) and hands the
 * renderer to SdlTarget through Attach. A step that fails undoes the earlier ones in reverse, and
 * the destructor takes the same way back.
 */
#include "engine/render/WindowTarget.h"

#include "engine/core/Log.h"

namespace zeph::engine {

std::unique_ptr<WindowTarget> WindowTarget::Create(const WindowTargetDef& def) {
    if (def.windowWidth <= 0 || def.windowHeight <= 0 || def.virtualWidth <= 0 || def.virtualHeight <= 0) {
        log::Warn("WindowTarget: bad size {}x{} (virtual {}x{})", def.windowWidth, def.windowHeight,
                  def.virtualWidth, def.virtualHeight);
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::Warn("WindowTarget: no video: {}", SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          def.windowWidth, def.windowHeight, flags);
    if (window == nullptr) {
        log::Warn("WindowTarget: cannot open a window: {}", SDL_GetError());
        // SDL counts the starts of a subsystem, so each successful start needs one matching quit,
        // on failure paths as well.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = nullptr;
    if (!def.software) {
        renderer = SDL_CreateRenderer(window, -1,
                                      SDL_RENDERER_ACCELERATED | (def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    }
    // Reached when software was asked for and also when the accelerated renderer could not be
    // made.
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        log::Warn("WindowTarget: no renderer: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Drawing uses virtual units from here on: 1080x2400 shown in 540x1200 output pixels is scaled
    // by 0.5.
    SDL_RenderSetLogicalSize(renderer, def.virtualWidth, def.virtualHeight);
    std::unique_ptr<WindowTarget> target(new WindowTarget(window));
    target->Attach(renderer, def.virtualWidth, def.virtualHeight);
    return target;
}

WindowTarget::~WindowTarget() {
    // Must come first: the base destructor runs only after this body, when the window is already
    // gone.
    Detach();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowTarget::Present() {
    SDL_RenderPresent(Renderer());
}

}  // namespace zeph::engine
