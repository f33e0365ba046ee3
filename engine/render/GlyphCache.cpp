/*
 * Turns a character's text into a small white bitmap on a shared texture page and remembers where
 * it landed. Both lookups build a key from the face and the text and try their own map first; a
 * miss in Advance only reads font metrics, while a miss in Get renders, crops to the ink, finds
 * room through Pack and copies the pixels there. Measuring therefore never uses page space. Clear
 * empties both maps together with the pages, because stored glyphs point into those pages.
 */
#include "engine/render/GlyphCache.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstring>

namespace zeph::engine {
namespace {

constexpr int kPadding = 1;  // empty pixels around each bitmap, so filtering never reads a neighbour

}  // namespace

// Pack refuses a bitmap whose padded size exceeds this, so a 64 pixel page takes at most 62x62 of
// ink.
GlyphCache::GlyphCache(int pageSize) : pageSize_(std::clamp(pageSize, 64, 4096)) {}

// References returned by Get end here, so callers must fetch their glyphs again. The rasterised
// count carries on from its old total.
void GlyphCache::Clear() {
    pages_.clear();
    glyphs_.clear();
    advances_.clear();
}

// The id's raw bytes come first and have a fixed length, so two different pairs of face and text
// cannot give the same key.
std::string GlyphCache::Key(const FontFace& face, std::string_view cluster) {
    std::string key(sizeof(face.id), '\0');
    std::memcpy(key.data(), &face.id, sizeof(face.id));
    key.append(cluster);
    return key;
}

float GlyphCache::Advance(const FontFace& face, std::string_view cluster) {
    if (face.font == nullptr) return 0.0f;
    key_ = Key(face, cluster);
    if (const auto it = advances_.find(key_); it != advances_.end()) return it->second;
    // The shaper gives non-spacing marks no advance of their own; the cluster moves the pen by its
    // spacing characters. (SDL_ttf reports a shaped run's ink box, not its advance.)
    float advance = 0.0f;
    const auto length = static_cast<int32_t>(cluster.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(cluster.data(), i, length, c);
        // U8_NEXT yields a negative value for malformed UTF-8 but still moves i on, so the loop
        // ends; the replacement character's width is counted instead.
        if (c < 0) c = 0xFFFD;
        const auto type = u_charType(c);
        // Zero-width space, joiner and non-joiner are skipped like the marks: "e" followed by a
        // combining acute advances by the "e" alone.
        if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || c == 0x200B || c == 0x200D ||
            c == 0x200C)
            continue;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        if (TTF_GlyphMetrics32(face.font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &adv) == 0) {
            advance += static_cast<float>(adv);
        }
    }
    advances_.emplace(key_, advance);
    return advance;
}

// Fills shelves from left to right and stacks them downwards, on the last page only. A 10x20
// bitmap takes a 12x22 cell: on a new page it lands at (1, 1), and the next one on that shelf
// starts at x = 13.
bool GlyphCache::Pack(int w, int h, int& page, int& x, int& y) {
    const int pw = w + kPadding * 2, ph = h + kPadding * 2;
    if (pw > pageSize_ || ph > pageSize_) return false;
    // The second attempt is for the page added by the first; the size check above means an empty
    // page has room.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!pages_.empty()) {
            AtlasPage& p = pages_.back();
            if (p.shelfX + pw > pageSize_) {
                p.shelfY += p.shelfHeight;
                p.shelfX = 0;
                p.shelfHeight = 0;
            }
            if (p.shelfY + ph <= pageSize_) {
                page = static_cast<int>(pages_.size()) - 1;
                x = p.shelfX + kPadding;
                y = p.shelfY + kPadding;
                p.shelfX += pw;
                p.shelfHeight = std::max(p.shelfHeight, ph);
                return true;
            }
        }
        // Transparent but white, so filtering at a glyph's edge fades its alpha without darkening
        // its colour.
        auto texture = Texture::Create(pageSize_, pageSize_, Colour{1, 1, 1, 0},
                                       "glyph page " + std::to_string(pages_.size()));
        if (!texture) return false;
        pages_.push_back({std::move(texture)});
    }
    return false;
}

const Glyph& GlyphCache::Get(const FontFace& face, std::string_view cluster) {
    static const Glyph kEmpty{};
    if (face.font == nullptr || cluster.empty()) return kEmpty;
    key_ = Key(face, cluster);
    if (const auto it = glyphs_.find(key_); it != glyphs_.end()) return it->second;

    const std::string text(cluster);
    Glyph glyph;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face.font, text.c_str(), SDL_Color{255, 255, 255, 255});
    ++rasterised_;
    if (rendered != nullptr) {
        // RGBA32 fixes the byte order as R, G, B, A on every platform, which is why the scan below
        // finds alpha in byte 3.
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (surface != nullptr) {
            // Crop to the ink: most of a line-high bitmap is empty.
            int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
            for (int y = 0; y < surface->h; ++y) {
                const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
                for (int x = 0; x < surface->w; ++x) {
                    if (row[x * 4 + 3] != 0) {
                        x0 = std::min(x0, x), x1 = std::max(x1, x);
                        y0 = std::min(y0, y), y1 = std::max(y1, y);
                    }
                }
            }
            // With no ink at all x1 and y1 are still -1, and the glyph keeps its null page.
            if (x1 >= x0 && y1 >= y0) {
                const int w = x1 - x0 + 1, h = y1 - y0 + 1;
                int page = 0, px = 0, py = 0;
                if (Pack(w, h, page, px, py)) {
                    Texture& target = *pages_[page].texture;
                    SDL_Rect src{x0, y0, w, h}, dst{px, py, w, h};
                    // Copies the pixels as they are, alpha included, instead of blending them over
                    // the page's transparent ones.
                    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
                    SDL_BlitSurface(surface, &src, target.Surface(), &dst);
                    target.MarkChanged();
                    // SDL_ttf places the pen where the ink's left overhang (a 'j') still fits, and pads an
                    // outlined face by its outline on every side.
                    UChar32 first = 0;
                    int32_t i = 0;
                    U8_NEXT(cluster.data(), i, static_cast<int32_t>(cluster.size()), first);
                    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
                    if (first < 0 || TTF_GlyphMetrics32(face.font, static_cast<Uint32>(first), &minx, &maxx,
                                                        &miny, &maxy, &adv) != 0) {
                        minx = 0;
                    }
                    const int penX = std::max(0, -minx) + face.outline;
                    const int baselineY = face.ascent + face.outline;
                    const auto size = static_cast<float>(pageSize_);
                    // Points at the texture itself, not at its AtlasPage entry, so it stays valid
                    // when pages_ grows.
                    glyph.page = &target;
                    glyph.uv = {static_cast<float>(px) / size, static_cast<float>(py) / size,
                                static_cast<float>(w) / size, static_cast<float>(h) / size};
                    // With minx = -2 and an outline of 1 the pen is at column 3, so ink starting
                    // in column 0 gets x offset -3. Ink above the baseline gets a negative y.
                    glyph.offset = {static_cast<float>(x0 - penX), static_cast<float>(y0 - baselineY)};
                    glyph.size = {static_cast<float>(w), static_cast<float>(h)};
                } else {
                    log::Warn("GlyphCache: a {}x{} character does not fit a {} page; not drawn", w, h,
                              pageSize_);
                }
            }
            SDL_FreeSurface(surface);
        }
    }
    // Glyphs without a bitmap are stored too, so a space is not rendered again on its next use.
    // The returned reference survives later insertions, as unordered_map does not move its
    // elements.
    return glyphs_.emplace(key_, glyph).first->second;
}

}  // namespace zeph::engine
