#pragma once
// GameFlowControl: the steps that several screens share: starting the level in play, placing the
// board's world anchors under the level screen's markers, shaking the camera, measuring a path and
// opening the box-ad window. One instance for the process.

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <span>
#include <string_view>

namespace zeph::engine {
class Transform;
}

namespace zeph {

class GameFlowControl {
  public:
    [[nodiscard]] static GameFlowControl& Instance();

    static constexpr std::string_view NumberFormat = "#,0.##";

    // Starts the level in play (the level index comes from GameData; `level` is not used). A level
    // without a row in the table is not built: the player gets an error tip and goes back home.
    void StartLevel(int level);
    // The camera to (0, 0, -10) first, then every anchor under its interface marker.
    void PlaceAnchors();
    // One second of shake of the game camera; a shake never overlaps another.
    void ShakeCamera();
    [[nodiscard]] bool IsShaking() const;
    // The world point under an interface transform (its position is a screen position), at z 0;
    // (0, 0, 0) for none.
    [[nodiscard]] static engine::Vec3 UIToWorld(engine::Transform* transform);
    [[nodiscard]] static float PathLength(std::span<const engine::Vec3> points);
    void OpenPopBoxAd();

  private:
    bool shaking_ = false;
    engine::Tween shake_;
};

}  // namespace zeph
