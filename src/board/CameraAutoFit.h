#pragma once
// CameraAutoFit: on the game camera's object, widens the orthographic view on screens narrower than 9:16
// so that the board's full width (5.4 world units either side) stays visible.

#include "engine/core/Component.h"

namespace zeph {

class CameraAutoFit : public engine::ComponentT<CameraAutoFit> {
  public:
    // The orthographic size for a screen of width x height: `current` unless the screen is narrower
    // than 9:16.
    [[nodiscard]] static float FitSize(int width, int height, float current);

    void Awake() override;
};

}  // namespace zeph
