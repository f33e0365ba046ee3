// Includes render headers only (see RenderBridge.h for why no core maths may appear here).
#include "engine/ui/internal/RenderBridge.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/ImageGeometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextEngine.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

#include <memory>

namespace zeph::engine::ui_bridge {

namespace {

Colour ToColour(Rgba c) {
    return {c.r, c.g, c.b, c.a};
}

Rect ToRect(Box b) {
    return {b.x, b.y, b.w, b.h};
}

Affine2 ToAffine(const Affine& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

// An unclipped placement leaves the state's default clip alone, so its empty box isn't taken for a
// clip rect.
DrawState ToState(const Placement& p) {
    DrawState state;
    state.sortingLayer = p.sortingLayer;
    state.order = p.order;
    if (p.clipped) state.clip = ToRect(p.clip);
    return state;
}

// Each call empties the one shared mesh, so a caller must be finished with the previous shape
// before asking again.
Mesh& Scratch() {
    static Mesh mesh;  // reused so a steady frame allocates nothing
    mesh.Clear();
    return mesh;
}

struct TextWorld {
    FontLibrary fonts;
    TextEngine engine;
};

// Built on the first layout and then shared by the text caches of this namespace, so fonts and
// engine are not set up per text.
TextWorld& Text() {
    static TextWorld world;
    return world;
}

}  // namespace

// Builds the mesh in local coordinates and leaves the mapping to the screen to the transform given
// to the list. Raw looks only at `texture` and never at `sprite`; the other kinds fall back to a
// plain untextured quad when the sprite is null or not valid.
void AddShape(DrawList& list, const Shape& shape, const Placement& placement) {
    Mesh& mesh = Scratch();
    const Colour colour = ToColour(shape.colour);
    const Rect dest = ToRect(shape.rect);
    const Texture* texture = nullptr;
    const bool hasSprite = shape.sprite != nullptr && shape.sprite->Valid();
    if (shape.kind == ShapeKind::Raw) {
        // For the flip below, take the bottom quarter of an image, y 0 and h 0.25: it starts at 1
        // - 0 - 0.25 = 0.75 when counted from the top.
        texture = shape.texture;
        // The UV rect runs up the image; texture coordinates here run down it.
        const Rect uv{shape.uv.x, 1.0f - shape.uv.y - shape.uv.h, shape.uv.w, shape.uv.h};
        mesh.AddRect(dest, uv, colour);
    } else if (!hasSprite) {
        mesh.AddRect(dest, {0, 0, 1, 1}, colour);
    } else {
        texture = shape.sprite->texture.get();
        switch (shape.kind) {
            case ShapeKind::Sliced:
                // A sprite without borders has nothing to slice and is stretched as a whole;
                // `fillCentre` and `unitsPerPixel` have no effect then.
                if (shape.sprite->border.Any()) {
                    image_geometry::Sliced(mesh, *shape.sprite, dest, colour, shape.unitsPerPixel,
                                           shape.fillCentre);
                } else {
                    mesh.AddRect(dest, shape.sprite->UvRect(), colour);
                }
                break;
            case ShapeKind::Filled: {
                FillDef fill;
                // The number is converted unchanged, so callers must pass it in FillMethod's
                // order, and reordering that enum changes what they get.
                fill.method = static_cast<FillMethod>(shape.fillMethod);
                fill.origin = shape.fillOrigin;
                fill.amount = shape.fillAmount;
                fill.clockwise = shape.fillClockwise;
                image_geometry::Filled(mesh, *shape.sprite, dest, colour, fill);
                break;
            }
            // Simple ends up here; Raw was handled before the switch.
            default:
                mesh.AddRect(dest, shape.sprite->UvRect(), colour);
                break;
        }
    }
    list.Add(texture, mesh, ToState(placement), ToAffine(placement.toScreen));
}

Box SpriteRect(const Sprite* sprite) {
    if (sprite == nullptr) return {};
    return {sprite->rect.x, sprite->rect.y, sprite->rect.w, sprite->rect.h};
}

// The box is only a carrier: w and h hold the right and top borders, not an extent, so it must not
// be treated as a rect.
Box SpriteBorder(const Sprite* sprite) {
    if (sprite == nullptr) return {};
    return {sprite->border.left, sprite->border.bottom, sprite->border.right, sprite->border.top};
}

bool SpriteValid(const Sprite* sprite) {
    return sprite != nullptr && sprite->Valid();
}

Box TextureSize(const Texture* texture) {
    if (texture == nullptr) return {};
    return {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

// ---- text

struct TextCache::Impl {
    TextLayout layout;
    // What callers see of the layout, copied into a plain struct so that they need no render
    // types.
    TextResult result;
    // The request the layout was made for; the text itself is kept since the view may dangle.
    TextRequest last;
    std::string lastText, lastLanguage;
    bool valid = false;
};

TextCache::TextCache() : impl_(std::make_unique<Impl>()) {}
TextCache::~TextCache() = default;
// Takes nothing from the source, so the two caches never share a layout. The declared copy
// constructor also suppresses the implicit move, so moving a cache comes here too and `impl_`
// stays non-null in both.
TextCache::TextCache(const TextCache&) : impl_(std::make_unique<Impl>()) {}

namespace {

// Leaves out text and language, which Layout compares against its own strings because the stored
// views are emptied. A new request field has to be added here, or a change to it alone returns the
// old result.
bool SameRequest(const TextRequest& a, const TextRequest& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.colour.r == b.colour.r &&
           a.colour.g == b.colour.g && a.colour.b == b.colour.b && a.colour.a == b.colour.a &&
           a.alignment == b.alignment && a.lineSpacing == b.lineSpacing && a.richText == b.richText &&
           a.wrap == b.wrap && a.bestFit == b.bestFit && a.minSize == b.minSize && a.maxSize == b.maxSize &&
           a.boxWidth == b.boxWidth && a.boxHeight == b.boxHeight;
}

}  // namespace

// The returned reference points into this cache: a later call with a different request overwrites
// it, so copy what must outlast that.
const TextResult& TextCache::Layout(const TextRequest& request) {
    Impl& m = *impl_;
    if (m.valid && SameRequest(m.last, request) && m.lastText == request.text &&
        m.lastLanguage == request.language) {
        return m.result;
    }
    TextWorld& world = Text();
    TextSettings settings;
    settings.font = &world.fonts.ForLanguage(request.language);
    settings.size = request.size;
    settings.bold = request.bold;
    settings.italic = request.italic;
    settings.colour = ToColour(request.colour);
    // As with the fill method, the number must follow TextAnchor's order.
    settings.alignment = static_cast<TextAnchor>(request.alignment);
    settings.lineSpacing = request.lineSpacing;
    settings.richText = request.richText;
    settings.wrap = request.wrap;
    settings.bestFit = request.bestFit;
    settings.minSize = request.minSize;
    settings.maxSize = request.maxSize;
    world.engine.Layout(request.text, settings, {request.boxWidth, request.boxHeight}, m.layout);
    m.result.contentWidth = m.layout.contentSize.x;
    m.result.contentHeight = m.layout.contentSize.y;
    m.result.fontSize = m.layout.fontSize;
    m.result.characterCount = m.layout.characterCount;
    m.result.plainText = m.layout.plainText;
    m.last = request;
    m.lastText.assign(request.text);
    m.lastLanguage.assign(request.language);
    // Emptied once the strings hold their copies, so that `last` keeps no pointer into the
    // caller's buffers.
    m.last.text = {};
    m.last.language = {};
    m.valid = true;
    return m.result;
}

void TextCache::Draw(DrawList& list, const Placement& placement, Box box, float alpha) const {
    if (!impl_->valid) return;
    // Only the box's corner counts here; its size has no effect, since the text was wrapped and
    // aligned to the request's box.
    const Affine2 toScreen = ToAffine(placement.toScreen) * Affine2::Translation({box.x, box.y});
    impl_->layout.AppendTo(list, ToState(placement), toScreen, alpha);
}

}  // namespace zeph::engine::ui_bridge
