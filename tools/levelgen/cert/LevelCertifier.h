#pragma once
// LevelCertifier: plays candidate rows of the level table with the bot, from a running player loop, and
// certifies them (tools/levelgen/lib/Certification.h). For each level it takes the recipe's attempt;
// plays it with ten seeds and balls to spare, sets the ball count from the shots, plays it again with that
// count; an attempt that wins fewer than nine of either pass gives way to the next one. Every game is one
// AutoplayRun on the table in play with the candidate row in its level's place.

#include "tools/bot/AutoPlayer.h"
#include "tools/levelgen/lib/Certification.h"
#include "tools/levelgen/lib/LevelGenerator.h"

#include <functional>
#include <optional>
#include <vector>

namespace zeph::levelgen {

class LevelCertifier {
  public:
    static constexpr int kSpareBalls = 999;  // the measuring pass: the bot never runs out
    static constexpr int kMostAttempts = 8;  // tried per level before it is reported uncertified

    // `table`: the rows in play (the candidate replaces its level's row for its games).
    LevelCertifier(Recipe recipe, std::vector<LevelRow> table, std::vector<int> levels,
                   std::function<void(const Certification&)> report);

    // Where each attempt's row comes from: the recipe's generator unless told otherwise (tests give
    // boards of their own).
    using RowSource = std::function<LevelRow(int level, int attempt)>;
    void UseRows(RowSource rows) { rows_ = std::move(rows); }

    void Begin();
    // After each frame.
    void OnFrame();
    [[nodiscard]] bool Done() const { return done_; }
    [[nodiscard]] const std::vector<Certification>& Results() const { return results_; }

  private:
    void StartLevel();
    void StartAttempt(int attempt);
    void StartGame();
    void GameOver(const AutoplayResult& result);
    void FinishLevel(Certification c);

    Recipe recipe_;
    std::vector<LevelRow> table_;
    std::vector<int> levels_;
    std::function<void(const Certification&)> report_;
    RowSource rows_;
    std::size_t next_ = 0;  // into levels_
    LevelRow row_;          // the candidate
    int firstAttempt_ = 0;
    bool measuring_ = true;
    int ballNum_ = 0;  // of the games now played
    int seed_ = 0;     // 1..10
    Certification current_;
    std::optional<Certification> firstTry_;  // reported when no attempt certifies
    std::optional<AutoplayRun> game_;
    bool done_ = false;
    std::vector<Certification> results_;
};

}  // namespace zeph::levelgen
