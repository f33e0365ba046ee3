/*
 * Setters record changes and mark the layout dirty; Collect does the costly layout later, once for
 * however many changes came before it. Pivot and alpha are applied while drawing, so changing them
 * needs no new layout.
 */
#include "engine/scene/TextMesh.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/TextEngine.h"

namespace zeph::engine {

void TextMesh::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void TextMesh::SetSettings(const TextSettings& settings) {
    // Settings are not compared with the old ones, so every call forces a layout at the next
    // Collect.
    settings_ = settings;
    dirty_ = true;
}

void TextMesh::SetLanguage(std::string code) {
    if (code == language_) return;
    language_ = std::move(code);
    dirty_ = true;
}

void TextMesh::SetBoxSize(Vec2 box) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(box.x > 0.0f) || !(box.y > 0.0f)) {
        log::Warn("TextMesh '{}': box {}x{} is not positive; kept {}x{}", gameObject()->Name(), box.x, box.y,
                  box_.x, box_.y);
        return;
    }
    if (box == box_) return;
    box_ = box;
    dirty_ = true;
}

void TextMesh::SetPixelsPerUnit(float ppu) {
    if (!(ppu > 0.0f)) {
        log::Warn("TextMesh '{}': {} pixels per unit is not positive; kept {}", gameObject()->Name(), ppu,
                  pixelsPerUnit_);
        return;
    }
    if (ppu == pixelsPerUnit_) return;
    pixelsPerUnit_ = ppu;
    dirty_ = true;
}

void TextMesh::Collect(DrawList& list, const RenderView& view) {
    if (!view.text || !view.fonts) return;
    // A remade text engine has new glyph pages: the quads laid out before point at the old ones.
    if (dirty_ || layoutGeneration_ != view.textGeneration) {
        TextSettings settings = settings_;
        // The font goes into a copy: settings_ stays without one, so a later language change can
        // still pick another.
        if (!settings.font) settings.font = &view.fonts->ForLanguage(language_);
        // The default 4 by 1 box at 100 pixels per unit is laid out in 400 by 100 pixels.
        view.text->Layout(text_, settings, box_ * pixelsPerUnit_, layout_);
        dirty_ = false;
        layoutGeneration_ = view.textGeneration;
    }
    const float unit = 1.0f / pixelsPerUnit_;
    // Scales first, then shifts: with the defaults, layout point (400, 100) becomes (4, 1), then
    // (2, 0.5).
    const Affine2 boxToLocal =
        Affine2::Translation({-pivot_.x * box_.x, -pivot_.y * box_.y}) * Affine2::Scale({unit, unit});
    layout_.AppendTo(list, State(), LocalToScreen(view) * boxToLocal, alpha);
}

}  // namespace zeph::engine
