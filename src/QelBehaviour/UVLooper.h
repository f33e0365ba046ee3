#pragma once
// UVLooper: scrolls the texture of its object's tiled sprite by uvSpeed repeats per second, for moving
// backgrounds. The offset is not wrapped.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zeph {

class UVLooper : public engine::ComponentT<UVLooper> {
  public:
    engine::Vec2 uvSpeed{0, 0};

    void Update() override;
};

}  // namespace zeph
