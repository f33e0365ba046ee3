#pragma once
// What a frame draws, in the form every render target takes: textured or plain triangle items in screen
// pixels (origin bottom-left, y up), each with a sorting layer, an order in the layer and its insertion
// order. Items are drawn sorted by (layer, order, insertion); neighbours in that order that share a
// texture and a clip rect form one batch, which a target draws with one SDL_RenderGeometry call.
//
// The grey blend moves an item's colours towards grey by a ratio. Plain items have their vertex colours
// greyed. Textured items at ratio 1 sample the texture's cached grey copy; between 0 and 1 they are drawn
// twice, the grey copy under the original faded by (1 - ratio), which equals the mix for opaque texels.
//
// Clear keeps the storage, so a steady frame allocates nothing.

#include "engine/render/Math.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zeph::engine {

class Texture;

struct DrawState {
    int sortingLayer = 0;
    int order = 0;
    float grey = 0.0f;         // 0 = own colours, 1 = fully grey
    std::optional<Rect> clip;  // screen pixels; nothing outside is drawn
};

struct DrawItem {
    const Texture* texture = nullptr;
    int sortingLayer = 0;
    int order = 0;
    std::uint32_t sequence = 0;  // insertion order
    bool clipped = false;
    Rect clip;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;  // indices are relative to firstVertex
};

struct DrawBatch {
    const Texture* texture = nullptr;
    bool clipped = false;
    Rect clip;
    int firstItem = 0, itemCount = 0;  // into SortedItems()
    int vertexCount = 0, indexCount = 0;
};

class DrawList {
  public:
    void Clear();

    // Adds `mesh` mapped through `toScreen`. Empty meshes and meshes with bad indices add nothing.
    void Add(const Texture* texture, const Mesh& mesh, const DrawState& state = {},
             const Affine2& toScreen = {});

    [[nodiscard]] std::size_t ItemCount() const { return items_.size(); }
    [[nodiscard]] const std::vector<DrawItem>& Items() const { return items_; }
    [[nodiscard]] const std::vector<Vertex>& Vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<int>& Indices() const { return indices_; }

    // The items in draw order, and the batches over them. Sorted once per change.
    [[nodiscard]] const std::vector<const DrawItem*>& SortedItems() const;
    [[nodiscard]] const std::vector<DrawBatch>& Batches() const;

  private:
    void Push(const Texture* texture, const Mesh& mesh, const DrawState& state, const Affine2& toScreen,
              float greyVertices, float alphaScale);
    void Sort() const;

    std::vector<DrawItem> items_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::uint32_t nextSequence_ = 0;
    mutable bool sorted_ = true;
    mutable std::vector<const DrawItem*> sortedItems_;
    mutable std::vector<DrawBatch> batches_;
};

}  // namespace zeph::engine
