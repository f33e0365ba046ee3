#pragma once
// BoardManager: the scene component that owns the ball board of the level in play: the 840 cell nodes,
// the balls in their cells (chessDic), the balls on their way out (awaitDestroyDic), the launcher and
// queued balls, the level string that fills the board, and the turn: the shot, its landing, what it
// sets off, the falls, the scroll, the end of the turn and the supply of the next ball. The rules of a
// shot run on a plain copy of the board (ShotBoard); what they decide is played here on the balls. Geometry
// and neighbourhoods come from BoardGrid; the dictionaries are indexed by cell and walked in insertion order
// (a cell removed and added again goes last). Key texts ("row_col") are taken and given only at the edges.
//
// The scene parts (startPos, posGrid, chessGrid under Meshes, the node template, borders, pots...) are
// set by the "Game" scene template; no operation assigns them.

#include "board/BallColor.h"
#include "board/BoardGrid.h"
#include "board/CellDictionary.h"
#include "board/PropType.h"
#include "board/ShotBoard.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zeph::engine {
class SpriteRenderer;
}

namespace zeph {

class Chess;
class UISwitchChild;

// A pot's score (the pots themselves come with the fall).
struct PotScore {
    int score = 0;
};

class BoardManager : public engine::ComponentT<BoardManager> {
  public:
    using BallDic = CellDictionary<engine::Handle<Chess>>;

    // The board of the running scene, or null.
    [[nodiscard]] static BoardManager* Instance();

    static constexpr float rowHeightFactor = BoardGrid::kRowFactor;
    static constexpr std::array<int, 7> kPotScores{100, 200, 300, 500, 300, 200, 100};
    static constexpr float kMeshesStartY = -18.0f;  // where a level's board starts its rise

    BallDic chessDic;
    // Every ball that left the board and still plays a removal or falls, oldest first; a key answers
    // with the newest ball that left it.
    std::vector<engine::Handle<Chess>> awaitDestroyDic;
    std::array<engine::Handle<engine::Transform>, BoardGrid::kCellCount> ballPosDic{};

    engine::Handle<engine::Transform> paokouPos;
    engine::Handle<engine::Transform> posGrid;
    engine::Handle<engine::Transform> chessGrid;
    engine::Handle<engine::Transform> TopBorder;
    engine::Handle<engine::Transform> PropTopBorder;
    engine::Handle<engine::GameObject> ballPosObj;
    engine::Handle<engine::Transform> startPos;
    engine::Handle<engine::Transform> Meshes;
    engine::Handle<Chess> curBall;
    engine::Handle<Chess> nextBall;
    engine::Vec3 curBallScale{1, 1, 1};
    engine::Vec3 nextBallScale{0.5f, 0.5f, 0.5f};
    engine::Handle<engine::Transform> exchangeBg;
    engine::Handle<engine::Transform> Cups;
    engine::Handle<engine::SpriteRenderer> exchangePic;
    engine::Vec3 meshesBasePos{};
    std::vector<std::string> keyList_Laser;
    BallColor nextShotColor = BallColor::random;
    BallColor parkedColor = BallColor::random;
    float maxRemoveDelay = 0;
    bool comboCounted = false;
    bool comboReset = false;
    int thisScore = 0;
    engine::Vec3 scoreTipPos{};
    BallColor shotColor = BallColor::random;
    engine::Handle<UISwitchChild> BallPosEffect;
    engine::Handle<engine::Transform> FallNode;
    std::array<engine::Handle<engine::Transform>, 7> Pots{};
    std::array<PotScore, 7> potScores{};
    std::string lastTargetKey;

    [[nodiscard]] int comboIndex() const { return comboIndex_; }

    void Awake() override;
    void OnDestroy() override;

    // ---- geometry and keys (world positions, through the current position of startPos)
    [[nodiscard]] engine::Vec3 ToGetLocalPosFromXY(int row, int col) const;
    struct CellOfPoint {
        int row = 0;
        int col = 0;
        std::string key;
    };
    [[nodiscard]] CellOfPoint ToXYFromBallPos(engine::Vec3 position) const;
    [[nodiscard]] GridCell CellAt(engine::Vec3 position) const;  // the same, without the key text
    [[nodiscard]] std::pair<int, int> GetChessHangLie(std::string_view key) const;
    [[nodiscard]] std::vector<std::string> CheckNearBallKeyFromXY_6(int row, int col) const;
    [[nodiscard]] std::vector<std::string> CheckNearBallKeyFromXY_17(int row, int col) const;
    [[nodiscard]] std::vector<std::string> CheckNearBallKeyFromXY_18(int row, int col) const;
    [[nodiscard]] std::vector<std::string> CheckNearBallKeyFromXY_36(int row, int col) const;
    [[nodiscard]] static float GetD() { return BoardGrid::kPitch; }
    [[nodiscard]] static float GetOffsetD() { return BoardGrid::kOffsetD; }
    [[nodiscard]] static int GetVertiNum() { return BoardGrid::kColumns; }
    [[nodiscard]] static int GetLineNum() { return BoardGrid::kRows; }
    [[nodiscard]] static int GetMaxShowLineNum() { return BoardGrid::kMaxShowLineNum; }
    [[nodiscard]] float GetFallMinX() const;
    [[nodiscard]] float GetFallMaxX() const;
    [[nodiscard]] float FallMinX(float x) const { return x > GetFallMinX() ? x : GetFallMinX(); }
    [[nodiscard]] float FallMaxX(float x) const { return x < GetFallMaxX() ? x : GetFallMaxX(); }

