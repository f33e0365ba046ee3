#pragma once
// An orthographic 2D camera: what part of the world a target shows, and the conversions between world,
// screen and viewport points that input, the UI and sprite drawing share.
//
// Screen points are in pixels with the origin at the BOTTOM-LEFT corner of the target and y going up;
// viewport points run 0..1 over the same corners. The camera looks along +z: a point's z in screen or
// viewport space is its distance in front of the camera.

#include "engine/render/Math.h"

namespace zeph::engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    [[nodiscard]] Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct CameraDef {
    float orthographicSize = 5.0f;  // half the view height, in world units
    Vec3 position{0.0f, 0.0f, -10.0f};
    int pixelWidth = 1080;
    int pixelHeight = 2400;
    float aspect = 0.0f;  // width / height; 0 follows the pixel size
    float nearClip = 0.3f;
};

class Camera {
  public:
    explicit Camera(const CameraDef& def = {});

    [[nodiscard]] float OrthographicSize() const { return size_; }
    void SetOrthographicSize(float size);
    [[nodiscard]] Vec3 Position() const { return position_; }
    void SetPosition(Vec3 position) { position_ = position; }
    [[nodiscard]] int PixelWidth() const { return pixelWidth_; }
    [[nodiscard]] int PixelHeight() const { return pixelHeight_; }
    void SetPixelSize(int width, int height);
    [[nodiscard]] float Aspect() const;
    // 0 goes back to following the pixel size.
    void SetAspect(float aspect);

    [[nodiscard]] Vec3 WorldToViewportPoint(Vec3 world) const;
    [[nodiscard]] Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 world) const;
    [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 screen) const;
    [[nodiscard]] Vec3 ScreenToViewportPoint(Vec3 screen) const;
    [[nodiscard]] Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // Starts on the near plane under the screen point and runs along the view direction.
    [[nodiscard]] Ray ScreenPointToRay(Vec2 screen) const;

    // World xy to screen pixels, for building draw geometry.
    [[nodiscard]] Affine2 WorldToScreenMatrix() const;
    // The world rectangle the camera shows.
    [[nodiscard]] Rect WorldBounds() const;

  private:
    float size_;
    Vec3 position_;
    int pixelWidth_;
    int pixelHeight_;
    float aspect_;
    float nearClip_;
};

}  // namespace zeph::engine
