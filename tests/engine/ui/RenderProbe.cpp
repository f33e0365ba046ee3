/*
 * Turns a draw list into values a test can compare, either one ItemInfo per sorted item or pixels
 * of an offscreen frame. RenderFrame and ReadFramePixel share one static frame that each render
 * replaces, so a read answers for the latest render. Without a frame ReadFramePixel returns an
 * empty vector.
 */
#include "RenderProbe.h"

#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace zeph::engine::testing {

// Defined here because the header only forward-declares DrawList, and delete needs the complete
// type.
void DrawListDeleter::operator()(DrawList* list) const {
    delete list;
}

DrawListPtr NewDrawList() {
    return DrawListPtr(new DrawList());
}

std::vector<ItemInfo> Items(const DrawList& list) {
    std::vector<ItemInfo> out;
    for (const DrawItem* item : list.SortedItems()) {
        ItemInfo info;
        info.sortingLayer = item->sortingLayer;
        info.order = item->order;
        info.clipped = item->clipped;
        info.clipX = item->clip.x;
        info.clipY = item->clip.y;
        info.clipW = item->clip.w;
        info.clipH = item->clip.h;
        info.textured = item->texture != nullptr;
        const auto& v = list.Vertices();
        for (int i = 0; i < item->vertexCount; ++i) {
            const Vertex& vx = v[static_cast<std::size_t>(item->firstVertex + i)];
            // Seeding from the first vertex keeps the zero defaults out of the bounds: x values
            // 100 and 120 give minX 100, not 0. An item without vertices keeps zero bounds and
            // alpha 1.
            if (i == 0) {
                info.minX = info.maxX = vx.position.x;
                info.minY = info.maxY = vx.position.y;
                info.alpha = vx.colour.a;
            }
            info.minX = std::min(info.minX, vx.position.x);
            info.maxX = std::max(info.maxX, vx.position.x);
            info.minY = std::min(info.minY, vx.position.y);
            info.maxY = std::max(info.maxY, vx.position.y);
        }
        out.push_back(info);
    }
    return out;
}

namespace {
std::unique_ptr<OffscreenTarget>& Frame() {
    static std::unique_ptr<OffscreenTarget> frame;
    return frame;
}
}  // namespace

bool RenderFrame(const DrawList& list, int width, int height, const std::string& png) {
    // A failed create also drops the previous frame, so later reads come back empty instead of
    // showing an old picture.
    Frame() = OffscreenTarget::Create(width, height);
    if (!Frame()) return false;
    Frame()->Clear(Colour::Black());
    Frame()->Draw(list);
    return png.empty() || Frame()->SaveScreenshot(png);
}

std::vector<float> ReadFramePixel(int x, int y) {
    if (!Frame()) return {};
    // Flips y to the frame's top-down rows: with height 100, y 0 reads row 99.
    const Colour c = Frame()->ReadPixel(x, Frame()->Height() - 1 - y);
    return {c.r, c.g, c.b, c.a};
}

std::shared_ptr<const Sprite> MakeSprite(int width, int height, float border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "test";
    sprite->texture = Texture::Create(width, height, Colour::White(), "test");
    sprite->rect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    sprite->border = {border, border, border, border};
    return sprite;
}

}  // namespace zeph::engine::testing
