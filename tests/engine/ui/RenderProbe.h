#pragma once
// What UI tests read back from the renderer: a draw list's items as plain values, frames drawn offscreen
// and read pixel by pixel, and blank sprites to build images from.

#include <memory>
#include <string>
#include <vector>

namespace zeph::engine {
class DrawList;
struct Sprite;
}  // namespace zeph::engine

namespace zeph::engine::testing {

struct DrawListDeleter {
    void operator()(DrawList* list) const;
};
using DrawListPtr = std::unique_ptr<DrawList, DrawListDeleter>;
DrawListPtr NewDrawList();

struct ItemInfo {
    int sortingLayer = 0;
    int order = 0;
    bool clipped = false;
    float clipX = 0, clipY = 0, clipW = 0, clipH = 0;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;  // the vertices' screen bounds
    float alpha = 1;                               // of the first vertex
    bool textured = false;
};
// Items in draw order.
std::vector<ItemInfo> Items(const DrawList& list);

// Draws the list into an offscreen frame (cleared to black) and keeps it for ReadFramePixel; when `png`
// is not empty the frame is saved there too. False when no frame could be made.
bool RenderFrame(const DrawList& list, int width, int height, const std::string& png = {});
// RGBA 0..1 of the last frame at (x, y) with y counted up from the BOTTOM, as UI points are.
std::vector<float> ReadFramePixel(int x, int y);

// A sprite on a blank texture of its own size, with equal 9-slice borders.
std::shared_ptr<const Sprite> MakeSprite(int width, int height, float border = 0);

}  // namespace zeph::engine::testing
