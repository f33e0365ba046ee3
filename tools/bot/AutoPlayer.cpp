#include "tools/bot/AutoPlayer.h"

#include "board/BoardManager.h"
#include "board/Chess.h"
#include "board/DrawLine.h"
#include "board/GameContext.h"
#include "board/GameData.h"
#include "board/GameManager.h"
#include "board/GameSceneRefs.h"
#include "board/ShotBoard.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "engine/scene/CameraComponent.h"
#include "engine/tween/TweenRandom.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace zeph {
namespace {

double WallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The active object named `name` at or below `t`, depth first; null when none is.
engine::Transform* FindActive(engine::Transform* t, std::string_view name) {
    if (!t->gameObject()->ActiveInHierarchy()) return nullptr;
    if (t->gameObject()->Name() == name) return t;
    for (int i = 0; i < t->ChildCount(); ++i)
        if (engine::Transform* found = FindActive(t->GetChild(i), name)) return found;
    return nullptr;
}

// Where a press lands on the interface object `t`: its rect's centre, in input's pixels (top left).
std::optional<engine::Vec2> PressPoint(engine::Transform* t) {
    const auto* rect = t->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    const engine::UiRect bounds = rect->WorldBounds();
    return engine::Vec2{bounds.x + bounds.width * 0.5f,
                        engine::UI::ScreenSize().y - (bounds.y + bounds.height * 0.5f)};
}

// The press point of the close button of an open window that covers the board and that the bot turns
// down (those that ask for an ad, and the daily sign-in); none when no such window is open (with the
// window stand-in there is none to see).
std::optional<engine::Vec2> RefusalPoint() {
    static constexpr std::pair<std::string_view, std::string_view> kRefusals[] = {
        {"UIPopBoxAd", "btnNo"}, {"UIGameAddBall", "closeBtn"}, {"UIGameSignIn", "btnClose"}};
    for (engine::Transform* root : engine::SceneManager::ActiveScene().Roots())
        for (const auto& [window, button] : kRefusals)
            if (engine::Transform* open = FindActive(root, window))
                if (engine::Transform* close = FindActive(open, button)) return PressPoint(close);
    return std::nullopt;
}

engine::CameraComponent* Camera() {
    engine::CameraComponent* camera = GameSceneRefs::Instance().camera.Get();
    return camera ? camera : engine::CameraComponent::Main();
}

}  // namespace

// ---- the bot

AutoPlayer::AutoPlayer(std::uint32_t seed) : random_(static_cast<std::int32_t>(seed & 0x7fffffff)) {}

double AutoPlayer::Score(const ShotBoard& board, CellIndex cell, int kind) {
    ShotBoard copy = board;
    const int before = copy.RemanentBallNum();
    const int lowestBefore = copy.GetLowestRow();
    const BallId ball = copy.NewBall(static_cast<BallColor>(kind));
    const ShotBoard::Landing landing = copy.ResetBallPos(ball, copy.Centre(cell));
    if (landing.cell == kNoCell) return -1000;
    const int falls = copy.CheckFallBallInChessDic();
    // Balls gone from the board, the shot's own included.
    const int gone = before + 1 - copy.RemanentBallNum();
    if (copy.GameWin()) return 1e6;
    double value = gone * 10.0 + falls * 4.0;
    if (gone == 0) {
        // Nothing went: build on a colour, and keep the board high.
        int same = 0;
        for (CellIndex n : BoardGrid::Near6(cell).view()) {
            const BallId id = copy.At(n);
            if (id != kNoBall && id != ball && static_cast<int>(copy.Ball(id).kind) == kind) ++same;
        }
        value = same * 3.0 - (copy.GetLowestRow() - lowestBefore) * 2.0 - BoardGrid::Row(cell) * 0.05;
    }
    return value;
}

