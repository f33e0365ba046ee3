/*
 * Draws simple pictures into memory and returns them as PNG bytes. The name's prefix selects the
 * drawing, which fills a buffer of three bytes per pixel, row after row from the top; Encode then
 * owns the libpng structures while Write makes the calls that can fail. A libpng failure ends as
 * nullopt, never as a partial picture.
 */
#include "tools/game_server/lib/CatalogPictures.h"

#include <png.h>

#include <array>
#include <cstdint>
#include <vector>

namespace zeph::gameserver {
namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

// A stable colour for a text: the same name always draws the same picture.
Rgb ColourOf(std::string_view text, std::uint32_t salt) {
    // An FNV-1a hash whose start is changed by the salt, so one text can yield several colours, as
    // the two outer stripes of a flag need.
    std::uint32_t h = 2166136261u ^ salt;
    for (char c : text) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    // Each channel takes its own byte of the hash and lands in 60 to 239: a byte of 200 gives 60 +
    // 20 = 80.
    return {static_cast<std::uint8_t>(60 + (h & 0xff) % 180),
            static_cast<std::uint8_t>(60 + (h >> 8 & 0xff) % 180),
            static_cast<std::uint8_t>(60 + (h >> 16 & 0xff) % 180)};
}

void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
    // The pointer is the string given to png_set_write_fn. libpng delivers the file in pieces, so
    // each one is appended.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// libpng reports errors by a long jump back here; nothing in this frame changes after setjmp.
bool Write(png_structp png, png_infop info, int width, int height, const std::uint8_t* rgb,
           std::string* out) {
    // Must come before the calls below, since an error in them jumps here and returns nonzero.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, AppendBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, const_cast<png_bytep>(rgb + y * width * 3));
    png_write_end(png, nullptr);
    return true;
}

std::optional<std::string> Encode(int width, int height, const std::vector<std::uint8_t>& rgb) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    std::string out;
    const bool written = info && Write(png, info, width, height, rgb.data(), &out);
    // Runs on success and failure alike, before either return; bytes already in out are dropped on
    // failure.
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!written) return std::nullopt;
    return out;
}

std::optional<std::string> Flag(std::string_view code) {
    constexpr int kW = 96, kH = 64;
    const std::array<Rgb, 3> stripes = {ColourOf(code, 1), Rgb{245, 245, 245}, ColourOf(code, 2)};
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kW * kH * 3));
    for (int y = 0; y < kH; ++y) {
        // Integer division splits 64 rows into 0-21, 22-42 and 43-63; the last row gives 189 / 64
        // = 2, so the index stays in range.
        const Rgb c = stripes[static_cast<std::size_t>(y * 3 / kH)];
        for (int x = 0; x < kW; ++x) {
            std::uint8_t* p = &rgb[static_cast<std::size_t>((y * kW + x) * 3)];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    }
    return Encode(kW, kH, rgb);
}

std::optional<std::string> Logo(std::string_view id) {
    constexpr int kW = 120, kH = 56, kFrame = 6;
    const Rgb fill = ColourOf(id, 7);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kW * kH * 3));
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            // The frame takes 6 pixels on each side, leaving 108 x 44 for the fill.
            const bool frame = x < kFrame || y < kFrame || x >= kW - kFrame || y >= kH - kFrame;
            const Rgb c = frame ? Rgb{255, 255, 255} : fill;
            std::uint8_t* p = &rgb[static_cast<std::size_t>((y * kW + x) * 3)];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    }
    return Encode(kW, kH, rgb);
}

}  // namespace

std::optional<std::string> CatalogPicture(std::string_view name) {
    // Both prefixes have five characters. The rest is not looked up in the catalog: any text gets
    // a picture.
    if (name.starts_with("flag_")) return Flag(name.substr(5));
    if (name.starts_with("logo_")) return Logo(name.substr(5));
    return std::nullopt;
}

}  // namespace zeph::gameserver
