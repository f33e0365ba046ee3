#pragma once
// BoardManager: the scene component that owns the ball board of the level in play: the 840 cell nodes,
// the balls in their cells (chessDic), the balls on their way out (awaitDestroyDic), the launcher and
// queued balls, and the level string that fills the board. Geometry and neighbourhoods come from
// BoardGrid; the dictionaries are indexed by cell and walked in insertion order (a cell removed and
// added again goes last). Key texts ("row_col") are taken and given only at the edges.
//
// The scene parts (startPos, posGrid, chessGrid under Meshes, the node template, borders, pots...) are
// set by the "Game" scene template; no operation assigns them.

#include "board/BallColor.h"
#include "board/BoardGrid.h"
#include "board/CellDictionary.h"
#include "board/PropType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <array>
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

    BallDic chessDic;
    BallDic awaitDestroyDic;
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
    // Where Meshes rests for the lowest row of the board.
    [[nodiscard]] engine::Vec3 RestingMeshesPos() const;

  private:
    void InitBoard();
    [[nodiscard]] engine::Vec3 StartCorner() const;
    [[nodiscard]] std::vector<std::string> KeysOf(std::span<const CellIndex> cells) const;
    void ReturnBall(Chess* ball);

    int comboIndex_ = -1;
};

}  // namespace zeph
