/*
 * Turns a held pointer into an aim and its release into a shot. While the game is idle, a press
 * starts the aim, and each held frame traces a path from this object towards the pointer, bouncing
 * off the walls, then redraws the line, the dots and the end marker. The traced path exists in
 * three copies: pathPoints for the line, dotPath for the dots, and shotPath, whose end the board
 * moves to a ball position. Release hands over the shotPath of the last held frame without tracing
 * again, unless that frame cancelled the aim.
 */
#include "board/DrawLine.h"

#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "board/BoardLayers.h"
#include "board/BoardManager.h"
#include "board/Chess.h"
#include "board/GameContext.h"
#include "board/GameData.h"
#include "board/GameManager.h"
#include "board/GameSceneRefs.h"
#include "board/LevelScreenStandIn.h"
#include "board/LinePoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene/CameraComponent.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/UI.h"

#include <cmath>
#include <numbers>

namespace zeph {
namespace {

DrawLine* g_instance = nullptr;

constexpr float kCastRadius = (BoardGrid::kPitch - BoardGrid::kOffsetD) * 0.5f;  // 0.265
// One cast diameter: a wall hit no farther than this from the cast's origin counts as the wall the
// path has just turned at.
constexpr float kWallPassOver = BoardGrid::kPitch - BoardGrid::kOffsetD;         // 0.53

// The layers a guide cast can stop or turn at; every other collider is passed over.
constexpr std::uint32_t kGuideMask = (1u << BoardLayers::kBall) | (1u << BoardLayers::kBorder) |
                                     (1u << BoardLayers::kTopBorder) | (1u << BoardLayers::kPropTopBorder);

// Balls in flight, being removed or falling carry another status, so they neither stop the guide
// nor get marked by the laser.
bool AtRest(const engine::RaycastHit2D& hit) {
    const Chess* ball = hit.gameObject ? hit.gameObject->GetComponent<Chess>() : nullptr;
    return ball && ball->Status == ChessStatus::map;
}

bool OnLevelWithGuide() {
    const int level = GameContext::GameData().mLv;
    return level == 0 || level == 1;
}

}  // namespace

DrawLine* DrawLine::Instance() {
    return g_instance;
}

void DrawLine::Awake() {
    g_instance = this;
    lineRenderer = GetComponent<engine::LineRenderer>();
    GameSceneRefs::Instance().aimLine = transform();
}

void DrawLine::OnDestroy() {
    // If another DrawLine has woken since and taken the slot, its registration must survive the
    // end of this one.
    if (g_instance == this) g_instance = nullptr;
}

void DrawLine::Start() {
    CreateDots();
    HideDots();
}

// Compared with the pointer's screen y, counted from the bottom. Without the object the limit is
// 0, so only the bottom edge itself is excluded.
float DrawLine::AimLowerLimit() {
    const engine::Transform* limit = GameSceneRefs::Instance().cancelTrans.Get();
    return limit ? limit->Position().y : 0.0f;
}

engine::Vec2 DrawLine::PointerScreen() {
    const engine::ScreenPoint p = engine::Input::MousePosition();
    // On a screen 1920 high, an input y of 100 becomes 1820.
    return {p.x, engine::UI::ScreenSize().y - p.y};  // input counts from the top left
}

void DrawLine::Update() {
    if (GameManager::GetGameStatus() != GameStatus::idle) return;
    BoardManager* board = BoardManager::Instance();
    if (!board) return;
    const engine::Vec2 screen = PointerScreen();
    if (engine::Input::GetMouseButtonDown(0)) {
        isAiming = false;
        if (screen.y > AimLowerLimit() && !GameManager::IsClickUI()) {
            // The press frame goes on to trace below, so a path is already there if the pointer is
            // released on the next frame.
            isAiming = true;
            aimCancelled = false;
            board->InitBallPosFromLineEnd();
            if (OnLevelWithGuide()) GlobalEvent::Dispatcher(GameEvents::ShowGuidePanel, false);
        }
    } else if (engine::Input::GetMouseButtonUp(0) && isAiming) {
        isAiming = false;
        // Cleared so that the block below runs in this same frame and wipes the dots and the line
        // once; later frames without an aim skip it.
        dotsHidden = false;
        ShowMarker(false);
        if (!aimCancelled) {
            board->CancelPropResultBall();
            board->DoShotAni(shotOffset, shotPath);
        }
    }
    if (!isAiming) {
        if (!dotsHidden) {
            HideDots();
            ClearLine();
            dotsHidden = true;
        }
        return;
    }

    if (OnLevelWithGuide()) LevelScreenStandIn::LastShowGuideTime = 0;
    RotateLaser();
    engine::CameraComponent* camera = GameSceneRefs::Instance().camera.Get();
    if (!camera) camera = engine::CameraComponent::Main();
    if (!camera) return;
    engine::Vec3 world = camera->GetCamera().ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    world.z = 0;
    // Leaving the area cancels the shot but keeps isAiming, so moving back in resumes the aim
    // without a new press, while a release out here fires nothing.
    if (screen.y < AimLowerLimit() || screen.x < 0 || screen.x > engine::UI::ScreenSize().x) {
        HideDots();
        ClearLine();
        ShowMarker(false);
        aimCancelled = true;
        board->CancelPropResultBall();
        return;
    }
    const PropType prop = GameContext::GameData().usePropType;
    ShowMarker(prop != PropType::Flash && prop != PropType::Laser);
    aimCancelled = false;
    const engine::Vec3 own = transform()->Position();
    const engine::Vec2 to{world.x - own.x, world.y - own.y};
    const float length = std::sqrt(to.x * to.x + to.y * to.y);
    // A pointer on top of this object would divide by zero. It gives a zero direction instead, for
    // which TracePath leaves a single point, and the size check at the end cancels the aim.
    const engine::Vec2 direction =
        length > 1e-5f ? engine::Vec2{to.x / length, to.y / length} : engine::Vec2{};
    BuildPath({own.x, own.y}, direction);
    if (engine::LineRenderer* line = lineRenderer.Get())
        line->points.assign(pathPoints.begin(), pathPoints.end());
    PlaceDots();
    if (pathPoints.size() < 2) {
        // A zero direction has no path: nothing to shoot at.
        ShowMarker(false);
        aimCancelled = true;
        board->CancelPropResultBall();
    }
}

// Appends the start and then one point per cast: a wall turns the path and casting goes on, while
// a resting ball or a top border ends it. With maxCastCount casts the path has at most
// maxCastCount + 1 points, and its last one lies on a wall if the casts run out there.
void DrawLine::TracePath(engine::Vec2 origin, engine::Vec2 direction, PropType prop,
                         std::vector<engine::Vec3>& points) const {
    const engine::Vec3 own = transform()->Position();
    points.push_back(own);
    if (direction.x == 0.0f && direction.y == 0.0f) return;
    // The laser ignores walls and balls: its path is one straight segment of fixed length.
    if (prop == PropType::Laser) {
        points.push_back({own.x + direction.x * kLaserLength, own.y + direction.y * kLaserLength, 0.0f});
        return;
    }
    const bool armed = prop != PropType::Other;
    enum class Outcome { Missed, PassedOver, Turned, Ended };
    for (int cast = 0; cast < maxCastCount; ++cast) {
        Outcome outcome = Outcome::Missed;
        engine::Vec2 at;
        engine::Vec2 normal;
        // In the callback, true passes over the hit and looks at the next one, while false settles
        // the outcome and stops the cast.
        engine::Physics2D::CircleCastInOrder(
            origin, kCastRadius, direction, engine::Physics2D::kInfinity, kGuideMask, casts_,
            [&](const engine::RaycastHit2D& hit) {
                outcome = Outcome::PassedOver;
                const int layer = hit.gameObject->Layer();
                if (layer == BoardLayers::kBorder) {
                    const float dx = hit.point.x - origin.x, dy = hit.point.y - origin.y;
                    // After a turn the origin lies on the wall itself, so the next cast touches
                    // that wall at once. Without this test the path would keep turning on the spot
                    // until the casts ran out.
                    if (std::sqrt(dx * dx + dy * dy) <= kWallPassOver) return true;  // the wall just left
                    at = hit.point;
                    normal = hit.normal;
                    outcome = Outcome::Turned;
                    return false;
                }
                if (layer == BoardLayers::kBall && !AtRest(hit)) return true;
                // This border exists only for shots with a prop; a plain shot goes through it.
                if (layer == BoardLayers::kPropTopBorder && !armed) return true;
                at = hit.point;
                // Flash adds the nudge to the end's y and the other shots subtract it, before the
                // board works out a ball position from that end.
                at.y += armed && prop == PropType::Flash ? kEndNudge : -kEndNudge;
                outcome = Outcome::Ended;
                return false;
            });
        if (outcome == Outcome::Turned) {
            points.push_back({at.x, at.y, 0.0f});
            const float dot = direction.x * normal.x + direction.y * normal.y;
            // Mirrors the direction at the wall: (0.6, 0.8) against the normal (-1, 0) has dot
            // -0.6 and leaves as (-0.6, 0.8). The length stays 1, which the next cast relies on.
            direction = {direction.x - 2.0f * dot * normal.x, direction.y - 2.0f * dot * normal.y};
            origin = at;
            continue;
        }
        if (outcome == Outcome::Ended) points.push_back({at.x, at.y, 0.0f});
        // A cast that hit nothing, or only what is passed over, would come out the same every time.
        break;
    }
}

const std::vector<engine::Vec3>& DrawLine::BuildPath(engine::Vec2 origin, engine::Vec2 direction) {
    const PropType prop = GameContext::GameData().usePropType;
    pathPoints.clear();
    TracePath(origin, direction, prop, pathPoints);
    BoardManager* board = BoardManager::Instance();
    if (prop == PropType::Laser && board && pathPoints.size() > 1) MarkLaserBalls(origin, direction);
    // Copied before the end is adjusted, so the line and the dots keep pointing at the traced hit
    // while only the shot and the marker use the board's position. A path of one point, or no
    // board, leaves all three alike.
    dotPath.assign(pathPoints.begin(), pathPoints.end());
    shotPath.assign(pathPoints.begin(), pathPoints.end());
    if (pathPoints.size() < 2 || !board) return pathPoints;
    const engine::Vec3 end = board->BallPosFromLineEnd(pathPoints.back());
    if (engine::Transform* marker = lineEndPoint.Get()) marker->SetPosition(end);
    shotPath.back() = end;
    return pathPoints;
}

void DrawLine::MarkLaserBalls(engine::Vec2 origin, engine::Vec2 direction) {
    BoardManager* board = BoardManager::Instance();
    // Runs on each held frame, so the list is prepared before any key goes in, and the highlight
    // is shown only after the last one.
    board->InitkeyList_Laser();
    engine::Physics2D::CircleCastInOrder(
        origin, BoardGrid::kPitch * 0.5f, direction, kLaserLength, engine::kAllLayers, casts_,
        [&](const engine::RaycastHit2D& hit) {
            // Because the callback returns true for every hit, the beam collects the resting balls
            // along its full length instead of stopping at the first. Each ball is entered by the
            // cell key worked out from its position.
            if (hit.gameObject->Layer() == BoardLayers::kBall && AtRest(hit))
                board->KeyListAddItem_Laser(board->ToXYFromBallPos(hit.transform->Position()).key);
            return true;
        });
    board->ShowLaserPropResultBallSelectBg();
}

// ---- the dots

void DrawLine::CreateDots() {
    engine::GameObject* model = pointer.Get();
    // Without a model the handles stay empty, and ShowDot and HideDot skip empty ones.
    if (!model) return;
    for (auto& dot : dots) {
        engine::GameObject* copy = engine::Instantiate(model, transform());
        copy->transform()->SetPosition(transform()->Position());
        copy->transform()->SetRotation(transform()->Rotation());
        copy->SetActive(true);
        dot = copy->GetComponent<LinePoint>();
    }
}

void DrawLine::HideDots() {
    for (int i = 0; i < kDotCount; ++i) HideDot(i);
}

void DrawLine::HideDot(int index) {
    LinePoint* dot = dots[static_cast<std::size_t>(index)].Get();
    if (!dot) return;
    // Only the sprite goes dark; the dot's object stays active and keeps its position.
    if (auto* sprite = dot->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->SetEnabled(false);
    dot->StopScaleTo();
}

void DrawLine::ShowDot(int index, engine::Vec3 at) {
    LinePoint* dot = dots[static_cast<std::size_t>(index)].Get();
    if (!dot) return;
    dot->transform()->SetPosition(at);
    dot->ScaleTo(index);
    if (auto* sprite = dot->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->SetEnabled(true);
    if (const BoardManager* board = BoardManager::Instance())
        dot->SetSpriteIndex(board->GetBallPointerSpriteIndex());
}

void DrawLine::PlaceDots() {
    // dotStep and dotSegment are the walk's position along dotPath, carried from one PlaceDot call
    // to the next, so they have to start at zero for each new path.
    dotStep = 0;
    dotSegment = 0;
    int placed = 0;
    while (placed < kDotCount && PlaceDot(placed)) ++placed;
    for (int i = placed; i < kDotCount; ++i) HideDot(i);
}

bool DrawLine::PlaceDot(int index) {
    for (;;) {
        if (dotSegment >= static_cast<int>(dotPath.size()) - 1) return false;
        ++dotStep;
        const engine::Vec3 a = dotPath[static_cast<std::size_t>(dotSegment)];
        const engine::Vec3 b = dotPath[static_cast<std::size_t>(dotSegment) + 1];
        const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
        const float flat = std::sqrt(dx * dx + dy * dy);
        const engine::Vec2 u = flat < 1e-5f ? engine::Vec2{} : engine::Vec2{dx / flat, dy / flat};
        // Dots stand 1/1.5, about 0.667 units, apart, counted afresh from each corner. A segment 2
        // long gets them at 0.667 and 1.333; step 3 reaches 2.0, which is no longer inside, so the
        // corner is handled next.
        const float s = static_cast<float>(dotStep) / 1.5f;
        if (s < std::sqrt(dx * dx + dy * dy + dz * dz)) {
            ShowDot(index, {a.x + u.x * s, a.y + u.y * s, 0.0f});
            return true;
        }
        // The segment is used up: the path's end gets no dot, a corner gets one unless it has one.
        if (dotSegment + 2 >= static_cast<int>(pathPoints.size())) return false;
        dotStep = 0;
        ++dotSegment;
        if (index > 0) {
            const LinePoint* before = dots[static_cast<std::size_t>(index) - 1].Get();
            if (before) {
                const engine::Vec3 p = before->transform()->Position();
                const float ex = p.x - b.x, ey = p.y - b.y, ez = p.z - b.z;
                // A squared distance below 1e-10 means the previous dot is within 0.00001 of this
                // corner. The loop then goes on along the next segment with the same index, so no
                // dot is spent on a spot already marked.
                if (ex * ex + ey * ey + ez * ez < 1e-10f) continue;
            }
        }
        ShowDot(index, b);
        return true;
    }
}

// ---- the marker and the laser emitter

void DrawLine::ClearLine() {
    // The line goes with the dots: a path left drawn after the shot or below the limit would read as an
    // aim still held.
    if (engine::LineRenderer* line = lineRenderer.Get()) line->points.clear();
}

void DrawLine::ShowMarker(bool show) {
    engine::Transform* marker = lineEndPoint.Get();
    if (!marker || marker->ChildCount() == 0) return;
    // The child is switched, not the marker itself, which BuildPath keeps moving whether it shows
    // or not.
    marker->GetChild(0)->gameObject()->SetActive(show);
}

float DrawLine::LaserAngle(float dx, float dy) {
    // Taking atan of tan folds the angle into -90 to 90, so opposite directions give the same
    // tilt, and the shift by 90 measures it from straight up. (1, 1) gives 45 and then -45, (-1,
    // 1) gives -45 and then 45, and (0, 1) gives 0.
    const double a = std::atan(std::tan(std::atan2(static_cast<double>(dy), static_cast<double>(dx)))) *
                     180.0 / std::numbers::pi;
    return static_cast<float>(a < 0 ? a + 90.0 : a - 90.0);
}

// Update calls this ahead of its area check, so the launcher follows the pointer even where the
// aim is cancelled. The angle is taken from the launcher's own position, not from this object's.
void DrawLine::RotateLaser() {
    if (GameContext::GameData().usePropType != PropType::Laser) return;
    engine::Transform* launcher = GameSceneRefs::Instance().launcher.Get();
    engine::CameraComponent* camera = GameSceneRefs::Instance().camera.Get();
    if (!camera) camera = engine::CameraComponent::Main();
    if (!launcher || !camera) return;
    const engine::Vec2 screen = PointerScreen();
    const engine::Vec3 world = camera->GetCamera().ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    const engine::Vec3 from = launcher->Position();
    launcher->SetEulerAngles({0, 0, LaserAngle(world.x - from.x, world.y - from.y)});
}

}  // namespace zeph
