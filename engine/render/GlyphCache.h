#pragma once
// Rasterised characters, packed into atlas pages (textures of white glyphs with alpha, tinted by vertex
// colour when drawn). A character is one grapheme cluster shaped by SDL_ttf's HarfBuzz path, keyed by the
// face it was drawn with (font, size, style, outline) and its text. Advances are measured apart from the
// bitmaps, so laying out text (best fit tries several sizes) rasterises only what is finally drawn, and a
// steady frame rasterises nothing.

#include "engine/render/Font.h"
#include "engine/render/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zeph::engine {

struct Glyph {
    const Texture* page = nullptr;  // nullptr: nothing to draw (a space)
    Rect uv;                        // in the page, 0..1, v down
    // The bitmap's top-left corner relative to the pen position on the baseline, pixels with y DOWN, and
    // its size in pixels.
    Vec2 offset;
    Vec2 size;
};

class GlyphCache {
  public:
    explicit GlyphCache(int pageSize = 1024);

    // The cluster's bitmap in `face`, rasterised and packed on first use.
    [[nodiscard]] const Glyph& Get(const FontFace& face, std::string_view cluster);
    // The pen advance of the cluster (the sum of its spacing characters' advances).
    [[nodiscard]] float Advance(const FontFace& face, std::string_view cluster);

    [[nodiscard]] std::size_t RasterisedCount() const { return rasterised_; }
    [[nodiscard]] std::size_t GlyphCount() const { return glyphs_.size(); }
    [[nodiscard]] std::size_t PageCount() const { return pages_.size(); }
    [[nodiscard]] const Texture* Page(std::size_t index) const { return pages_[index].texture.get(); }
    // Forgets every glyph and page (a language change, say).
    void Clear();

  private:
    struct AtlasPage {
        std::shared_ptr<Texture> texture;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    static std::string Key(const FontFace& face, std::string_view cluster);
    bool Pack(int w, int h, int& page, int& x, int& y);

    int pageSize_;
    std::vector<AtlasPage> pages_;
    std::unordered_map<std::string, Glyph> glyphs_;
    std::unordered_map<std::string, float> advances_;
    std::string key_;
    std::size_t rasterised_ = 0;
};

}  // namespace zeph::engine
