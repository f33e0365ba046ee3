#pragma once
// A polyline through its points with a width and a colour gradient from start to end: the aiming guide.
// Points are in world space, or in the object's local space when useWorldSpace is off (then the line
// moves, turns and scales with the object). Widths are in world units.

#include "engine/render/LineGeometry.h"
#include "engine/scene/Renderer.h"

#include <vector>

namespace zeph::engine {

class LineRenderer : public ComponentT<LineRenderer, Renderer> {
  public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    LineStyle style;

    void SetPositions(std::vector<Vec3> positions) { points = std::move(positions); }
    [[nodiscard]] int PositionCount() const { return static_cast<int>(points.size()); }

    void Collect(DrawList& list, const RenderView& view) override;

  private:
    std::vector<Vec2> scratch_;
    Mesh mesh_;
};

}  // namespace zeph::engine
