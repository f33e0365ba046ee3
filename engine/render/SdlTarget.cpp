/*
 * Draws lists through an SDL renderer and keeps a backend copy of each texture between frames.
 * Attach comes before any drawing, as it takes over the renderer and records the size; Detach ends
 * that ownership. Draw first drops copies whose texture has died, then for each batch uploads a
 * new or changed texture, sets the clip, gathers the items' geometry into reused buffers and
 * submits it. SaveScreenshot reads the renderer's output back into a temporary surface.
 */
#include "engine/render/SdlTarget.h"

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace zeph::engine {
namespace {

Uint8 ToByte(float v) {
    // Adding 0.5 before the cast rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

SdlTarget::~SdlTarget() {
    Detach();
}

void SdlTarget::Detach() {
    // Destroying a renderer also frees its textures, so the cached ones go first, while their
    // handles are still valid.
    DropAll();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    // A derived destructor may have detached already; with the pointer null and the cache empty,
    // the base destructor's call does nothing.
    renderer_ = nullptr;
}

void SdlTarget::Attach(SDL_Renderer* renderer, int width, int height) {
    renderer_ = renderer;
    width_ = width;
    height_ = height;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // Only a software renderer gets padded textures; if the query fails, none are padded.
    padTextures_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlTarget::Clear(Colour colour) {
    SDL_SetRenderDrawColor(renderer_, ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a));
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
}

void SdlTarget::DropAll() {
    for (auto& [id, cached] : cache_) SDL_DestroyTexture(cached.texture);
    cache_.clear();
}

void SdlTarget::DropDeadTextures() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (!it->second.watch.Alive()) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* SdlTarget::Upload(const Texture& texture, FrameStats& stats) {
    // An unknown id gets an empty entry here. It is erased again if the backend texture cannot be
    // made, so the next draw tries afresh.
    Cached& cached = cache_[texture.Id()];
    if (cached.texture == nullptr) {
        const int pad = padTextures_ ? 1 : 0;
        cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           texture.Width() + pad, texture.Height() + pad);
        if (cached.texture == nullptr) {
            log::Warn("Render target: cannot make a backend texture for '{}': {}", texture.Name(),
                      SDL_GetError());
            cache_.erase(texture.Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
        cached.watch = texture.Watch();
    }
    // Pixels are sent only when the version differs from the one last sent, so an unchanged
    // texture costs no upload.
    if (cached.version != texture.Version()) {
        const SDL_Surface* s = texture.Surface();
        if (padTextures_) {
            // The copy has one more column and row, which repeat the last ones: a 3x2 image
            // becomes 4x3, with the last pixel of each row doubled and row 1 used again as row 2.
            const int w = s->w, h = s->h, pw = w + 1;
            padded_.resize(static_cast<std::size_t>(pw) * (h + 1));
            for (int y = 0; y <= h; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const Uint8*>(s->pixels) + std::min(y, h - 1) * s->pitch);
                std::uint32_t* out = &padded_[static_cast<std::size_t>(y) * pw];
                std::copy(row, row + w, out);
                out[w] = row[w - 1];
            }
            SDL_UpdateTexture(cached.texture, nullptr, padded_.data(), pw * 4);
        } else {
            SDL_UpdateTexture(cached.texture, nullptr, s->pixels, s->pitch);
        }
        cached.version = texture.Version();
        ++stats.uploads;
    }
    return cached.texture;
}

FrameStats SdlTarget::Draw(const DrawList& list) {
    FrameStats stats;
    DropDeadTextures();
    const auto& sorted = list.SortedItems();
    const auto& srcVertices = list.Vertices();
    const auto& srcIndices = list.Indices();
    const auto height = static_cast<float>(height_);
    for (const DrawBatch& batch : list.Batches()) {
        SDL_Texture* texture = batch.texture != nullptr ? Upload(*batch.texture, stats) : nullptr;
        // A batch whose texture could not be made is skipped and left out of the item, batch,
        // vertex and index counts.
        if (batch.texture != nullptr && texture == nullptr) continue;
        // In a frame 100 high, a clip with y 10 and h 20 reaches up to 30, so its SDL rect starts
        // at 100 - 30 = 70.
        if (batch.clipped) {
            // Screen rects grow up from the bottom; SDL's grow down from the top.
            const SDL_Rect clip{static_cast<int>(std::floor(batch.clip.x)),
                                static_cast<int>(std::floor(height - batch.clip.YMax())),
                                static_cast<int>(std::ceil(batch.clip.w)),
                                static_cast<int>(std::ceil(batch.clip.h))};
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        vertices_.clear();
        indices_.clear();
        for (int i = batch.firstItem; i < batch.firstItem + batch.itemCount; ++i) {
            const DrawItem& item = *sorted[i];
            // Item indices count from the item's own first vertex, so they are shifted by what the
            // batch has gathered so far: after 4 vertices, index 2 becomes 6.
            const int base = static_cast<int>(vertices_.size());
            for (int v = item.firstVertex; v < item.firstVertex + item.vertexCount; ++v) {
                const Vertex& src = srcVertices[v];
                // Only the position is flipped; v already runs down the image, as SDL expects.
                vertices_.push_back(
                    {{src.position.x, height - src.position.y},
                     {ToByte(src.colour.r), ToByte(src.colour.g), ToByte(src.colour.b), ToByte(src.colour.a)},
                     {src.uv.x, src.uv.y}});
            }
            for (int k = item.firstIndex; k < item.firstIndex + item.indexCount; ++k) {
                indices_.push_back(base + srcIndices[k]);
            }
        }
        if (SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size())) != 0) {
            log::Warn("Render target: SDL_RenderGeometry failed: {}", SDL_GetError());
        }
        ++stats.batches;
        stats.items += batch.itemCount;
        stats.vertices += batch.vertexCount;
        stats.indices += batch.indexCount;
    }
    // The last batch's clip must not carry over to whatever uses the renderer next.
    SDL_RenderSetClipRect(renderer_, nullptr);
    return stats;
}

bool SdlTarget::SaveScreenshot(const std::string& path) {
    // The frame is sized from the renderer's real output, which can differ from the width and
    // height given to Attach.
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        log::Warn("Render target: no frame to save to '{}': {}", path, SDL_GetError());
        return false;
    }
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (frame == nullptr) {
        log::Warn("Render target: cannot save '{}': {}", path, SDL_GetError());
        return false;
    }
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) == 0;
    // SDL's message is copied at once, before a later SDL call can replace it.
    std::string error = ok ? std::string() : SDL_GetError();
    if (ok) ok = SavePng(*frame, path, error);
    if (!ok) log::Warn("Render target: cannot save '{}': {}", path, error);
    SDL_FreeSurface(frame);
    return ok;
}

}  // namespace zeph::engine
