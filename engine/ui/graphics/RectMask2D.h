#pragma once
// Clips everything below it (and its own graphic) to its rect: children are drawn with that clip rect
// and pointers outside it miss them. The clip is the axis-aligned screen bounds of the rect; nested
// masks clip to their intersection.

#include "engine/core/Component.h"

namespace zeph::engine {

class RectMask2D : public ComponentT<RectMask2D> {
  public:
    void Awake() override;
};

}  // namespace zeph::engine
