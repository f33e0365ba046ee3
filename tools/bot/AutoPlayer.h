#pragma once
// AutoPlayer: the bot that plays levels of scene "Game" by the player's own road. It aims through the
// guide path the player sees (DrawLine::TracePath, which touches nothing), finds each aim's landing cell
// and scores it on a copy of the board's rules that draws from the bot's own random source (the game's
// deals stay the player's), and plays the best aim as a press, a move and a release of pointer 0. It
// uses no props and refuses the add-balls offer and the box ad (they need an ad).
//
// AutoplayRun plays a range of levels one after the other from a running player loop: Begin loads the
// first, OnFrame (after each frame) drives the bot and moves on when a level ends, reporting each one.

#include "QelUtils/MyRandom.h"
#include "board/BoardGrid.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zeph {

class ShotBoard;

class AutoPlayer {
  public:
    struct Shot {
        float angle = 90;  // degrees from the launcher, 0 to the right
        CellIndex cell = kNoCell;
        double value = 0;
        float screenX = 0;  // where the pointer goes, in input's pixels (top left)
        float screenY = 0;
    };
    static constexpr float kMinAngle = 15;
    static constexpr float kMaxAngle = 165;
    static constexpr float kAngleStep = 1;

    explicit AutoPlayer(std::uint32_t seed);

    // The shot for the ball in the launcher now; nullopt without a board, an aim line or a ball.
    [[nodiscard]] std::optional<Shot> ChooseShot();
    // How good a landing of `kind` in `cell` is on `board` (a copy is resolved; `board` is untouched).
    [[nodiscard]] double Score(const ShotBoard& board, CellIndex cell, int kind);

  private:
    SubtractiveGenerator random_;
    std::vector<engine::Vec3> points_;
};

struct AutoplayResult {
    int level = 0;
    std::string result;  // "win", "fail" or "timeout"
    int shots = 0;
    int score = 0;
    int stars = 0;
    std::int64_t frames = 0;
    double wallMs = 0;
    std::string hash;  // of the final board
    [[nodiscard]] std::string Json() const;
};

class AutoplayRun {
  public:
    static constexpr std::int64_t kTimeoutFrames = 30 * 60 * 60;  // 30 minutes of game time

    AutoplayRun(int from, int to, std::uint64_t seed, std::function<void(const AutoplayResult&)> report);

    // Frames a level may run before it ends as "timeout" (kTimeoutFrames unless told; at least 1).
    void SetTimeoutFrames(std::int64_t frames) { timeoutFrames_ = frames < 1 ? 1 : frames; }

    void Begin();
    void OnFrame();
    [[nodiscard]] bool Done() const { return done_; }
    // 0 when every level ended, 3 when any timed out.
    [[nodiscard]] int ExitCode() const { return timedOut_ ? 3 : 0; }
    [[nodiscard]] const std::vector<AutoplayResult>& Results() const { return results_; }

    // The hash of the board in play: every cell's kind, and the score.
    [[nodiscard]] static std::string BoardHash();

  private:
    enum class Phase { Waiting, Pressed, Moved, Released, Refusing };
    void StartLevel(int level);
    void Finish(const char* result);
    void Drive();

    int from_;
    int to_;
    std::uint64_t seed_;
    std::int64_t timeoutFrames_ = kTimeoutFrames;
    std::function<void(const AutoplayResult&)> report_;
    std::optional<AutoPlayer> bot_;
    int level_ = 0;
    std::int64_t frames_ = 0;
    int shots_ = 0;
    int quietFrames_ = 0;
    int waitFrames_ = 0;
    int stuckFrames_ = 0;  // since the last shot
    Phase phase_ = Phase::Waiting;
    float aimX_ = 0;
    float aimY_ = 0;
    double wallStart_ = 0;
    bool done_ = false;
    bool timedOut_ = false;
    std::vector<AutoplayResult> results_;
};

}  // namespace zeph
