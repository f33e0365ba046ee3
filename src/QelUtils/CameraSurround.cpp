/*
 * Turns pointer and wheel input into a target rotation and a zoom factor in Update, and moves the
 * pivot and the camera's orthographic size toward them in LateUpdate. SetCameraState and
 * ResetCamera write only those targets, so their changes glide in through the same easing. Start
 * has to come first, as it takes the size that the zoom factor multiplies.
 */
#include "QelUtils/CameraSurround.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/events/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace zeph {

void CameraSurround::Start() {
    // Beginning with the pivot's own angles keeps the view still until the first input.
    targetEulerAngles = transform()->EulerAngles();
    const auto cameras = GetComponentsInChildren<engine::CameraComponent>(true);
    if (!cameras.empty()) {
        camera_ = cameras.front();
        baseOrthographicSize = cameras.front()->orthographicSize;
    }
}

bool CameraSurround::IsPointerOverUI() {
    return engine::EventSystem::IsPointerOverGameObject();
}

float CameraSurround::ScrollWheel() {
    return engine::Input::MouseScrollDelta().y * 0.1f;
}

void CameraSurround::Update() {
    using engine::Input;
    if (!enableInput || (isUIBlock && IsPointerOverUI())) return;
    if (Input::GetMouseButton(0)) {
        const engine::ScreenPoint p = Input::MousePosition();
        // Screen y grows downwards here; the drag rules are written for y growing upwards.
        const engine::Vec3 pointer{p.x, -p.y, 0.0f};
        // The first frame of a press only records the position; measured from the marker, it would
        // count as a drag.
        if (!(lastMousePosition == noMousePosition)) {
            float dx = enableDragH ? (pointer.x - lastMousePosition.x) * 0.2f : 0.0f;
            float dy = enableDragV ? (pointer.y - lastMousePosition.y) * 0.2f : 0.0f;
            // The most one frame can turn.
            dx = std::clamp(dx, -15.0f, 15.0f);
            dy = std::clamp(dy, -15.0f, 15.0f);
            targetEulerAngles.y += dx;
            // Yaw wraps at half a turn: 175 plus a turn of 10 gives 185, which becomes -175.
            if (targetEulerAngles.y > 180.0f) targetEulerAngles.y -= 360.0f;
            if (targetEulerAngles.y < -180.0f) targetEulerAngles.y += 360.0f;
            // Dragging up tilts down; the bottom limit wins when the two cross.
            targetEulerAngles.x -= dy;
            targetEulerAngles.x = std::max(std::min(targetEulerAngles.x, limitTop), limitBottom);
        }
        lastMousePosition = pointer;
    } else {
        lastMousePosition = noMousePosition;
    }
    if (enableScroll) {
        if (const float a = ScrollWheel(); a != 0.0f) {
            // One wheel step in a frame of 0.02 s changes the factor by 0.1 * 14 * 0.02 = 0.028.
            cameraScaler = std::clamp(cameraScaler + a * 14.0f * engine::Time::DeltaTime(), 0.0f, 2.0f);
        }
    }
    if (Input::GetMouseButtonDown(2)) ResetCamera();
}

void CameraSurround::LateUpdate() {
    // The share of the remaining way covered this frame. The clamp prevents overshooting: a frame
    // of 0.2 s would give 1.6.
    const float t = std::clamp(8.0f * engine::Time::DeltaTime(), 0.0f, 1.0f);
    const engine::Vec3 current = transform()->EulerAngles();
    const float pitch = current.x + engine::DeltaAngle(current.x, targetEulerAngles.x) * t;
    const float yaw = current.y + engine::DeltaAngle(current.y, targetEulerAngles.y) * t;
    transform()->SetEulerAngles({pitch, yaw, current.z});
    if (engine::CameraComponent* cam = Camera()) {
        const float size = cam->orthographicSize;
        cam->orthographicSize = size + (baseOrthographicSize * cameraScaler - size) * t;
    }
}

void CameraSurround::SetCameraState(engine::Vec3 eulerAngles, float scaler) {
    cameraScaler = scaler;
    targetEulerAngles = eulerAngles;
}

void CameraSurround::ResetCamera() {
    cameraScaler = 1.0f;
    targetEulerAngles = {0, 0, 0};
}

}  // namespace zeph