std::optional<AutoPlayer::Shot> AutoPlayer::ChooseShot() {
    BoardManager* board = BoardManager::Instance();
    DrawLine* aim = DrawLine::Instance();
    engine::CameraComponent* camera = Camera();
    if (!board || !aim || !camera || !board->curBall) return std::nullopt;
    const int kind = static_cast<int>(board->curBall->color());
    ShotBoard model = board->ModelCopy();
    model.SetRandom(&random_);
    const engine::Vec3 from = aim->transform()->Position();
    const engine::Rect view = camera->GetCamera().WorldBounds();
    const float limit = DrawLine::AimLowerLimit();
    const engine::Vec2 screen = engine::UI::ScreenSize();

    std::optional<Shot> best;
    std::array<double, BoardGrid::kCellCount> scored{};
    std::array<bool, BoardGrid::kCellCount> seen{};
    for (float angle = kMinAngle; angle <= kMaxAngle; angle += kAngleStep) {
        const float a = angle * std::numbers::pi_v<float> / 180.0f;
        const engine::Vec2 dir{std::cos(a), std::sin(a)};
        // The pointer's point: along the aim, kept inside the view.
        float reach = 6.0f;
        const float room = dir.x < 0 ? from.x - view.x - 0.3f : view.x + view.w - from.x - 0.3f;
        if (std::fabs(dir.x) > 1e-4f) reach = std::min(reach, room / std::fabs(dir.x));
        const engine::Vec3 point{from.x + dir.x * reach, from.y + dir.y * reach, 0};
        const engine::Vec3 s = camera->GetCamera().WorldToScreenPoint(point);
        if (s.y <= limit + 1 || s.x < 1 || s.x > screen.x - 1) continue;
        // The direction the aim line will take from that point.
        const engine::Vec2 to{point.x - from.x, point.y - from.y};
        const float length = std::sqrt(to.x * to.x + to.y * to.y);
        points_.clear();
        aim->TracePath({from.x, from.y}, {to.x / length, to.y / length}, PropType::Other, points_);
        if (points_.size() < 2) continue;
        const CellIndex cell = model.TargetCell(points_.back(), PropType::Other);
        if (cell == kNoCell) continue;
        const auto c = static_cast<std::size_t>(cell);
        if (!seen[c]) {
            seen[c] = true;
            scored[c] = Score(model, cell, kind);
        }
        if (!best || scored[c] > best->value) best = Shot{angle, cell, scored[c], s.x, screen.y - s.y};
    }
    return best;
}

// ---- a run of levels

std::string AutoplayResult::Json() const {
    char line[512];
    std::snprintf(
        line, sizeof line,
        R"({"level":%d,"result":"%s","shots":%d,"score":%d,"stars":%d,"frames":%lld,"wall_ms":%.1f,"hash":"%s"})",
        level, result.c_str(), shots, score, stars, static_cast<long long>(frames), wallMs, hash.c_str());
    return line;
}

AutoplayRun::AutoplayRun(int from, int to, std::uint64_t seed,
                         std::function<void(const AutoplayResult&)> report)
    : from_(from), to_(to), seed_(seed), report_(std::move(report)) {}

