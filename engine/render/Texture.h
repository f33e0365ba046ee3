#pragma once
// A texture as the renderer's core sees it: RGBA pixels in memory (an SDL surface) with an id and a
// version. Render targets upload it to their own backend on first use and again whenever the version
// moves on, so draw lists never hold backend objects and the null target needs no pixels on a GPU.

#include "engine/core/LifeToken.h"
#include "engine/render/Math.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

struct SDL_Surface;

namespace zeph::engine {

class Texture {
  public:
    // A PNG (or any format SDL_image reads) by file path; nullptr and one log line when it cannot be read.
    [[nodiscard]] static std::shared_ptr<Texture> Load(const std::string& path);
    // Encoded PNG or JPEG bytes. Refused (nullptr and one log line) when they are neither, when the
    // header declares more than `maxSide` pixels a side (read before anything is decoded), or when they
    // do not decode.
    [[nodiscard]] static std::shared_ptr<Texture> FromEncoded(const std::uint8_t* data, std::size_t size,
                                                              std::string name, int maxSide = 16384);
    // The width and height the header of encoded PNG or JPEG bytes declares; {0, 0} when there is none.
    [[nodiscard]] static std::pair<int, int> EncodedSize(const std::uint8_t* data, std::size_t size);
    // Tightly packed RGBA bytes, row 0 at the top; nullptr for a bad size.
    [[nodiscard]] static std::shared_ptr<Texture> FromPixels(int width, int height, const std::uint8_t* rgba,
                                                             std::string name = "pixels");
    // Filled with one colour.
    [[nodiscard]] static std::shared_ptr<Texture> Create(int width, int height, Colour fill = Colour::Clear(),
                                                         std::string name = "blank");

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] std::uint64_t Id() const { return id_; }
    [[nodiscard]] std::uint64_t Version() const { return version_; }
    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] LifeWatch Watch() const { return life_.Watch(); }

    // The pixels, SDL_PIXELFORMAT_RGBA32. Call MarkChanged after writing to them.
    [[nodiscard]] SDL_Surface* Surface() const { return surface_; }
    void MarkChanged() { ++version_; }
    [[nodiscard]] Colour PixelAt(int x, int y) const;

    // The same texture in greys (Rec. 601 luma, alpha kept), made on first use and remade when this
    // texture changes. Drawing an item fully grey samples it instead of tinting per pixel.
    [[nodiscard]] const Texture* GreyCopy() const;

  private:
    Texture(SDL_Surface* surface, std::string name);

    SDL_Surface* surface_;
    int width_;
    int height_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    std::string name_;
    mutable std::unique_ptr<Texture> grey_;
    mutable std::uint64_t greyOfVersion_ = 0;
    LifeToken life_;
};

}  // namespace zeph::engine
