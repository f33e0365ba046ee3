#include "engine/scene/TrailRenderer.h"

#include "engine/time/Time.h"

namespace zeph::engine {

void TrailRenderer::OnEnable() {
    // A trail re-enabled elsewhere must not draw a streak from where it was switched off.
    trail_.Clear();
}

void TrailRenderer::LateUpdate() {
    const auto now = static_cast<float>(Time::Now());
    trail_.Update(now);
    if (emitting) trail_.AddPoint(transform()->Position().XY(), now);
}

void TrailRenderer::Collect(DrawList& list, const RenderView& view) {
    mesh_.Clear();
    // Two vertices and six indices a point: no growth while the trail stays within its reserve.
    mesh_.vertices.reserve(2 * trail_.Capacity());
    mesh_.indices.reserve(6 * trail_.Capacity());
    trail_.Build(mesh_);
    list.Add(nullptr, mesh_, State(), view.worldToScreen);
}

}  // namespace zeph::engine
