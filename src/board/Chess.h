#pragma once
// Chess: the component of one ball, on a clone of the ball template taken from GameManager's chessPool.
// This holds what the board model needs of it: its kind (set through `color`, which also sets up the
// kind's look and draws), its cloud, its cell, the kind tests and the reset of a pooled ball. Flight,
// removal and falling come with the shot cycle.

#include "board/BallColor.h"
#include "board/BoardGrid.h"
#include "board/ChessStatus.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <string>

namespace zeph::engine {
class SpriteRenderer;
class CircleCollider2D;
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

    // Resets a ball taken from the pool (its look stays until the next kind is set).
    void InitBall();

    void Awake() override;

  private:
    BallColor ballcolor_ = BallColor::other;
    bool cloud_ = false;
};

}  // namespace zeph
