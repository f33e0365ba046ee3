/*
 * Maps points between world, viewport and screen space for a camera that looks straight along +z.
 * Viewport space is the middle step: the world and screen conversions are chained through it,
 * while the matrix does the same xy mapping in one go. The setters refuse sizes that are not
 * positive, so the conversions can divide by them without checks.
 */
#include "engine/render/Camera.h"

#include "engine/core/Log.h"

namespace zeph::engine {

Camera::Camera(const CameraDef& def)
    : size_(5.0f),
      position_(def.position),
      pixelWidth_(1),
      pixelHeight_(1),
      aspect_(0.0f),
      nearClip_(def.nearClip) {
    // The initialisers are valid values to fall back on: a setter that refuses a bad def value
    // keeps size 5 or 1x1 pixels.
    SetOrthographicSize(def.orthographicSize);
    SetPixelSize(def.pixelWidth, def.pixelHeight);
    SetAspect(def.aspect);
}

void Camera::SetOrthographicSize(float size) {
    // A zero or negative size would divide by zero in every conversion.
    if (!(size > 0.0f)) {
        // The negated test also brings NaN here, which size <= 0 would let through.
        log::Warn("Camera: orthographic size {} is not positive; kept {}", size, size_);
        return;
    }
    size_ = size;
}

void Camera::SetPixelSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        log::Warn("Camera: pixel size {}x{} is not positive; kept {}x{}", width, height, pixelWidth_,
                  pixelHeight_);
        return;
    }
    pixelWidth_ = width;
    pixelHeight_ = height;
}

float Camera::Aspect() const {
    return aspect_ > 0.0f ? aspect_ : static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_);
}

void Camera::SetAspect(float aspect) {
    if (aspect < 0.0f) {
        log::Warn("Camera: aspect {} is negative; following the pixel size", aspect);
        aspect = 0.0f;
    }
    // A set aspect need not match the pixels: 1 on a 1080x2400 target at size 5 gives 108 pixels
    // per unit across but 240 up.
    aspect_ = aspect;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const float halfW = size_ * Aspect();
    return {(world.x - position_.x) / (2.0f * halfW) + 0.5f, (world.y - position_.y) / (2.0f * size_) + 0.5f,
            world.z - position_.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const float halfW = size_ * Aspect();
    return {position_.x + (viewport.x - 0.5f) * 2.0f * halfW,
            position_.y + (viewport.y - 0.5f) * 2.0f * size_, position_.z + viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth_), screen.y / static_cast<float>(pixelHeight_),
            screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth_), viewport.y * static_cast<float>(pixelHeight_),
            viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // The z passed in is a distance from the camera, so a camera at z -10 with near clip 0.3
    // starts the ray at z -9.7.
    return {ScreenToWorldPoint({screen.x, screen.y, nearClip_}), {0.0f, 0.0f, 1.0f}};
}

Affine2 Camera::WorldToScreenMatrix() const {
    // With the default CameraDef the aspect is 0.45, so sx = 1080 / 4.5 = 240 and sy = 2400 / 10 =
    // 240. World (1, 1) then lands on pixel (540 + 240, 1200 + 240) = (780, 1440).
    const float sx = static_cast<float>(pixelWidth_) / (2.0f * size_ * Aspect());
    const float sy = static_cast<float>(pixelHeight_) / (2.0f * size_);
    return {sx,
            0.0f,
            0.0f,
            sy,
            static_cast<float>(pixelWidth_) * 0.5f - position_.x * sx,
            static_cast<float>(pixelHeight_) * 0.5f - position_.y * sy};
}

Rect Camera::WorldBounds() const {
    const float halfW = size_ * Aspect();
    return {position_.x - halfW, position_.y - size_, 2.0f * halfW, 2.0f * size_};
}

}  // namespace zeph::engine
