/*
 * Runs certification as a state machine that a frame loop pushes forward: a level picks an
 * attempt, the attempt builds a row, and the row is played one game at a time. When a game ends,
 * GameOver chooses between the next seed, the second pass, the next attempt and the end of the
 * level. measuring_, ballNum_ and seed_ describe the game in play, while current_ gathers the
 * shots of both passes. Begin must run first, since OnFrame does nothing without a game.
 */
#include "tools/levelgen/cert/LevelCertifier.h"

#include "QelUtils/csv/CSVManager.h"
#include "board/ConfigManager.h"

#include <algorithm>

namespace zeph::levelgen {
namespace {

// The game reads this table from now on (the other tables stay).
void UseTable(const std::vector<LevelRow>& rows) {
    // ConfigManager is reset before the swap and initialised after it, so that it starts again
    // from the new rows.
    ConfigManager::ResetForTests();
    CSVManager::Unregister(ConfigManager::kLevelTable);
    CSVManager::Register(ConfigManager::kLevelTable, TableText(rows), true, true);
    ConfigManager::Init();
}

}  // namespace

LevelCertifier::LevelCertifier(Recipe recipe, std::vector<LevelRow> table, std::vector<int> levels,
                               std::function<void(const Certification&)> report)
    : recipe_(std::move(recipe)),
      table_(std::move(table)),
      levels_(std::move(levels)),
      report_(std::move(report)) {}

void LevelCertifier::Begin() {
    if (levels_.empty()) {
        done_ = true;
        return;
    }
    StartLevel();
}

void LevelCertifier::StartLevel() {
    firstAttempt_ = recipe_.AttemptOf(levels_[next_]);
    firstTry_.reset();
    StartAttempt(firstAttempt_);
}

void LevelCertifier::StartAttempt(int attempt) {
    // The generator skips attempts whose board fails validation, so row_.attempt can be higher
    // than the one asked for. The certificate therefore takes its number from the row.
    row_ = rows_ ? rows_(levels_[next_], attempt) : GenerateRow(recipe_.seed, levels_[next_], attempt);
    current_ = {};
    current_.level = row_.level;
    current_.attempt = row_.attempt;
    measuring_ = true;
    ballNum_ = kSpareBalls;
    seed_ = 1;
    StartGame();
}

void LevelCertifier::StartGame() {
    // Only copies change here: table_ stays as given for the next game, and row_ keeps its own
    // ball count.
    std::vector<LevelRow> rows = table_;
    LevelRow candidate = row_;
    candidate.ballNum = ballNum_;
    const auto at =
        std::find_if(rows.begin(), rows.end(), [&](const LevelRow& r) { return r.level == row_.level; });
    if (at != rows.end()) {
        *at = candidate;
    } else {
        rows.push_back(candidate);
    }
    UseTable(rows);
    game_.emplace(row_.level, row_.level, static_cast<std::uint64_t>(seed_), nullptr);
    game_->Begin();
}

void LevelCertifier::OnFrame() {
    if (done_ || !game_) return;
    game_->OnFrame();
    // The next game starts outside the ended one's own call.
    if (game_->Done()) GameOver(game_->Results().back());
}

void LevelCertifier::GameOver(const AutoplayResult& result) {
    std::vector<int>& shots = measuring_ ? current_.measured : current_.played;
    // The result may live inside game_, so it is read here, before StartGame replaces that run.
    shots.push_back(result.result == "win" ? result.shots : -1);
    const auto lost = std::count(shots.begin(), shots.end(), -1);
    // Two games lost and the pass cannot reach nine wins: the rest need not be played.
    const bool passLost = lost > kCertificationSeeds - kCertificationWins;
    if (!passLost && seed_ < kCertificationSeeds) {
        ++seed_;
        StartGame();
        return;
    }
    if (!passLost && measuring_) {
        if (const std::optional<int> balls = CertifiedBallNum(row_.level, current_.measured)) {
            measuring_ = false;
            ballNum_ = *balls;
            current_.ballNum = *balls;
            seed_ = 1;
            StartGame();
            return;
        }
    }
    if (!passLost && !measuring_ && current_.Wins() >= kCertificationWins) {
        FinishLevel(current_);
        return;
    }
    // This attempt failed: the next one, or the first one reported as uncertified.
    if (!firstTry_) {
        firstTry_ = current_;
        firstTry_->ballNum = 0;
    }
    // The limit counts attempt numbers, skipped ones included: with a first attempt of 2, a failed
    // attempt 9 gives 9 + 1 - 2 = 8 and ends the level.
    if (row_.attempt + 1 - firstAttempt_ < kMostAttempts) {
        StartAttempt(row_.attempt + 1);
        return;
    }
    FinishLevel(*firstTry_);
}

void LevelCertifier::FinishLevel(Certification c) {
    game_.reset();
    results_.push_back(c);
    if (report_) report_(results_.back());
    if (++next_ >= levels_.size()) {
        done_ = true;
        return;
    }
    StartLevel();
}

}  // namespace zeph::levelgen
