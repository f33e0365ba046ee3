#pragma once
// A text drawn in its rect through the renderer's text engine: the font is the named one when `font` is
// set (the fonts folder's file of that name, Font.h), else it follows the language (the text's own, else
// UI::Language()), which also draws what a named font lacks; with size, colour, alignment, rich text tags,
// best fit and line spacing. The layout is redone only when the text, its settings or its rect change. Its
// preferred layout size is the laid-out text's size (width unwrapped, height wrapped at the current width).
// A Shadow or Outline on the same object (Outline.h) adds its copy of the glyphs to the layout; a
// component that implements ITextMeshEffect (TextMeshEffect.h) reshapes the glyphs each time they draw.

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/graphics/TextCache.h"
#include "engine/ui/layout/LayoutElement.h"

#include <string>
#include <string_view>

namespace zeph::engine {

class Text : public ComponentT<Text, Graphic>, public ILayoutElement {
  public:
    // The nine alignments are the renderer's.
    using Anchor = TextAnchor;

    std::string text;
    std::string language;  // empty: UI::Language()
    std::string font;      // asset name of a named font; empty, or no such file: the language's font
    int fontSize = 32;
    bool bold = false;
    bool italic = false;
    Anchor alignment = Anchor::UpperLeft;
    bool supportRichText = true;
    bool wrap = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1.0f;

    // The layout of the current text in the current rect.
    [[nodiscard]] const TextLayout& Layout() const;
    // The size best fit chose (fontSize without best fit).
    [[nodiscard]] int ShownFontSize() const { return Layout().fontSize; }

    void Populate(const ui_detail::DrawContext& context) const override;

    [[nodiscard]] float preferredWidth() const override;
    [[nodiscard]] float preferredHeight() const override;

  private:
    [[nodiscard]] TextSettings Settings() const;
    [[nodiscard]] std::string_view ShownLanguage() const;
    // The alpha of its enabled outline (1 without one), applied to the outline when drawing.
    [[nodiscard]] float OutlineAlpha() const;
    // Runs the mesh effects on a copy of the layout; false when the object has none.
    bool ApplyMeshEffects(const TextLayout& layout) const;
    mutable ui_detail::TextCache cache_;
    mutable TextLayout effected_;  // the copy the effects reshape, kept so that its storage is reused
    mutable ui_detail::TextCache measure_;
};

}  // namespace zeph::engine
