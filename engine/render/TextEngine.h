#pragma once
// Lays out text: rich text tags, grapheme clusters and line breaks by the font's language, wrapping,
// alignment, line spacing and best fit; then places each character's glyph from the glyph cache, with
// outline and shadow copies. One TextEngine serves every text of a frame; text components lay out again
// only when their text or settings change, and keep the TextLayout to draw each frame.

#include "engine/render/GlyphCache.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextSegmenter.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeph::engine {

class TextEngine {
  public:
    explicit TextEngine(int glyphPageSize = 1024) : glyphs_(glyphPageSize) {}

    // Lays out `text` in a box of `box` pixels (the box's bottom-left corner is the origin of the quads).
    void Layout(std::string_view text, const TextSettings& settings, Vec2 box, TextLayout& out);
    [[nodiscard]] TextLayout Layout(std::string_view text, const TextSettings& settings, Vec2 box) {
        TextLayout out;
        Layout(text, settings, box, out);
        return out;
    }

    [[nodiscard]] GlyphCache& Glyphs() { return glyphs_; }

  private:
    struct Char {
        int run = 0;
        int begin = 0, end = 0;
        bool breakBefore = false, space = false, newline = false;
        Font* font = nullptr;  // the text's font or its fallback
        const FontFace* face = nullptr;
        float advance = 0.0f;
    };
    struct Line {
        int first = 0, last = 0;  // [first, last)
        float width = 0.0f, ascent = 0.0f, height = 0.0f;
    };
    // Breaks lines at `size`; true when they fit the box.
    bool Measure(const TextSettings& settings, int size, Vec2 box, std::vector<Line>& lines);
    void Place(const TextSettings& settings, int size, Vec2 box, const std::vector<Line>& lines,
               TextLayout& out);

    GlyphCache glyphs_;
    TextSegmenter segmenter_;
    // Scratch, kept between calls.
    std::string clean_;
    std::vector<RichRun> runs_;
    std::vector<int> runStarts_;
    std::string plain_;
    std::vector<TextCluster> clusters_;
    std::vector<Char> chars_;
    std::vector<Line> lines_, trial_;
    std::vector<GlyphQuad> faceQuads_, outlineQuads_;
};

}  // namespace zeph::engine
