#pragma once
// The part the window and offscreen targets share: drawing a DrawList through an SDL_Renderer, one
// SDL_RenderGeometry call per batch, and keeping each Texture's backend copy up to date (uploaded on
// first use and when its version moves on; dropped once the Texture is gone).
//
// SDL's software renderer maps texture coordinate 1 to the texture's last texel rather than past it, so
// a sprite drifts by up to a texel towards its far edge and picks up its atlas neighbour's pixels. On a
// software renderer each texture is therefore uploaded one texel wider and taller, its last column and
// row repeated, which makes the same coordinates land on the intended texels.

#include "engine/core/LifeToken.h"
#include "engine/render/RenderTarget.h"

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zeph::engine {

class Texture;

class SdlTarget : public RenderTarget {
  public:
    ~SdlTarget() override;

    void Clear(Colour colour) override;
    FrameStats Draw(const DrawList& list) override;
    bool SaveScreenshot(const std::string& path) override;

    // Backend textures held now (for tests of the upload cache).
    [[nodiscard]] std::size_t CachedTextureCount() const { return cache_.size(); }

  protected:
    SdlTarget() = default;
    // Takes ownership of the renderer.
    void Attach(SDL_Renderer* renderer, int width, int height);
    // Destroys the backend textures and the renderer (before what it draws into goes away).
    void Detach();
    [[nodiscard]] SDL_Renderer* Renderer() const { return renderer_; }
    [[nodiscard]] int TargetWidth() const { return width_; }
    [[nodiscard]] int TargetHeight() const { return height_; }

  private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        LifeWatch watch;
    };
    SDL_Texture* Upload(const Texture& texture, FrameStats& stats);
    void DropDeadTextures();
    void DropAll();

    SDL_Renderer* renderer_ = nullptr;
    bool padTextures_ = false;
    std::vector<std::uint32_t> padded_;
    int width_ = 0, height_ = 0;
    std::unordered_map<std::uint64_t, Cached> cache_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace zeph::engine
