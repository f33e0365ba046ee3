#pragma once
// What a component on a Text's object implements to reshape the text's glyphs before they are drawn
// (letter spacing, wave or typing effects). It gets the laid-out quads, one per drawn character and
// layer, each with the index of the character it draws (box pixels, y up), and may move, recolour or drop
// them. The layout itself is kept: every draw starts from a fresh copy of it, so an effect never
// accumulates. Effects run in the order of the object's components, and only while active and enabled.

#include "engine/render/TextLayout.h"

#include <vector>

namespace zeph::engine {

class Text;

class ITextMeshEffect {
  public:
    virtual ~ITextMeshEffect() = default;
    // `layout` is the text's layout as laid out (its lines and characters); `quads` starts as its quads.
    virtual void ModifyQuads(const Text& text, const TextLayout& layout, std::vector<GlyphQuad>& quads) = 0;
};

}  // namespace zeph::engine
