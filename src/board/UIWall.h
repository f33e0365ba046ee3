#pragma once
// UIWall: places the board's side walls just outside the screen's left and right edges, whatever the
// screen's shape, and fits the floor under the pots to its picture. The object carries three box
// colliders, in this order: left wall, right wall, floor.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zeph::engine {
class SpriteRenderer;
}

namespace zeph {

class UIWall : public engine::ComponentT<UIWall> {
  public:
    static constexpr float kWallDepth = 3.0f;  // the screen points are taken at this depth
    engine::Handle<engine::SpriteRenderer> srBottom;

    void Start() override { UpdateWallEdge(); }
    void UpdateWallEdge();
};

}  // namespace zeph
