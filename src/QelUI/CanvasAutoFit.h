#pragma once
// Scales a canvas by the screen's shape.

#include "engine/core/Component.h"

namespace zeph {

class CanvasAutoFit : public engine::ComponentT<CanvasAutoFit> {
  public:
    void Start() override;
};

}  // namespace zeph
