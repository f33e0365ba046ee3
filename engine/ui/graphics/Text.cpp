#include "engine/ui/graphics/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/TextMeshEffect.h"
#include "engine/ui/internal/DrawContext.h"
#include "engine/ui/internal/Geometry.h"

namespace zeph::engine {

namespace {
// Wide enough that no line breaks when measuring the unwrapped width.
constexpr float kUnbounded = 1.0e6f;
}  // namespace

TextSettings Text::Settings() const {
    TextSettings s;
    s.size = fontSize;
    s.bold = bold;
    s.italic = italic;
    // Alpha is applied when drawing, so that a fade does not lay the text out again every frame.
    s.colour = color.WithAlpha(1.0f);
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.wrap = wrap;
    s.bestFit = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    // Walked by index: a steady frame lays out nothing new and must not allocate a component list.
    const GameObject* go = gameObject();
    for (int i = 0; i < go->ComponentCount(); ++i) {
        const Component* c = go->GetComponentAt(i);
        const auto* effect = c != nullptr ? c->As<Shadow>() : nullptr;
        if (effect != nullptr && effect->IsActiveAndEnabled()) effect->ApplyTo(s);
    }
    return s;
}

std::string_view Text::ShownLanguage() const {
    return language.empty() ? std::string_view(UI::Language()) : std::string_view(language);
}

const TextLayout& Text::Layout() const {
    const RectTransform* rt = rectTransform();
    const UiRect box = rt ? rt->rect() : UiRect{};
    return cache_.Layout(text, ShownLanguage(), font, Settings(), box.size());
}

bool Text::ApplyMeshEffects(const TextLayout& layout) const {
    bool any = false;
    const GameObject* go = gameObject();
    // By index, as in Settings; an effect that adds or removes components is seen on the next draw.
    for (int i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        auto* effect = c != nullptr ? c->As<ITextMeshEffect>() : nullptr;
        if (effect == nullptr || !c->IsActiveAndEnabled()) continue;
        if (!any) effected_.quads.assign(layout.quads.begin(), layout.quads.end());
        any = true;
        effect->ModifyQuads(*this, layout, effected_.quads);
    }
    return any;
}

void Text::Populate(const ui_detail::DrawContext& context) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || context.list == nullptr || text.empty()) return;
    const TextLayout& layout = Layout();
    const float alpha = DrawColor(context.groupAlpha).a;
    const Vec2 origin = rt->rect().min();
    const float outlineAlpha = OutlineAlpha();
    if (ApplyMeshEffects(layout)) {
        effected_.AppendTo(*context.list, context.state, context.toScreen * Affine2::Translation(origin),
                           alpha, outlineAlpha);
        return;
    }
    cache_.Draw(*context.list, context.state, context.toScreen, origin, outlineAlpha, alpha);
}

float Text::OutlineAlpha() const {
    // The last enabled outline wins, as it does in Settings.
    float a = 1.0f;
    const GameObject* go = gameObject();
    for (int i = 0; i < go->ComponentCount(); ++i) {
        const Component* c = go->GetComponentAt(i);
        const auto* outline = c != nullptr ? c->As<Outline>() : nullptr;
        if (outline == nullptr || !outline->IsActiveAndEnabled()) continue;
        TextSettings probe;
        outline->ApplyTo(probe);
        if (probe.outline.enabled) a = outline->effectColor.a;  // a ring it draws
    }
    return a;
}

float Text::preferredWidth() const {
    TextSettings s = Settings();
    s.wrap = false;
    s.bestFit = false;
    return measure_.Layout(text, ShownLanguage(), font, s, {kUnbounded, kUnbounded}).contentSize.x;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    TextSettings s = Settings();
    s.bestFit = false;
    return measure_.Layout(text, ShownLanguage(), font, s, {rt ? rt->rect().width : kUnbounded, kUnbounded})
        .contentSize.y;
}

}  // namespace zeph::engine
