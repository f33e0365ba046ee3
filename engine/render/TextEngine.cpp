/*
 * Turns a string and its settings into positioned glyph quads, and later adds those quads to a
 * DrawList. Layout cleans the text and splits it into runs and characters, Measure picks faces and
 * breaks lines, and Place turns the lines into quads. The steps share scratch members: Measure
 * writes faces and advances into chars_ and Place reads them, so the last Measure must be for the
 * size being placed. Each Layout overwrites the scratch, so one engine cannot lay out on two
 * threads at once.
 */
#include "engine/render/TextEngine.h"

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/render/Font.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>

namespace zeph::engine {
namespace {

constexpr float kEpsilon = 0.01f;

GlyphQuad MakeQuad(const Glyph& g, float penX, float baseline, Colour colour, int charIndex,
                   GlyphLayer layer) {
    const float left = penX + g.offset.x, top = baseline - g.offset.y;
    GlyphQuad q;
    q.texture = g.page;
    q.corners[0] = {left, top - g.size.y};
    q.corners[1] = {left + g.size.x, top - g.size.y};
    q.corners[2] = {left + g.size.x, top};
    q.corners[3] = {left, top};
    q.uv = g.uv;
    q.colour = colour;
    q.charIndex = charIndex;
    q.layer = layer;
    return q;
}

}  // namespace

void TextEngine::Layout(std::string_view text, const TextSettings& settings, Vec2 box, TextLayout& out) {
    out.quads.clear();
    out.lines.clear();
    out.fontSize = settings.size;
    out.characterCount = 0;
    out.contentSize = {};
    out.fits = true;
    out.plainText.clear();
    if (settings.font == nullptr) {
        log::Warn("TextEngine: no font for '{}'", text.substr(0, 32));
        return;
    }
    TextSegmenter::Sanitise(text, clean_);
    const std::string& clean = clean_;
    runs_.clear();
    if (settings.richText && clean.find('<') != std::string::npos) {
        runs_ = ParseRichText(clean);
    } else if (settings.richText) {
        // Without a '<' there is no tag: the whole text is one plain run (none when empty).
        if (!clean.empty()) runs_.push_back({clean});
    } else {
        runs_.push_back({clean});
    }
    plain_.clear();
    std::vector<int>& runStarts = runStarts_;
    runStarts.clear();
    for (const RichRun& run : runs_) {
        runStarts.push_back(static_cast<int>(plain_.size()));
        plain_ += run.text;
    }
    segmenter_.Segment(plain_, settings.font->Breaks(), clusters_);
    chars_.clear();
    // Clusters and run starts both ascend, so one forward pass pairs them. A cluster belongs to
    // the run its first byte is in. With starts 0, 3, 3, 7 the cluster at byte 3 gets run 2,
    // passing over the empty run 1.
    int run = 0;
    for (const TextCluster& c : clusters_) {
        while (run + 1 < static_cast<int>(runStarts.size()) && runStarts[run + 1] <= c.begin) ++run;
        Char ch;
        ch.run = run;
        ch.begin = c.begin;
        ch.end = c.end;
        ch.breakBefore = c.breakBefore;
        ch.space = c.space;
        ch.newline = c.newline;
        chars_.push_back(ch);
    }
    out.characterCount = static_cast<int>(chars_.size());
    out.plainText = plain_;

    int size = std::max(1, settings.size);
    if (settings.bestFit) {
        // minSize and maxSize may come in either order, and sizes below 1 become 1. Halving the
        // range 10 to 40 takes at most five trials: 25 first, then 33 if it fits or 17 if it does
        // not.
        int lo = std::max(1, std::min(settings.minSize, settings.maxSize));
        int hi = std::max(lo, std::max(settings.minSize, settings.maxSize));
        size = lo;
        bool found = false;
        // The largest fitting size; fitting is monotonic in size for all but freak fonts.
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (Measure(settings, mid, box, trial_)) {
                size = mid;
                found = true;
                lines_.swap(trial_);
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        // chars_ now holds the faces and advances of the last size tried, which need not be the
        // chosen one, so the chosen size is measured again before Place.
        if (!found)
            out.fits = Measure(settings, size, box, lines_);
        else
            Measure(settings, size, box, lines_);  // faces and advances of the chosen size
    } else {
        out.fits = Measure(settings, size, box, lines_);
    }
    out.fontSize = size;
    Place(settings, size, box, lines_, out);
}

// Resolves the font, face and advance of chars_ at `size`, then fills lines greedily. A run with
// its own size keeps it whatever `size` is, so best fit does not scale that run.
bool TextEngine::Measure(const TextSettings& settings, int size, Vec2 box, std::vector<Line>& lines) {
    Font& font = *settings.font;
    for (Char& c : chars_) {
        const RichRun& r = runs_[c.run];
        const int charSize = r.size > 0 ? r.size : size;
        const bool bold = settings.bold || r.bold, italic = settings.italic || r.italic;
        UChar32 first = 0;
        int32_t i = c.begin;
        U8_NEXT(plain_.data(), i, static_cast<int32_t>(plain_.size()), first);
        // The first code point picks the font for the whole cluster. Spaces and newlines stay with
        // the text's own font, so they bring in no fallback font and its line height.
        c.font = c.space || c.newline
                     ? &font
                     : &font.Covering(static_cast<std::uint32_t>(first), charSize, bold, italic);
        c.face = &c.font->Face(charSize, bold, italic);
        c.advance = c.newline
                        ? 0.0f
                        : glyphs_.Advance(*c.face, std::string_view(plain_).substr(c.begin, c.end - c.begin));
    }
    const FontFace& baseFace = font.Face(size, settings.bold, settings.italic);
    const float spacing = settings.lineSpacing;
    lines.clear();
    bool fits = true;
    // Closes the line [first, last). Trailing spaces and the newline stay in the range but add no
    // width, so they do not shift centred or right-aligned text. The tallest face in the line sets
    // its height.
    const auto endLine = [&](int first, int last) {
        Line line{first, last};
        int trimmed = last;
        while (trimmed > first && (chars_[trimmed - 1].space || chars_[trimmed - 1].newline)) --trimmed;
        float ascent = 0.0f, skip = 0.0f;
        for (int k = first; k < last; ++k) {
            line.width += k < trimmed ? chars_[k].advance : 0.0f;
            if (!chars_[k].newline) {
                ascent = std::max(ascent, static_cast<float>(chars_[k].face->ascent));
                skip = std::max(skip, static_cast<float>(chars_[k].face->lineSkip));
            }
        }
        // A line that holds just a newline, or nothing, takes the base face's height, so blank
        // lines keep their space.
        if (skip == 0.0f) {
            ascent = static_cast<float>(baseFace.ascent);
            skip = static_cast<float>(baseFace.lineSkip);
        }
        line.ascent = ascent;
        line.height = skip * spacing;
        lines.push_back(line);
    };
    const int n = static_cast<int>(chars_.size());
    int start = 0, lastBreak = -1;
    float x = 0.0f;
    for (int k = 0; k < n; ++k) {
        const Char& c = chars_[k];
        if (c.newline) {
            endLine(start, k + 1);
            start = k + 1;
            x = 0.0f;
            lastBreak = -1;
            continue;
        }
        if (k > start && c.breakBefore) lastBreak = k;
        // Spaces may hang over the edge, and k > start lets a character wider than the box take a
        // line without an empty one before it. With 20-pixel advances and a box of 100, "aaa bbb"
        // overflows at the second b: the first line ends after the space with width 60, and x
        // restarts at 20 for the first b.
        if (settings.wrap && !c.space && k > start && x + c.advance > box.x + kEpsilon) {
            if (lastBreak > start) {
                endLine(start, lastBreak);
                start = lastBreak;
                x = 0.0f;
                for (int j = start; j < k; ++j) x += chars_[j].advance;
            } else {
                // No place to break: the word is cut where it meets the edge.
                fits = false;
                endLine(start, k);
                start = k;
                x = 0.0f;
            }
            lastBreak = -1;
        }
        x += c.advance;
    }
    // Text that ends in a newline gets one more, empty line here, while empty text gets no line.
    if (n > 0) endLine(start, n);
    float width = 0.0f, height = 0.0f;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
        height += line.height;
    }
    return fits && width <= box.x + kEpsilon && height <= box.y + kEpsilon;
}

void TextEngine::Place(const TextSettings& settings, int size, Vec2 box, const std::vector<Line>& lines,
                       TextLayout& out) {
    // Relies on the order of TextAnchor: MiddleRight is 5, so row 1 and column 2.
    const int anchor = static_cast<int>(settings.alignment);
    const int row = anchor / 3, column = anchor % 3;
    float total = 0.0f, widest = 0.0f;
    for (const Line& line : lines) {
        total += line.height;
        widest = std::max(widest, line.width);
    }
    out.contentSize = {widest, total};
    float top = row == 0 ? box.y : row == 1 ? (box.y + total) * 0.5f : total;
    top = static_cast<float>(RoundHalfEven(top));
    faceQuads_.clear();
    outlineQuads_.clear();
    const bool outline = settings.outline.enabled && settings.outline.width > 0;
    for (const Line& line : lines) {
        const float x0 = static_cast<float>(RoundHalfEven(column == 0   ? 0.0f
                                                          : column == 1 ? (box.x - line.width) * 0.5f
                                                                        : box.x - line.width));
        const float baseline = top - line.ascent;
        // An empty last line has `first` equal to chars_.size(), where chars_ must not be indexed,
        // so its byte range is the end of the text.
        const int beginByte =
            line.last > line.first ? chars_[line.first].begin : static_cast<int>(plain_.size());
        const int endByte = line.last > line.first ? chars_[line.last - 1].end : beginByte;
        out.lines.push_back({line.first, line.last - line.first, beginByte, endByte, x0, line.width, top,
                             baseline, line.height});
        float pen = x0;
        for (int k = line.first; k < line.last; ++k) {
            const Char& c = chars_[k];
            if (!c.space && !c.newline) {
                const std::string_view cluster = std::string_view(plain_).substr(c.begin, c.end - c.begin);
                const RichRun& r = runs_[c.run];
                Colour colour = r.colour ? *r.colour : settings.colour;
                // A run's colour replaces the text's, but the text's alpha still fades it: 0.5 on
                // both gives 0.25.
                if (r.colour) colour.a *= settings.colour.a;
                const Glyph& g = glyphs_.Get(*c.face, cluster);
                if (g.page != nullptr)
                    faceQuads_.push_back(MakeQuad(g, pen, baseline, colour, k, GlyphLayer::Face));
                // The outline is a glyph of its own, from a face made with the outline's width,
                // placed at the same pen position. Its alpha is multiplied by the character's, so
                // both fade together.
                if (outline) {
                    const FontFace& of = c.font->Face(r.size > 0 ? r.size : size, settings.bold || r.bold,
                                                      settings.italic || r.italic, settings.outline.width);
                    const Glyph& og = glyphs_.Get(of, cluster);
                    Colour oc = settings.outline.colour;
                    oc.a *= colour.a;
                    if (og.page != nullptr)
                        outlineQuads_.push_back(MakeQuad(og, pen, baseline, oc, k, GlyphLayer::Outline));
                }
            }
            pen += c.advance;
        }
        top -= line.height;
    }
    if (settings.shadow.enabled) {
        // The shadow is cast by the text's outermost layer.
        for (const GlyphQuad& q : outline ? outlineQuads_ : faceQuads_) {
            GlyphQuad s = q;
            for (Vec2& p : s.corners) p += settings.shadow.distance;
            s.colour = settings.shadow.colour;
            s.colour.a *= q.colour.a;
            s.layer = GlyphLayer::Shadow;
            out.quads.push_back(s);
        }
    }
    out.quads.insert(out.quads.end(), outlineQuads_.begin(), outlineQuads_.end());
    out.quads.insert(out.quads.end(), faceQuads_.begin(), faceQuads_.end());
}

void TextLayout::AppendTo(DrawList& list, const DrawState& state, const Affine2& toScreen, float alpha,
                          float outlineAlpha) const {
    // Outlives the call, so it holds the previous call's quads until cleared. It is refilled after
    // each Add, so list.Add must be done with it on return.
    thread_local Mesh mesh;
    mesh.Clear();
    const Texture* current = nullptr;
    for (const GlyphQuad& q : quads) {
        // Just neighbouring quads are merged, since grouping by page would upset the back-to-front
        // order: pages A, A, B, A give three items.
        if (q.texture != current && !mesh.Empty()) {
            list.Add(current, mesh, state, toScreen);
            mesh.Clear();
        }
        current = q.texture;
        Colour c = q.colour;
        // A shadow is cast by the outline when there is one (otherwise outlineAlpha is 1).
        c.a *= q.layer == GlyphLayer::Face ? alpha : alpha * outlineAlpha;
        mesh.AddQuad({q.corners[0], {q.uv.x, q.uv.YMax()}, c}, {q.corners[1], {q.uv.XMax(), q.uv.YMax()}, c},
                     {q.corners[2], {q.uv.XMax(), q.uv.y}, c}, {q.corners[3], {q.uv.x, q.uv.y}, c});
    }
    if (!mesh.Empty()) list.Add(current, mesh, state, toScreen);
}

}  // namespace zeph::engine
