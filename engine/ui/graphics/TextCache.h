#pragma once
// A text laid out by the renderer's text engine and kept between frames: it is laid out again only when
// the text, its language, its settings or its box change. The fonts and the engine are shared by every
// UI text.

#include "engine/render/DrawList.h"
#include "engine/render/Math.h"
#include "engine/render/TextLayout.h"

#include <string>
#include <string_view>

namespace zeph::engine::ui_detail {

class TextCache {
  public:
    // `settings.font` is chosen here: the named font `fontName` when there is one, else (or for the
    // characters it lacks) the font of `language`.
    const TextLayout& Layout(std::string_view text, std::string_view language, std::string_view fontName,
                             TextSettings settings, Vec2 box);
    // Appends the last layout; `origin` is the local point where the layout's box has its bottom-left.
    void Draw(DrawList& list, const DrawState& state, const Affine2& toScreen, Vec2 origin,
              float outlineAlpha, float alpha) const;

  private:
    TextLayout layout_;
    TextSettings settings_;
    std::string text_;
    Vec2 box_;
    bool valid_ = false;
};

}  // namespace zeph::engine::ui_detail
