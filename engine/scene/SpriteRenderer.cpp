/*
 * Rebuilds the sprite's mesh in local units on every Collect, then hands it to the draw list with
 * one transform to screen pixels. LocalBounds supplies the rectangle that sliced and tiled modes
 * fill.
 */
#include "engine/scene/SpriteRenderer.h"

#include "engine/render/ImageGeometry.h"

namespace zeph::engine {

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite || !sprite->Valid()) return {};
    const Vec2 extent = drawMode == SpriteDrawMode::Simple ? sprite->Size() : size;
    // A centred pivot (0.5, 0.5) on a 2 by 1 extent gives x -1, y -0.5, so the pivot lands on the
    // local origin.
    return {-sprite->pivot.x * extent.x, -sprite->pivot.y * extent.y, extent.x, extent.y};
}

void SpriteRenderer::Collect(DrawList& list, const RenderView& view) {
    if (!sprite || !sprite->Valid()) return;
    mesh_.Clear();
    const Rect dest = LocalBounds();
    switch (drawMode) {
        case SpriteDrawMode::Simple:
            image_geometry::Simple(mesh_, *sprite, colour);
            break;
        case SpriteDrawMode::Sliced:
            image_geometry::Sliced(mesh_, *sprite, dest, colour, 1.0f / sprite->pixelsPerUnit);
            break;
        case SpriteDrawMode::Tiled: {
            const Vec2 native = sprite->Size();
            // Repeats per axis: a box 3 wide over a sprite 1.5 wide gives 2.
            image_geometry::Tiled(mesh_, sprite->UvRect(), dest, colour, textureOffset,
                                  {dest.w / native.x, dest.h / native.y});
            break;
        }
    }
    const Affine2 flip = Affine2::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    // The flip is rightmost, so it acts first, in local space about the pivot.
    list.Add(sprite->texture.get(), mesh_, State(grey), LocalToScreen(view) * flip);
}

}  // namespace zeph::engine
