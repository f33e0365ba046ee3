/*
 * Turns files, encoded bytes, raw pixels or a fill colour into RGBA32 surfaces and wraps each in a
 * Texture that owns it. The factories check size and convert first, so a surface reaches the
 * private constructor only with its bytes in R, G, B, A order and no side above kMaxSide. PixelAt
 * and GreyCopy rely on that and step four bytes a pixel without looking at the format. The version
 * counter ties writers to the grey copy: after MarkChanged, the next GreyCopy sees a different
 * number and redoes its pixels.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace zeph::engine {
namespace {

// Textures may be made on a loader thread; ids must stay unique.
std::uint64_t NextTextureId() {
    // The atomic increment gives two threads different numbers without a lock; the first id is 1.
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

Uint8 ToByte(float v) {
    // Adding 0.5 rounds to the nearest value, since the cast truncates: 0.5 becomes 127.5 + 0.5 =
    // 128. The clamp keeps 1.2 at 255 instead of leaving the range of a byte.
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Textures are limited to what every backend accepts in one piece.
constexpr int kMaxSide = 16384;

}  // namespace

// Takes ownership of the surface, which must not be null because its size is read at once.
Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(surface),
      width_(surface->w),
      height_(surface->h),
      id_(NextTextureId()),
      name_(std::move(name)) {}

Texture::~Texture() {
    SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        log::Warn("Texture: cannot read '{}': {}", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check below, so the decoded original is released whether or not the
    // conversion worked.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        log::Warn("Texture: cannot convert '{}': {}", path, SDL_GetError());
        return nullptr;
    }
    if (rgba->w > kMaxSide || rgba->h > kMaxSide) {
        log::Warn("Texture: '{}' is {}x{}, larger than {} a side", path, rgba->w, rgba->h, kMaxSide);
        SDL_FreeSurface(rgba);
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(rgba, path));
}

namespace {

// Shifts in one byte at a time, most significant first, so 0x01 0x02 gives 258 on any host. The
// result has room for four bytes at most.
std::uint32_t BigEndian(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

}  // namespace

std::pair<int, int> Texture::EncodedSize(const std::uint8_t* data, std::size_t size) {
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data == nullptr) return {0, 0};
    // After the 8-byte signature come four bytes of chunk length and four of type, which puts IHDR
    // at 12, the width at 16 and the height at 20; 24 bytes cover all of it.
    if (size >= 24 && std::memcmp(data, kPng, sizeof kPng) == 0 && std::memcmp(data + 12, "IHDR", 4) == 0) {
        const std::uint32_t w = BigEndian(data + 16, 4), h = BigEndian(data + 20, 4);
        // A larger value would turn negative as an int and pass the upper limits that FromEncoded
        // tests.
        if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return {0, 0};
        return {static_cast<int>(w), static_cast<int>(h)};
    }
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return {0, 0};
    // A JPEG: walk the marker segments up to the frame header, which holds the size.
    std::size_t i = 2;
    while (i + 4 <= size) {
        if (data[i] != 0xFF) return {0, 0};
        const std::uint8_t marker = data[i + 1];
        if (marker == 0xFF) {  // fill
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return {0, 0};  // the image ended, or its data began
        const std::size_t length = BigEndian(data + i + 2, 2);
        // C4, C8 and CC lie inside the range of frame markers but carry no frame header, so they
        // are stepped over by their length.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // One byte of sample precision follows the length, so the height is at i + 5 and the
            // width at i + 7; the last byte read is i + 8.
            if (length < 7 || i + 9 > size) return {0, 0};
            const int h = static_cast<int>(BigEndian(data + i + 5, 2)),
                      w = static_cast<int>(BigEndian(data + i + 7, 2));
            if (w == 0 || h == 0) return {0, 0};
            return {w, h};
        }
        if (length < 2) return {0, 0};
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // puts the next one at 20. A length below 2 is malformed and was refused above.
        i += 2 + length;
    }
    return {0, 0};
}

std::shared_ptr<Texture> Texture::FromEncoded(const std::uint8_t* data, std::size_t size, std::string name,
                                              int maxSide) {
    const auto [w, h] = EncodedSize(data, size);
    // EncodedSize returns two positive sides or two zeros, so the width alone tells. Past this
    // point data is not null and starts as a PNG or a JPEG, which the choice of decoder by its
    // first byte relies on.
    if (w == 0) {
        log::Warn("Texture: '{}' is not a PNG or JPEG image", name);
        return nullptr;
    }
    const int limit = std::min(maxSide, kMaxSide);
    if (w > limit || h > limit) {
        log::Warn("Texture: '{}' declares {}x{}, larger than {} a side; not decoded", name, w, h, limit);
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(std::min<std::size_t>(size, 0x7FFFFFFF)));
    // Decoded as the kind its header names and nothing else: left to guess, the image library would try
    // its other decoders too (a damaged JPEG whose body holds "<svg" went to the SVG parser, which leaks).
    SDL_Surface* loaded = nullptr;
    if (source != nullptr) {
        loaded = data[0] == 0x89 ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source);
        // The decoders leave the stream open, so it is closed here whether they succeeded or not.
        SDL_RWclose(source);
    }
    if (loaded == nullptr) {
        log::Warn("Texture: cannot decode '{}': {}", name, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        log::Warn("Texture: cannot convert '{}': {}", name, SDL_GetError());
        return nullptr;
    }
    if (rgba->w > limit || rgba->h > limit) {  // a header that lied about the size
        log::Warn("Texture: '{}' decoded as {}x{}, larger than {} a side", name, rgba->w, rgba->h, limit);
        SDL_FreeSurface(rgba);
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(rgba, std::move(name)));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::uint8_t* rgba,
                                             std::string name) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        log::Warn("Texture: bad size {}x{} for '{}'", width, height, name);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        log::Warn("Texture: cannot make '{}': {}", name, SDL_GetError());
        return nullptr;
    }
    if (rgba != nullptr) {
        for (int y = 0; y < height; ++y) {
            // Copied row by row because the surface's pitch may be larger than width * 4, while
            // the source rows have no padding.
            std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch, rgba + y * width * 4,
                        static_cast<std::size_t>(width) * 4);
        }
    }
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Colour fill, std::string name) {
    auto texture = FromPixels(width, height, nullptr, std::move(name));
    if (texture) {
        SDL_Surface* s = texture->surface_;
        // MarkChanged is not needed: the texture has not been handed out yet, so nobody holds an
        // older state of it.
        SDL_FillRect(s, nullptr,
                     SDL_MapRGBA(s->format, ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)));
    }
    return texture;
}

Colour Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Colour::Clear();
    const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

const Texture* Texture::GreyCopy() const {
    if (!grey_) {
        SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
        // Without memory for the copy the caller gets the coloured texture, never null, and the
        // next call tries again.
        if (copy == nullptr) return this;
        grey_.reset(new Texture(copy, name_ + " (grey)"));
    }
    // greyOfVersion_ starts at 0 and version_ at 1, so a new copy is filled on its first pass
    // through here.
    if (greyOfVersion_ != version_) {
        SDL_Surface* dst = grey_->surface_;
        for (int y = 0; y < height_; ++y) {
            const Uint8* s = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
            Uint8* d = static_cast<Uint8*>(dst->pixels) + y * dst->pitch;
            for (int x = 0; x < width_; ++x, s += 4, d += 4) {
                // Integer weights of 0.299, 0.587, 0.114 over 1024.
                const auto l = static_cast<Uint8>((306 * s[0] + 601 * s[1] + 117 * s[2] + 512) >> 10);
                // The weights add up to 1024, so white stays 255, and the 512 rounds: pure red
                // gives (306 * 255 + 512) >> 10 = 76.
                d[0] = d[1] = d[2] = l;
                d[3] = s[3];
            }
        }
        greyOfVersion_ = version_;
        // The copy has an id and version of its own, so its version must move too or a render
        // target would keep the old upload.
        grey_->MarkChanged();
    }
    return grey_.get();
}

}  // namespace zeph::engine
