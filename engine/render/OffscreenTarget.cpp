/*
 * Owns an RGBA32 surface in memory and the software renderer that draws into it. Create makes the
 * surface, then the renderer, then hands the renderer to the base class through Attach; the
 * destructor releases them in reverse. SaveScreenshot and ReadPixel read the surface directly, so
 * each flushes the renderer's queued commands first.
 */
#include "engine/render/OffscreenTarget.h"

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"

namespace zeph::engine {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        log::Warn("OffscreenTarget: bad size {}x{}", width, height);
        return nullptr;
    }
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (frame == nullptr) {
        log::Warn("OffscreenTarget: cannot make a {}x{} frame: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    if (renderer == nullptr) {
        log::Warn("OffscreenTarget: no software renderer: {}", SDL_GetError());
        // No target owns the surface yet, so it has to be freed by hand on this path.
        SDL_FreeSurface(frame);
        return nullptr;
    }
    std::unique_ptr<OffscreenTarget> target(new OffscreenTarget(frame));
    target->Attach(renderer, width, height);
    return target;
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the frame, so it goes before the frame does.
    Detach();
    SDL_FreeSurface(frame_);
}

bool OffscreenTarget::SaveScreenshot(const std::string& path) {
    SDL_RenderFlush(Renderer());
    std::string error;
    if (!SavePng(*frame_, path, error)) {
        log::Warn("OffscreenTarget: cannot save '{}': {}", path, error);
        return false;
    }
    return true;
}

Colour OffscreenTarget::ReadPixel(int x, int y) {
    SDL_RenderFlush(Renderer());
    if (x < 0 || y < 0 || x >= frame_->w || y >= frame_->h) return Colour::Clear();
    // Four bytes per pixel, in R, G, B, A memory order; rows lie pitch bytes apart, which can be
    // more than w * 4.
    const auto* p = static_cast<const Uint8*>(frame_->pixels) + y * frame_->pitch + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace zeph::engine
