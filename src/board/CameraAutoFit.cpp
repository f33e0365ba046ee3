/*
 * Sets the camera's orthographic size once, in Awake, from the screen size the platform reports at
 * that moment.
 */
#include "board/CameraAutoFit.h"

#include "engine/platform/Platform.h"
#include "engine/scene/CameraComponent.h"

namespace zeph {

float CameraAutoFit::FitSize(int width, int height, float current) {
    if (height <= 0) return current;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The test is strict: 1080 x 1920 gives exactly 0.5625 and keeps the current size, while 1080
    // x 2400 gives 0.45 and is refitted.
    if (!(aspect < 0.5625f)) return current;
    // Evaluated as written, in single precision (12.000001 at 1080 x 2400, not 5.4 / 0.45).
    return 5.4f / aspect - 9.6f + 9.6f;
}

void CameraAutoFit::Awake() {
    auto* camera = GetComponent<engine::CameraComponent>();
    if (!camera) return;
    const engine::ScreenSize screen = engine::Platform::GetScreenSize();
    camera->orthographicSize = FitSize(screen.width, screen.height, camera->orthographicSize);
}

}  // namespace zeph
