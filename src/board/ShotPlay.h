#pragma once
// ShotPlay: the level counters a shot moves (the combo count and the score), seen by the shot rules.
// The game's play state implements it; PlainShotPlay keeps the counters in itself for tools and tests.

namespace zeph {

class ShotPlay {
  public:
    virtual ~ShotPlay() = default;
    // The score of one removed ball now: the combo count times the base score.
    [[nodiscard]] virtual int BallScore() const = 0;
    virtual void AddBallScoreCount() = 0;
    virtual void CleanBallScoreCount() = 0;
    // A ball scored: `scoreNum` for a ball in a pot, else BallScore().
    virtual void ScoreDirty(bool fallball, int scoreNum) = 0;
};

class PlainShotPlay final : public ShotPlay {
  public:
    int ballScoreCount = 0;
    int ballBaseScore = 10;
    int score = 0;

    [[nodiscard]] int BallScore() const override { return ballScoreCount * ballBaseScore; }
    void AddBallScoreCount() override { ++ballScoreCount; }
    void CleanBallScoreCount() override { ballScoreCount = 0; }
    void ScoreDirty(bool fallball, int scoreNum) override { score += fallball ? scoreNum : BallScore(); }
};

}  // namespace zeph
