#pragma once
// CameraSurround: an orbit camera. It sits on a pivot object with the camera below it; dragging with the
// primary pointer turns the pivot (yaw and pitch), the scroll wheel zooms by scaling the camera's
// starting field of view and orthographic size, and the middle button resets the view. Rotation and zoom
// ease toward their targets after the frame's input.
//
// The camera is the first engine camera on the object or below it. The engine's cameras are orthographic,
// so the zoom scales the orthographic size; the field of view has no camera to act on and stays 0. The
// wheel is the "Mouse ScrollWheel" axis: a tenth of the wheel's steps this frame.
// With isUIBlock, a pointer the UI event system finds over a raycast target keeps the view still.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/CameraComponent.h"

namespace zeph {

class CameraSurround : public engine::ComponentT<CameraSurround> {
  public:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // The view moves there smoothly.
    void SetCameraState(engine::Vec3 eulerAngles, float scaler);
    void ResetCamera();
    [[nodiscard]] engine::CameraComponent* Camera() const { return camera_.Get(); }

    float limitTop = 7.3f;
    float limitBottom = 0.0f;
    // x is pitch, y is yaw, in degrees.
    engine::Vec3 targetEulerAngles{};
    bool enableInput = true;
    bool isUIBlock = false;
    // Kept in 0..2 by scrolling.
    float cameraScaler = 1.0f;
    bool enableScroll = true;
    bool enableDragV = true;
    bool enableDragH = true;
    // The pointer of the previous frame while the button is held, with y going up the screen.
    engine::Vec3 lastMousePosition{-1, -1, -1};
    static constexpr engine::Vec3 noMousePosition{-1, -1, -1};
    float baseFieldOfView = 0.0f;
    float baseOrthographicSize = 0.0f;

    // The "Mouse ScrollWheel" axis of this frame.
    [[nodiscard]] static float ScrollWheel();

  private:
    [[nodiscard]] static bool IsPointerOverUI();

    engine::Handle<engine::CameraComponent> camera_;
};

}  // namespace zeph
