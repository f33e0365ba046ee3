/*
 * Packs the component's fields into a layout request and sends it to one of two caches: cache_ for
 * the box that is drawn, measure_ for the preferred sizes. Measuring with other bounds thus leaves
 * the drawn layout alone.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/internal/DrawContext.h"
#include "engine/ui/internal/Geometry.h"

namespace zeph::engine {

namespace {
// Wide enough that no line breaks when measuring the unwrapped width.
constexpr float kUnbounded = 1.0e6f;
}  // namespace

ui_bridge::TextRequest Text::Request(float width, float height) const {
    ui_bridge::TextRequest r;
    r.text = text;
    r.language = language.empty() ? std::string_view(UI::Language()) : std::string_view(language);
    r.size = fontSize;
    r.bold = bold;
    r.italic = italic;
    // Alpha is applied when drawing, so that a fade does not lay the text out again every frame.
    r.colour = ui_detail::ToRgba(color.WithAlpha(1.0f));
    r.alignment = static_cast<int>(alignment);
    r.lineSpacing = lineSpacing;
    r.richText = supportRichText;
    r.wrap = wrap;
    r.bestFit = resizeTextForBestFit;
    r.minSize = resizeTextMinSize;
    r.maxSize = resizeTextMaxSize;
    r.boxWidth = width;
    r.boxHeight = height;
    return r;
}

const ui_bridge::TextResult& Text::Layout() const {
    const RectTransform* rt = rectTransform();
    const UiRect box = rt ? rt->rect() : UiRect{};
    return cache_.Layout(Request(box.width, box.height));
}

void Text::Populate(const ui_detail::DrawContext& context) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || context.list == nullptr || text.empty()) return;
    (void)Layout();
    // The layout just made sits in cache_, which Draw reads; only the alpha, with the group's fade
    // in it, is given afresh.
    const UiRect box = rt->rect();
    cache_.Draw(*context.list, context.placement, ui_detail::ToBox(box), DrawColor(context.groupAlpha).a);
}

// With wrapping and best fit off, the width comes from the text at its own font size, whatever the
// rect's present size.
float Text::preferredWidth() const {
    ui_bridge::TextRequest r = Request(kUnbounded, kUnbounded);
    r.wrap = false;
    r.bestFit = false;
    return measure_.Layout(r).contentWidth;
}

// Wrapping stays as set, at the rect's present width, so a narrower rect can give a taller result.
// Width must be settled before this is read.
float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    ui_bridge::TextRequest r = Request(rt ? rt->rect().width : kUnbounded, kUnbounded);
    r.bestFit = false;
    return measure_.Layout(r).contentHeight;
}

}  // namespace zeph::engine
