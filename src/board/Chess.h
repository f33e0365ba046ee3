#pragma once
// Chess: the component of one ball, on a clone of the ball template taken from GameManager's chessPool.
// The same object is a board ball, the launcher or queued ball, a shot in flight, a ball playing its
// removal and a ball falling into the pots. The board decides what happens to it and when; the ball
// carries it out: its look, its flight, its removal steps with their effects and sounds, its fall with
// physics, its score, and its return to the pool.

#include "board/BallColor.h"
#include "board/BoardGrid.h"
#include "board/ChessStatus.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zeph::engine {
class AnimationCurve;
class SpriteRenderer;
class CircleCollider2D;
class TrailRenderer;
class Rigidbody2D;
}  // namespace zeph::engine

namespace zeph {

class BhvSpriteIndex;
class UISwitchChild;

class Chess : public engine::ComponentT<Chess> {
  public:
    // The icon's sprite of a kind: kind - 1 for red to ice, a prop ball its special's, else 0.
    [[nodiscard]] static int IconIndexOfKind(BallColor kind);

    // Template parts. A clone's references would still point into its template, so every ball finds
    // its own parts by name when it wakes (the names are the ball template's, see GameScene).
    engine::Handle<engine::Transform> nodeTrans;
    engine::Handle<engine::Transform> arrowsTrans;
    engine::Handle<engine::Transform> effectTrans;
    engine::Handle<engine::GameObject> selectBg;
    engine::Handle<engine::SpriteRenderer> icon;
    engine::Handle<engine::SpriteRenderer> cloudBg;
    engine::Handle<engine::SpriteRenderer> img_qp;
    engine::Handle<engine::SpriteRenderer> img_rp;
    engine::Handle<engine::SpriteRenderer> doublePic;
    engine::Handle<engine::SpriteRenderer> addballPic;
    engine::Handle<engine::SpriteRenderer> arrowsPic;
    engine::Handle<engine::CircleCollider2D> Circle2D;
    engine::Handle<BhvSpriteIndex> IconSpriteIndex;
    engine::Handle<UISwitchChild> ballRoot;  // 0 plain, 1 double, 2 figure, 3 arrows
    engine::Handle<BhvSpriteIndex> doubleColor;
    engine::Handle<BhvSpriteIndex> addBallText;
    engine::Handle<engine::TrailRenderer> trailRenderer;
    std::shared_ptr<const engine::AnimationCurve> ancu_move;  // the shot's easing; none: linear
    engine::Handle<engine::GameObject> FallEffect;

    // State.
    BallColor doubleColor_1 = BallColor::other;
    BallColor doubleColor_2 = BallColor::other;
    int figureBallNum = 3;
    int arrowsDirIndex = 0;
    std::array<float, 4> arrowsAngles{-90.0f, 90.0f, 45.0f, -45.0f};
    bool arrowsArmed = false;
    ChessStatus Status = ChessStatus::idle;
    std::string DicKey;  // empty: none
    int DicKey_hang = 0;
    int DicKey_lie = 0;
    CellIndex cell = kNoCell;  // the index of DicKey
    BallColor doubleRemoveColor = BallColor::other;
    BallColor almightyColor = BallColor::other;
    BallColor colourfulColor = BallColor::other;
    BallColor iceColor = BallColor::other;
    int removeScore = 0;
    float moveSpeed = 45.0f;
    engine::Vec3 normalScale{1, 1, 1};
    engine::Vec3 shrinkScale{0.2f, 0.2f, 1};
    bool removedByMatch = false;
    bool fallFromRemove = false;

    [[nodiscard]] BallColor color() const { return ballcolor_; }
    // Sets up the look (and the draws) of a new kind; the same kind is only stored again.
    void color(BallColor kind);
    [[nodiscard]] bool IsCloud() const { return cloud_; }
    void IsCloud(bool value);

    [[nodiscard]] bool IsColorBall() const { return ball_kind::IsColor(ballcolor_); }
    [[nodiscard]] bool IsCommonBall() const { return ball_kind::IsCommon(ballcolor_); }
    [[nodiscard]] bool IsSpecialBall() const { return ball_kind::IsSpecial(ballcolor_); }
    [[nodiscard]] bool IsObstacleBall() const { return ball_kind::IsObstacle(ballcolor_); }
    [[nodiscard]] bool IsPropBall() const { return ball_kind::IsProp(ballcolor_); }
    [[nodiscard]] bool IsDestroyBall() const { return ball_kind::IsDestroy(ballcolor_); }
    [[nodiscard]] bool ISAlmightyColor() const { return ball_kind::IsAlmighty(ballcolor_); }
    [[nodiscard]] static bool ISOtherColor(BallColor value) { return ball_kind::IsOther(value); }

    [[nodiscard]] bool isRedPacket() const { return redPacket_; }
    void isRedPacket(bool value);
    [[nodiscard]] float RemoveAwaitTime() const { return removeWait_; }
    void RemoveAwaitTime(float value) { removeWait_ = value; }

    // Resets a ball taken from the pool (its look stays until the next kind is set).
    void InitBall();
    void ResetBallStorageColor();

    void Awake() override;
    void Update() override;
    static void RegisterMethods(engine::MethodTable<Chess>& t);

    // ---- flight: along the points (the first is where the ball is), at moveSpeed; on arrival the
    // bump, the sound, and the board lands it.
    void MoveBall(std::vector<engine::Vec3> path);

    // ---- removals. The board has decided that the step runs (ShotBoard): it is scheduled by name.
    void ScheduleRemoval(int step, float delay);
    void DoRemoveBoomBall();
    void DoRemoveFlashBall();
    void DoRemoveArrowsBall();
    void DoRemoveLaserBall();
    void DoRemoveColourfulBall();
    // Caught by colouring: its own effect, or it vanishes without score.
    void RemoveOtherBall();
    // A double ball of a matched group lost `removed` (doubleball: it kept both): burst, tip.
    void ShowDoubleLost(BallColor removed);
    // Plays the ball's own effect when it has one (true), destroying it.
    bool ShowSpecialEffect();
    void ShowEffectEndDestroy(const std::string& name, engine::Vec3 localPosition,
                              engine::Transform* parent = nullptr);
    void ShowDebris();
    void ShowScoreTip(engine::Vec3 position);

    // ---- falling and the pots
    void FallBall(engine::Vec3 centre, bool push = false);
    void AddFallBallScore(int score);
    // Leaves play and goes back to the pool.
    void DestroyBall(bool addBalls = true, bool showTip = true);

    void RemoveCloud(bool animate = false);
    void ChangeIceBallColor();
    void NextArrowsDir();
    void TurnArrow(int index);
    void ShowColouringEffect();
    // Aborts everything pending and goes back to the pool.
    void ResetTweenAndIncokeAndPutPool();

  private:
    void AddRemoveScore();
    void ShrinkAndDestroy(engine::Vec3 scale);
    void PutPool();

    BallColor ballcolor_ = BallColor::other;
    bool cloud_ = false;
    bool redPacket_ = false;
    float removeWait_ = 0.0f;
};

}  // namespace zeph
