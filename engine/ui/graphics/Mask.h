#pragma once
// A mask shaped by the graphic on its object. Here it clips like RectMask2D, to the screen bounds of
// its rect (the game's masks are rectangular panels); showMaskGraphic false hides the graphic itself
// while it still clips.

#include "engine/core/Component.h"

namespace zeph::engine {

class Mask : public ComponentT<Mask> {
  public:
    bool showMaskGraphic = true;
    void Awake() override;
};

}  // namespace zeph::engine
