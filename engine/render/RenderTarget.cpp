/*
 * Counts what a draw list holds without drawing it: Draw sums the batches into the stats of this
 * call, then adds those to the running totals. Uploads stay 0, since no texture is sent anywhere.
 */
#include "engine/render/RenderTarget.h"

#include "engine/core/Log.h"

namespace zeph::engine {

FrameStats NullTarget::Draw(const DrawList& list) {
    FrameStats stats;
    for (const DrawBatch& batch : list.Batches()) {
        ++stats.batches;
        stats.items += batch.itemCount;
        stats.vertices += batch.vertexCount;
        stats.indices += batch.indexCount;
    }
    ++draws_;
    totals_.items += stats.items;
    totals_.batches += stats.batches;
    totals_.vertices += stats.vertices;
    totals_.indices += stats.indices;
    return stats;
}

bool NullTarget::SaveScreenshot(const std::string& path) {
    log::Warn("NullTarget: no pixels to save to '{}'", path);
    return false;
}

}  // namespace zeph::engine
