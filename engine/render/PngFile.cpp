/*
 * Checks that a surface is a non-empty RGBA32 picture and writes it through libpng's simplified
 * API, handing a failure back as text.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <png.h>

namespace zeph::engine {

bool SavePng(const SDL_Surface& rgba, const std::string& path, std::string& error) {
    if (rgba.format == nullptr || rgba.format->format != SDL_PIXELFORMAT_RGBA32 || rgba.w <= 0 ||
        rgba.h <= 0) {
        error = "the frame is not an RGBA32 picture";
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(rgba.w);
    image.height = static_cast<png_uint_32>(rgba.h);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The surface's own pitch is the row stride, so rows with padding at their end still line up.
    if (png_image_write_to_file(&image, path.c_str(), 0, rgba.pixels, rgba.pitch, nullptr) == 0) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace zeph::engine
