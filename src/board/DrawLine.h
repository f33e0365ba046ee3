#pragma once
// DrawLine: the aim. While the game waits for a shot it follows the primary pointer: a press above the
// aim limit and off the interface starts aiming; each aiming frame casts the guide path from the
// launcher towards the pointer (circle casts that reflect off the side walls and end at the first ball
// at rest or the top border), draws it as a line and a row of pulsing dots, and lets the board preview
// the landing cell under the marker; the release shoots along the path unless the pointer was last
// below the limit or off the screen. With the laser prop armed the path is one straight ray and the
// board marks the balls on it. It sits on its own object, which the level start moves onto the launcher.

#include "board/PropType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics2D.h"

#include <array>
#include <vector>

namespace zeph::engine {
class LineRenderer;
}

namespace zeph {

class LinePoint;

class DrawLine : public engine::ComponentT<DrawLine> {
  public:
    static constexpr int kDotCount = 200;
    static constexpr float kDotSpacing = 1.0f / 1.5f;
    static constexpr float kLaserLength = 25.0f;
    static constexpr float kEndNudge = 0.05f;  // the drawn end lies this far off the contact

    // The aim line of the running scene, or null.
    [[nodiscard]] static DrawLine* Instance();

    int maxCastCount = 15;
    engine::Handle<engine::LineRenderer> lineRenderer;
    std::vector<engine::Vec3> pathPoints;
    bool isAiming = false;
    engine::Handle<engine::GameObject> pointer;
    std::array<engine::Handle<LinePoint>, kDotCount> dots{};
    std::vector<engine::Vec3> dotPath;
    int dotStep = 0;
    int dotSegment = 0;
    engine::Handle<engine::Transform> lineEndPoint;
    std::vector<engine::Vec3> shotPath;
    engine::Vec3 shotOffset{};
    bool dotsHidden = false;
    bool aimCancelled = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The aim limit in screen pixels, y up: presses at or below it do not aim.
    [[nodiscard]] static float AimLowerLimit();
    // Builds the guide path from `origin` along the unit `direction` into pathPoints, places the marker
    // on the landing cell and keeps the copies the dots and the shot use.
    const std::vector<engine::Vec3>& BuildPath(engine::Vec2 origin, engine::Vec2 direction);
    void PlaceDots();
    void HideDots();
    void RotateLaser();
    // The z rotation that turns the launcher's up towards a point (dx, dy) away from it.
    [[nodiscard]] static float LaserAngle(float dx, float dy);

    // The guide path alone, from the aim line's position along `direction` with `prop` armed: the
    // points the player would see, written into `points`, and nothing else touched (no marker, no
    // preview, no laser marks). The bot aims through it.
    void TracePath(engine::Vec2 origin, engine::Vec2 direction, PropType prop,
                   std::vector<engine::Vec3>& points) const;

  private:
    void CreateDots();
    bool PlaceDot(int index);
    void ShowDot(int index, engine::Vec3 at);
    void HideDot(int index);
    void ShowMarker(bool show);
    void ClearLine();
    void MarkLaserBalls(engine::Vec2 origin, engine::Vec2 direction);
    // The pointer's screen position, y up.
    [[nodiscard]] static engine::Vec2 PointerScreen();

    mutable engine::Physics2D::CastStorage casts_;
};

}  // namespace zeph
