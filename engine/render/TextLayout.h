#pragma once
// Text settings, and the laid-out result: one textured quad per drawn character (and per shadow and
// outline copy), each with the index of the character it draws, so effects such as letter spacing and
// typing can move or hide them before the text goes into a DrawList.

#include "engine/render/DrawList.h"
#include "engine/render/Math.h"

#include <string>
#include <vector>

namespace zeph::engine {

class Font;
class Texture;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextOutline {
    bool enabled = false;
    Colour colour = Colour::Black();
    int width = 2;  // pixels
};

struct TextShadow {
    bool enabled = false;
    Colour colour{0.0f, 0.0f, 0.0f, 0.5f};
    Vec2 distance{2.0f, -2.0f};  // pixels, y up
};

struct TextSettings {
    Font* font = nullptr;
    int size = 32;  // pixels
    bool bold = false;
    bool italic = false;
    Colour colour = Colour::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;  // times the font's line height
    bool richText = true;
    bool wrap = true;  // break lines at the box's width
    // Shrinks (or grows) the text to the largest size in [minSize, maxSize] whose lines fit the box
    // without breaking a word; the smallest when none does.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    TextOutline outline;
    TextShadow shadow;
};

enum class GlyphLayer { Shadow, Outline, Face };

struct GlyphQuad {
    const Texture* texture = nullptr;
    Vec2 corners[4];  // bottom-left, bottom-right, top-right, top-left; box pixels, y up
    Rect uv;          // 0..1, v down
    Colour colour;
    int charIndex = 0;  // the character (grapheme cluster) of the plain text this quad draws
    GlyphLayer layer = GlyphLayer::Face;
};

struct TextLine {
    int firstChar = 0, charCount = 0;
    int beginByte = 0, endByte = 0;  // of plainText
    float x = 0.0f;                  // left edge, box pixels
    float width = 0.0f;              // without trailing spaces
    float top = 0.0f;                // box pixels, y up
    float baseline = 0.0f;           // box pixels, y up
    float height = 0.0f;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;  // every shadow, then every outline, then every face: back to front
    std::vector<TextLine> lines;
    std::string plainText;   // the text with its tags removed
    int fontSize = 0;        // the size used (best fit's choice)
    int characterCount = 0;  // characters of the plain text, tags removed
    Vec2 contentSize;        // the widest line and the lines' total height
    bool fits = true;        // within the box and no word broken

    // Adds the quads mapped through `toScreen`, one item per run of quads on the same glyph page.
    // `alpha` fades the whole text.
    // `outlineAlpha` further fades the outline quads and the shadow they cast (an outline's own fade,
    // applied when drawing so that it does not lay the text out again); 1 for a text without an outline.
    void AppendTo(DrawList& list, const DrawState& state, const Affine2& toScreen, float alpha = 1.0f,
                  float outlineAlpha = 1.0f) const;
};

}  // namespace zeph::engine
