/*
 * Flattens the points to 2D and builds one mesh, in member buffers that are cleared and refilled
 * on each collection.
 */
#include "engine/scene/LineRenderer.h"

namespace zeph::engine {

void LineRenderer::Collect(DrawList& list, const RenderView& view) {
    scratch_.clear();
    for (const Vec3& p : points) scratch_.push_back(p.XY());
    mesh_.Clear();
    line_geometry::Build(mesh_, scratch_, style);
    list.Add(nullptr, mesh_, State(), useWorldSpace ? view.worldToScreen : LocalToScreen(view));
}

}  // namespace zeph::engine
