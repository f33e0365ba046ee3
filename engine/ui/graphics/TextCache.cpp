/*
 * Lays out one text per cache and appends the result to a draw list. Layout resolves the font,
 * compares the text, settings and box with the stored ones, and runs the engine only on a
 * difference. Draw uses whatever the last Layout left, so Layout has to run first.
 */
#include "engine/ui/graphics/TextCache.h"

#include "engine/render/Font.h"
#include "engine/render/TextEngine.h"

namespace zeph::engine::ui_detail {

namespace {

struct TextWorld {
    FontLibrary fonts;
    TextEngine engine;
};

TextWorld& World() {
    static TextWorld world;
    return world;
}

// A setting left out of this comparison would keep the old layout on screen when it alone changes.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.font == b.font && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.colour == b.colour && a.alignment == b.alignment && a.lineSpacing == b.lineSpacing &&
           a.richText == b.richText && a.wrap == b.wrap && a.bestFit == b.bestFit && a.minSize == b.minSize &&
           a.maxSize == b.maxSize && a.outline.enabled == b.outline.enabled &&
           a.outline.colour == b.outline.colour && a.outline.width == b.outline.width &&
           a.shadow.enabled == b.shadow.enabled && a.shadow.colour == b.shadow.colour &&
           a.shadow.distance == b.shadow.distance;
}

}  // namespace

const TextLayout& TextCache::Layout(std::string_view text, std::string_view language,
                                    std::string_view fontName, TextSettings settings, Vec2 box) {
    TextWorld& world = World();
    // The font is resolved before the cache check, so a new language or font name forces a new
    // layout only when it leads to a different font pointer.
    settings.font = fontName.empty() ? &world.fonts.ForLanguage(language)
                                     : &world.fonts.Named(fontName, FontFamilyForLanguage(language));
    if (valid_ && box == box_ && text == text_ && SameSettings(settings, settings_)) return layout_;
    world.engine.Layout(text, settings, box, layout_);
    settings_ = settings;
    text_.assign(text);
    box_ = box;
    valid_ = true;
    return layout_;
}

void TextCache::Draw(DrawList& list, const DrawState& state, const Affine2& toScreen, Vec2 origin,
                     float outlineAlpha, float alpha) const {
    if (!valid_) return;
    // The shift by `origin` applies first, in local space, and `toScreen` then maps the shifted
    // glyphs.
    layout_.AppendTo(list, state, toScreen * Affine2::Translation(origin), alpha, outlineAlpha);
}

}  // namespace zeph::engine::ui_detail
