/*
 * Collects a frame's triangle meshes into shared vertex and index arrays, then works out their
 * draw order and batches on demand. Add checks a mesh and turns its grey ratio into one or two
 * Push calls, which append the transformed data and mark the order stale. The first read of the
 * sorted items or batches after that runs Sort, which rebuilds both caches. The sorted list points
 * into the item array, so pointers taken from it last only until the next Add or Clear.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace zeph::engine {

void DrawList::Clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
    nextSequence_ = 0;
    sortedItems_.clear();
    batches_.clear();
    sorted_ = true;
}

void DrawList::Add(const Texture* texture, const Mesh& mesh, const DrawState& state,
                   const Affine2& toScreen) {
    if (mesh.indices.empty()) return;
    if (mesh.indices.size() % 3 != 0) {
        log::Warn("DrawList: {} indices is not a whole number of triangles; item dropped",
                  mesh.indices.size());
        return;
    }
    const int vertexCount = static_cast<int>(mesh.vertices.size());
    // The whole mesh is checked before Push, so a bad index leaves nothing half added.
    for (int index : mesh.indices) {
        if (index < 0 || index >= vertexCount) {
            log::Warn("DrawList: index {} is outside the {} vertices; item dropped", index, vertexCount);
            return;
        }
    }
    const float grey = std::clamp(state.grey, 0.0f, 1.0f);
    if (texture == nullptr || grey <= 0.0f) {
        // Without a texture the vertex colours alone carry the blend, so any ratio needs just one
        // item.
        Push(texture, mesh, state, toScreen, grey, 1.0f);
    } else if (grey >= 1.0f) {
        Push(texture->GreyCopy(), mesh, state, toScreen, 1.0f, 1.0f);
    } else {
        // Consecutive sequence numbers keep the pair together whatever else shares the layer and order.
        Push(texture->GreyCopy(), mesh, state, toScreen, 1.0f, 1.0f);
        // At grey 0.3 the original is drawn at 0.7 alpha over the full grey copy, giving 0.7 own
        // colour + 0.3 grey. It must come second to lie on top.
        Push(texture, mesh, state, toScreen, 0.0f, 1.0f - grey);
    }
}

void DrawList::Push(const Texture* texture, const Mesh& mesh, const DrawState& state, const Affine2& toScreen,
                    float greyVertices, float alphaScale) {
    DrawItem item;
    item.texture = texture;
    item.sortingLayer = state.sortingLayer;
    item.order = state.order;
    item.sequence = nextSequence_++;
    item.clipped = state.clip.has_value();
    if (item.clipped) item.clip = *state.clip;
    item.firstVertex = static_cast<int>(vertices_.size());
    item.vertexCount = static_cast<int>(mesh.vertices.size());
    item.firstIndex = static_cast<int>(indices_.size());
    item.indexCount = static_cast<int>(mesh.indices.size());
    // Written in place: every item of every frame comes through here.
    vertices_.resize(vertices_.size() + mesh.vertices.size());
    // Taken after the resize, which may move the storage.
    Vertex* out = vertices_.data() + item.firstVertex;
    if (greyVertices > 0.0f || alphaScale != 1.0f) {
        for (const Vertex& v : mesh.vertices) {
            Colour c = greyVertices > 0.0f ? v.colour.Greyed(greyVertices) : v.colour;
            c.a *= alphaScale;
            *out++ = {toScreen.Apply(v.position), v.uv, c};
        }
    } else {
        for (const Vertex& v : mesh.vertices) *out++ = {toScreen.Apply(v.position), v.uv, v.colour};
    }
    // Copied unchanged: indices count from the item's firstVertex, not from the start of the
    // shared array.
    indices_.insert(indices_.end(), mesh.indices.begin(), mesh.indices.end());
    items_.push_back(item);
    // Appending may also have moved items_, so the pointers in sortedItems_ must be rebuilt before
    // they are read.
    sorted_ = false;
}

const std::vector<const DrawItem*>& DrawList::SortedItems() const {
    if (!sorted_) Sort();
    return sortedItems_;
}

const std::vector<DrawBatch>& DrawList::Batches() const {
    if (!sorted_) Sort();
    return batches_;
}

void DrawList::Sort() const {
    sortedItems_.clear();
    bool inOrder = true;  // items are kept in insertion order, which is often already the draw order
    for (const DrawItem& item : items_) {
        if (!sortedItems_.empty()) {
            const DrawItem& last = *sortedItems_.back();
            // Comparing neighbours is enough to prove the whole list ordered. Equal orders pass
            // because the later item was also inserted later.
            inOrder = inOrder && (last.sortingLayer < item.sortingLayer ||
                                  (last.sortingLayer == item.sortingLayer && last.order <= item.order));
        }
        sortedItems_.push_back(&item);
    }
    if (!inOrder) {
        std::sort(sortedItems_.begin(), sortedItems_.end(), [](const DrawItem* p, const DrawItem* q) {
            if (p->sortingLayer != q->sortingLayer) return p->sortingLayer < q->sortingLayer;
            if (p->order != q->order) return p->order < q->order;
            // std::sort does not keep equal elements in place, so the sequence number has to
            // settle ties.
            return p->sequence < q->sequence;
        });
    }
    batches_.clear();
    for (int i = 0; i < static_cast<int>(sortedItems_.size()); ++i) {
        const DrawItem& item = *sortedItems_[i];
        // Only the latest batch can be joined, since reaching further back would change what
        // covers what: textures A, A, B, A make three batches. The clip rect counts only when both
        // are clipped.
        const bool joins = !batches_.empty() && batches_.back().texture == item.texture &&
                           batches_.back().clipped == item.clipped &&
                           (!item.clipped || batches_.back().clip == item.clip);
        // Counts start at zero because the lines below add this item to new and joined batches
        // alike.
        if (!joins) batches_.push_back({item.texture, item.clipped, item.clip, i, 0, 0, 0});
        DrawBatch& batch = batches_.back();
        ++batch.itemCount;
        batch.vertexCount += item.vertexCount;
        batch.indexCount += item.indexCount;
    }
    sorted_ = true;
}

}  // namespace zeph::engine
