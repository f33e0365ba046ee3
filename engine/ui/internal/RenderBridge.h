#pragma once
// The one place where UI code meets the renderer. The renderer's value types share names with the
// core's (Vec2, Vec3), so no translation unit can include both; UI code therefore talks to the renderer
// only through these plain structs, and RenderBridge.cpp, which includes render headers and no core
// maths, turns them into draw-list items, image geometry and text layouts.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zeph::engine {

class DrawList;
class Texture;
struct Sprite;
struct TextLayout;

namespace ui_bridge {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
};

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
};

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};

enum class ShapeKind { Simple, Sliced, Filled, Raw };

// One image-like graphic: a sprite (or a texture region, or nothing: a plain quad) over a local rect.
struct Shape {
    ShapeKind kind = ShapeKind::Simple;
    const Sprite* sprite = nullptr;
    const Texture* texture = nullptr;  // Raw only
    Box rect;                          // local
    Box uv{0, 0, 1, 1};                // Raw only: 0..1, y from the bottom as the familiar UV rect runs
    Rgba colour;
    int fillMethod = 0;  // ImageGeometry's FillMethod order
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool fillCentre = true;
    float unitsPerPixel = 1;
};

struct Placement {
    Affine toScreen;
    int sortingLayer = 0;
    int order = 0;
    bool clipped = false;
    Box clip;  // screen pixels
};

void AddShape(DrawList& list, const Shape& shape, const Placement& placement);

// Sprite facts the widgets need without seeing the Sprite type.
Box SpriteRect(const Sprite* sprite);    // texture pixels
Box SpriteBorder(const Sprite* sprite);  // left, bottom, right, top in x, y, w, h
bool SpriteValid(const Sprite* sprite);
Box TextureSize(const Texture* texture);

// ---- text

struct TextRequest {
    std::string_view text;
    std::string_view language;
    int size = 32;
    bool bold = false;
    bool italic = false;
    Rgba colour;
    int alignment = 0;  // TextAnchor's order: upper/middle/lower x left/center/right
    float lineSpacing = 1;
    bool richText = true;
    bool wrap = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    float boxWidth = 0, boxHeight = 0;
};

struct TextResult {
    float contentWidth = 0, contentHeight = 0;
    int fontSize = 0;
    int characterCount = 0;
    std::string plainText;
};

// A laid-out text kept between frames (the layout is redone only when the request changes).
class TextCache {
  public:
    TextCache();
    ~TextCache();
    TextCache(const TextCache&);  // a copy lays out again on first use
    TextCache& operator=(const TextCache&) = delete;

    const TextResult& Layout(const TextRequest& request);
    // Appends the last layout; `box` is the local rect whose bottom-left corner is the layout's origin.
    void Draw(DrawList& list, const Placement& placement, Box box, float alpha) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui_bridge
}  // namespace zeph::engine