std::string AutoplayRun::BoardHash() {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    auto mix = [&](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    };
    if (const BoardManager* board = BoardManager::Instance()) {
        for (CellIndex c = 0; c < BoardGrid::kCellCount; ++c) {
            const Chess* ball = board->BallAt(c);
            mix(ball ? static_cast<std::uint64_t>(static_cast<std::int64_t>(ball->color()) + 100) : 0);
        }
    }
    mix(static_cast<std::uint64_t>(GameData::I().score()));
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

void AutoplayRun::Begin() {
    StartLevel(from_);
}

void AutoplayRun::StartLevel(int level) {
    level_ = level;
    frames_ = 0;
    shots_ = 0;
    quietFrames_ = 0;
    waitFrames_ = 0;
    stuckFrames_ = 0;
    phase_ = Phase::Waiting;
    wallStart_ = WallMs();
    // Each level its own seeds, so that a level plays the same alone or in a range.
    const std::uint64_t mixed = seed_ * 1000003ull + static_cast<std::uint64_t>(level);
    engine::Random::Seed(mixed);
    // The camera's shakes too: the bot's pointer goes through the camera, shaken or not.
    engine::TweenRandom::Seed(static_cast<std::uint32_t>(mixed));
    MyRandom::SetSeed(static_cast<std::int32_t>(mixed & 0x7fffffff));
    bot_.emplace(static_cast<std::uint32_t>(mixed * 2654435761ull));
    engine::Input::Reset();
    // A fresh physics world (the scene names its layers again): the falls into the pots then depend on
    // this level alone, not on the bodies of the levels before it.
    engine::Physics2D::Reset();
    // The context's first start reads the saved level; it must not replace the level asked for.
    if (!GameContext::IsInitialised()) GameContext::Init();
    GameData::I().mLv = level;
    engine::SceneManager::LoadScene("Game");
}

void AutoplayRun::Finish(const char* result) {
    AutoplayResult r;
    r.level = level_;
    r.result = result;
    r.shots = shots_;
    r.score = GameData::I().score();
    r.stars = GameData::I().GetStarNum();
    r.frames = frames_;
    r.wallMs = WallMs() - wallStart_;
    r.hash = BoardHash();
    if (r.result == "timeout") timedOut_ = true;
    results_.push_back(r);
    if (report_) report_(r);
    if (level_ >= to_) {
        done_ = true;
        return;
    }
    StartLevel(level_ + 1);
}

void AutoplayRun::OnFrame() {
    if (done_) return;
    ++frames_;
    const GameStatus status = GameManager::GetGameStatus();
    if (status == GameStatus::win) return Finish("win");
    if (status == GameStatus::gameover) return Finish("fail");
    if (frames_ >= timeoutFrames_) return Finish("timeout");
    Drive();
}

void AutoplayRun::Drive() {
    BoardManager* board = BoardManager::Instance();
    GameManager* manager = GameManager::Instance();
    if (!board || !manager) return;
    const GameStatus status = GameManager::GetGameStatus();
    // Out of balls with the turn over: the add-balls offer needs an ad, so the bot declines it, as the
    // offer's close button does.
    const bool quiet = status != GameStatus::idle && !board->FlyingBall() && board->awaitDestroyDic.empty();
    quietFrames_ = quiet && GameData::I().mBallNum <= 0 ? quietFrames_ + 1 : 0;
    if (quietFrames_ > 90) {
        manager->SetGameStatus(GameStatus::gameover);
        return;
    }
    // A window covers the board (the box ad after a red bag, the add-balls offer, the daily sign-in): the
    // bot closes it by its close button, once that shows.
    if (phase_ == Phase::Waiting && ++stuckFrames_ % 30 == 0)
        if (const std::optional<engine::Vec2> at = RefusalPoint()) {
            engine::Input::InjectPress(0, {at->x, at->y});
            phase_ = Phase::Refusing;
            return;
        }
    switch (phase_) {
        case Phase::Refusing:
            engine::Input::InjectRelease(0);
            phase_ = Phase::Waiting;
            return;
        case Phase::Waiting: {
            if (status != GameStatus::idle || !board->curBall) return;
            const std::optional<AutoPlayer::Shot> shot = bot_->ChooseShot();
            if (!shot) return;
            aimX_ = shot->screenX;
            aimY_ = shot->screenY;
            engine::Input::InjectPress(0, {aimX_, aimY_});
            phase_ = Phase::Pressed;
            return;
        }
        case Phase::Pressed:
            engine::Input::InjectMove(0, {aimX_, aimY_});
            phase_ = Phase::Moved;
            return;
        case Phase::Moved:
            engine::Input::InjectRelease(0);
            phase_ = Phase::Released;
            waitFrames_ = 0;
            return;
        case Phase::Released:
            if (status != GameStatus::idle) {
                ++shots_;
                stuckFrames_ = 0;
                phase_ = Phase::Waiting;
            } else if (++waitFrames_ > 3) {
                phase_ = Phase::Waiting;  // the release fired nothing: aim again
            }
            return;
    }
}

}  // namespace zeph
