#pragma once
// A trail behind a moving object: after each frame's updates the object's world position is laid as the
// trail's head, and points older than the trail's time fade out of it. Drawn in world space.

#include "engine/render/LineGeometry.h"
#include "engine/scene/Renderer.h"

namespace zeph::engine {

class TrailRenderer : public ComponentT<TrailRenderer, Renderer> {
  public:
    bool emitting = true;  // false stops laying points; the trail left behind still ages out

    TrailRenderer() = default;
    explicit TrailRenderer(const TrailDef& def) : trail_(def) {}

    [[nodiscard]] const TrailDef& Def() const { return trail_.Def(); }
    // A new shape drops the points laid so far.
    void SetDef(const TrailDef& def) { trail_ = Trail(def); }
    void Clear() { trail_.Clear(); }
    [[nodiscard]] std::size_t PointCount() const { return trail_.PointCount(); }

    void OnEnable() override;
    void LateUpdate() override;
    void Collect(DrawList& list, const RenderView& view) override;

  private:
    Trail trail_;
    Mesh mesh_;
};

}  // namespace zeph::engine