    // ---- board queries
    [[nodiscard]] int RemanentBallNum() const { return chessDic.Count(); }
    [[nodiscard]] bool GameWin() const { return chessDic.Empty(); }
    [[nodiscard]] int GetLowestRow() const;
    [[nodiscard]] int GetTopViewRow() const;
    [[nodiscard]] std::vector<std::string> GetInViewBallKeyList() const;
    [[nodiscard]] std::vector<std::string> GetViewBallInList(const std::vector<std::string>& keys) const;
    [[nodiscard]] float GetViewTopChsessPosY() const;
    [[nodiscard]] static bool IsColorBall(BallColor kind) { return ball_kind::IsColor(kind); }
    [[nodiscard]] Chess* BallAt(CellIndex cell) const;

    // ---- board edits
    void RemoveChessByDic(std::string_view key);
    void AddChessToAwaitDestroyDic(std::string_view key, Chess* ball);
    void RemoveChessByAwaitDestroyDic(std::string_view key);
    // A ball leaves play (its destruction): it goes from the balls on their way out.
    void BallLeftPlay(Chess* ball);
    static void ListAddItem(std::vector<std::string>& list, const std::string& key);

    // ---- level building
    // The level string: the editor's board during a try-play, else the level table's.
    [[nodiscard]] static std::string_view GetMap();
    void createBall();
    [[nodiscard]] static BallColor RandomBall();
    [[nodiscard]] static std::pair<BallColor, BallColor> RandomMapBall();

    // ---- the level cycle as far as it is built: reset, build, status `start`, board at rest
    void StartGame();
    void ResetGame();
    void ContinueGame();

    static void RegisterMethods(engine::MethodTable<BoardManager>& t);

    // ---- the shot
    void ResetAllBallStorageColor();
    void DoShotAni(engine::Vec3 target, const std::vector<engine::Vec3>& path);
    // Lands a ball: tag "" at the end of its flight, "laserprop" for the laser prop.
    void ResetBallPos(Chess* ball, std::string_view tag);
    void ShowBallThisScore();
    void CheckHitJoggleBallInChessDic(CellIndex cell, bool small);
    // ---- falls, scroll, end of turn
    void CheckFallBallInChessDic();
    void CheckRemoveEnd();
    void CheckMeshesMove();
    [[nodiscard]] bool NeedMeshesMove() const;
    [[nodiscard]] engine::Vec3 GetMeshesTarget() const;
    void MoveMeshes(float time);
    void OnMeshesMoved();
    void EndTurn();
    void RefreshNextArrowsBllDir();
    [[nodiscard]] engine::Vec2 GetNearbyPots(float x, float y) const;
    // ---- launcher
    void SupplementBall();
    Chess* CreateSetOutBall();
    BallColor RandomViewBall(bool withDouble);
    [[nodiscard]] bool BallColorInViewBall(BallColor kind, bool withDouble);
    void ClickExchangeBtn();
    void ClickRandomBtn();
    void OnSupplementDone();
    void OnExchangeDone();
    // ---- aim and props
    void InitBallPosFromLineEnd() { lastTargetKey.clear(); }
    engine::Vec3 BallPosFromLineEnd(engine::Vec3 point);
    void CancelPropResultBall();
    void InitkeyList_Laser() { keyList_Laser.clear(); }
    void KeyListAddItem_Laser(const std::string& key) { ListAddItem(keyList_Laser, key); }
    void ShowLaserPropResultBallSelectBg();
    void ShowPropResultBallSelectBg(const std::vector<std::string>& keys);
    [[nodiscard]] int GetBallPointerSpriteIndex() const;
    [[nodiscard]] static int BallPosEffectIndex(BallColor kind) {
        return ShotBoard::BallPosEffectIndex(kind);
    }
    void UseProp(PropType prop);
    void CancelUseProp();
    void OnCancelPropDone();

    // The plain board of the last resolution (tests read what it decided).
    [[nodiscard]] const ShotBoard& Model() const { return model_; }
    // A copy of the board as the rules see it now, on services of its own (a silent listener, plain
    // counters, its own casts over the board): what it resolves touches no ball, counter or scene object.
    [[nodiscard]] ShotBoard ModelCopy();
    // The ball flying now, if any.
    [[nodiscard]] Chess* FlyingBall() const { return flying_.Get(); }
    // Where Meshes rests for the lowest row of the board.
    [[nodiscard]] engine::Vec3 RestingMeshesPos() const;

  private:
    void InitBoard();
    [[nodiscard]] engine::Vec3 StartCorner() const;
    [[nodiscard]] std::vector<std::string> KeysOf(std::span<const CellIndex> cells) const;
    void ReturnBall(Chess* ball);
    // The plain board from the balls (every ball in a cell, on its way out, in the launcher and `extra`),
    // and back: the dictionaries and the balls' rule state as the rules left them.
    ShotBoard& SyncModel(Chess* extra = nullptr);
    void ApplyModel();
    [[nodiscard]] BallId IdOf(const Chess* ball) const;
    friend class BoardShotPlayer;

    int comboIndex_ = -1;
    ShotBoard model_;
    std::unique_ptr<ShotListener> player_;
    std::vector<Chess*> modelBalls_;  // by BallId, during a resolution
    bool resolving_ = false;
    engine::Handle<Chess> flying_;
};

}  // namespace zeph
