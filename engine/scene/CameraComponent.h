#pragma once
// A camera in the scene: its object's position places the view, its orthographic size and background
// colour shape it. The render pass draws through the main camera: the first enabled camera on an active
// object tagged "MainCamera", else the first enabled one. The render Camera it owns follows the Transform
// and the render target's size whenever it is read.

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace zeph::engine {

class CameraComponent : public ComponentT<CameraComponent> {
  public:
    float orthographicSize = 5.0f;  // half the view height, world units
    Colour backgroundColour{0.19f, 0.30f, 0.47f, 1.0f};

    // The main camera; null when no camera is enabled on an active object.
    [[nodiscard]] static CameraComponent* Main();

    // The render camera, brought up to date with the Transform, the size and the target first.
    [[nodiscard]] const Camera& GetCamera();
    // Starts on the near plane under the screen point (pixels, origin bottom-left) and runs along +z.
    [[nodiscard]] Ray ScreenPointToRay(Vec2 screen) { return GetCamera().ScreenPointToRay(screen); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Camera camera_;
    float appliedSize_ = 0.0f;
};

}  // namespace zeph::engine
