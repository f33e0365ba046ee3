#pragma once
// Geometry of the ways an image is drawn: simple (a sprite around its pivot), sliced (9-slice), filled
// (part of the image by an amount, along an axis or round a centre) and tiled (a texture offset with
// repeat). Each appends to a Mesh in the caller's local space (y up); the caller maps it to the screen.

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace zeph::engine {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where a fill starts, by method:
//   Horizontal: 0 left, 1 right.            Vertical: 0 bottom, 1 top.
//   Radial90 (centre at a corner):           0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
//   Radial180 (centre at an edge's middle):  0 bottom, 1 left, 2 top, 3 right.
//   Radial360 (centre in the middle):        0 bottom, 1 right, 2 top, 3 left.
// Radial fills sweep from the origin's edge (clockwise by default) by amount x their full angle, measured
// in the image's own 0..1 square so that a fill reads the same on a stretched image.
struct FillDef {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    float amount = 1.0f;  // 0..1
    bool clockwise = true;
};

namespace image_geometry {

// The sprite at its own size in world units, centred on its pivot.
void Simple(Mesh& mesh, const Sprite& sprite, Colour colour);

// The sprite stretched over `dest` with its borders kept at `unitsPerPixel` local units per sprite pixel.
// Borders wider than `dest` shrink in proportion, as the image cannot be smaller than its corners.
void Sliced(Mesh& mesh, const Sprite& sprite, Rect dest, Colour colour, float unitsPerPixel = 1.0f,
            bool fillCentre = true);

// Part of the sprite stretched over `dest`.
void Filled(Mesh& mesh, const Sprite& sprite, Rect dest, Colour colour, const FillDef& fill);

// `uvRect` of a texture (the whole texture: {0, 0, 1, 1}) repeated over `dest`, `scale` times across and
// shifted by `offset` (in repeats; positive y moves the image down, as texture coordinates run up). The
// quad is split where the texture wraps, since targets clamp texture coordinates. Stops at 4096 pieces.
void Tiled(Mesh& mesh, Rect uvRect, Rect dest, Colour colour, Vec2 offset, Vec2 scale = {1.0f, 1.0f});

}  // namespace image_geometry
}  // namespace zeph::engine
