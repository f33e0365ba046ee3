#pragma once
// ShotBoard: the ball board as plain data, with the rules of a shot: where a ball lands, the colour
// group it completes, the sets of the special and prop balls, the removal delays, the chain of specials,
// the balls that lose their hold, the scroll, the launcher's colours and the aim's target and preview.
// It knows no scene object: the board component keeps it in step with the balls on screen and plays
// what a ShotListener hears; tests and benchmarks drive it alone.

#include "board/BallRays.h"
#include "board/BallState.h"
#include "board/CellDictionary.h"
#include "board/CellList.h"
#include "board/PropType.h"
#include "board/ShotListener.h"
#include "board/ShotPlay.h"

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace zeph {

class SubtractiveGenerator;

class ShotBoard {
  public:
    static constexpr float kD = BoardGrid::kPitch;  // GetD
    static constexpr float kCastRadius = 0.44f;     // half a cell: the laser's and arrows' swept circle
    // The ball collider's radius: under half a cell, so that a cast starting on a ball does not touch the
    // balls beside and below it (at 0.44 each they would meet the cast's circle at its start).
    static constexpr float kBallRadius = 0.42f;
    static constexpr float kCastDistance = 25.0f;
    static constexpr float kBoomRing = 0.11f;       // per ring of a bomb's blast
    static constexpr float kColourfulRing = 0.09f;  // per ring of a colourful ball's clearing
    static constexpr float kLaserWait = 0.75f;      // the fall check waits for these animations
    static constexpr float kFlashWait = 0.583f;
    static constexpr float kArrowsWait = 0.917f;
    static constexpr float kStepDelay = 0.01f;
    static constexpr float kMeshesDrop = 0.14666666f;  // the board's rest below its base position
    static constexpr float kRowScrollTime = 0.2f;
    static constexpr float kMaxScrollTime = 1.0f;
    static constexpr int kFallBannerThresholds[4] = {5, 10, 15, 20};

    ShotBoard();

    // ---- services; none given: a silent listener, the rules' own counters and a cast over the board.
    // A copy of the board keeps the services it was given (its own counters when it had none).
    void SetListener(ShotListener* listener) { listener_ = listener; }
    void SetPlay(ShotPlay* play) { play_ = play; }
    void SetRays(BallRays* rays) { rays_ = rays; }
    // The source of the launcher's colour draws; none given: the game's MyRandom. A copy that scores
    // shots draws from its own, so the game's deals stay as they are.
    void SetRandom(SubtractiveGenerator* random) { random_ = random; }
    [[nodiscard]] ShotPlay& Play() { return play_ ? *play_ : plainPlay_; }

    // ---- geometry: the world position of the board's top-left corner, the view top and the launcher.
    engine::Vec3 startPos{};
    float viewTopY = 1e9f;
    engine::Vec3 launcherPos{};
    // BoardGrid::Centre of the cell, from tables.
    [[nodiscard]] engine::Vec3 Centre(CellIndex cell) const;
    [[nodiscard]] GridCell ToXYFromBallPos(engine::Vec3 p) const { return BoardGrid::Nearest(startPos, p); }

    // ---- balls. A ball is a slot with InitBall's values; its kind is set as it stands (no draws).
    BallId NewBall(BallColor kind = BallColor::other);
    // Takes the ball out of every dictionary and frees its slot (a return to the pool).
    void FreeBall(BallId id);
    [[nodiscard]] BallState& Ball(BallId id) { return balls_[static_cast<std::size_t>(id)]; }
    [[nodiscard]] const BallState& Ball(BallId id) const { return balls_[static_cast<std::size_t>(id)]; }
    [[nodiscard]] bool Live(BallId id) const {
        return id >= 0 && Slot(id) < live_.size() && live_[Slot(id)] != 0;
    }
    // Every ball and every dictionary emptied.
    void Clear();

    // ---- the dictionaries. chessDic: the balls in cells, in insertion order. The balls that left the
    // board but still play a removal or fall are all kept; a key answers with the newest of them.
    [[nodiscard]] const CellDictionary<BallId>& ChessDic() const { return chess_; }
    [[nodiscard]] BallId At(CellIndex cell) const {
        return chess_.Contains(cell) ? chess_.Get(cell) : kNoBall;
    }
    [[nodiscard]] BallId AwaitAt(CellIndex cell) const;
    // Adds the ball under `cell` (status map, its cell noted); false when the cell is taken.
    bool Place(CellIndex cell, BallId id);
    void RemoveChessByDic(CellIndex cell) { ChessRemove(cell); }
    void AddChessToAwaitDestroyDic(BallId id);
    // The ball leaves the balls that left the board (its own entry only).
    void RemoveChessByAwaitDestroyDic(BallId id);
    [[nodiscard]] bool InAwait(BallId id) const { return Live(id) && awaitLinks_[Slot(id)].in; }
    [[nodiscard]] const std::vector<BallId>& AwaitBalls() const { return awaitOrder_; }
    // The ball of chessDic under `cell`, else the newest that left it; kNoBall when none (GetChessHangLie).
    [[nodiscard]] BallId HangBall(CellIndex cell) const;

    // ---- board queries
    [[nodiscard]] int RemanentBallNum() const { return chess_.Count(); }
    [[nodiscard]] bool GameWin() const { return chess_.Empty(); }
    [[nodiscard]] int GetLowestRow() const;
    [[nodiscard]] int GetTopViewRow() const;
    void GetInViewBallKeyList(CellList& out) const;
    void GetViewBallInList(const CellList& keys, CellList& out) const;

    // ---- per-shot state
    bool comboCounted = false;
    bool comboReset = false;
    int thisScore = 0;
    float maxRemoveDelay = 0.0f;
    engine::Vec3 scoreTipPos{};
    BallColor shotColor = BallColor::random;
    int comboIndex = -1;
    BallColor nextShotColor = BallColor::other;
    BallColor parkedColor = BallColor::other;
    CellList keyListLaser;
    CellIndex lastTargetKey = kNoCell;

    // ---- the shot
    void ResetAllBallStorageColor();
    struct Landing {
        CellIndex cell = kNoCell;  // where the ball sits now; kNoCell when it does not stay on the board
        bool lost = false;         // no free cell: the ball went back to the pool
        bool redPacket = false;    // a red-packet ball: back to the pool, the box ad opens
        bool moved = false;        // the ball took a free cell other than the one it arrived at
    };
    // Lands `ball` arriving at `position` (ResetBallPos); with `laserProp` the laser prop's landing,
    // which never flies. Resolves what the landing sets off; the caller schedules the score tip (when
    // thisScore > 0) and the fall check after maxRemoveDelay.
    Landing ResetBallPos(BallId ball, engine::Vec3 position, bool laserProp = false);

    // What the ball under `cell` sets off; kNoCell with the laser prop.
    void CheckRemoveBall(CellIndex cell, BallId ball);
    void CheckPropBall(CellIndex cell);
    void CheckNearIdenticalBallInChessDic(CellIndex cell, BallId ball, CellList& out);
    // The balls of the six neighbours of a cell, each followed by its own group flood; no view filter.
    void CheckNearBallKeyFromXY_Identical_All(CellIndex cell, CellList& out);
    void Ballresult(CellIndex cell, BallId trigger, const CellList& list);
    void CheckSpecialBall(CellIndex cell, BallId trigger, bool fireFigure);
    void CheckSpecialBall_6(CellIndex cell, BallId ball);
    [[nodiscard]] bool CheckHaveSpecialBall_6(CellIndex cell) const;
    void CheckHitJoggleBallInChessDic(CellIndex cell, bool small);

    // ---- the sets of the specials and props
    void CheckNearBoomBallInChessDic(CellIndex cell, CellList& out) const;
    void CheckNearLaserBallInChessDic(CellIndex cell, BallId ball, CellList& out);
    void CheckNearArrowsBallInChessDic(CellIndex cell, BallId ball, CellList& out);
    void CollectRayBalls(CellList& list, engine::Vec2 origin, engine::Vec2 direction);
    void CheckNearColouringBallFromXY(CellIndex cell, CellList& out) const;
    void CheckNearColouringBallInChessDic(CellIndex cell, CellList& out);
    void CheckNearFlashBallInChessDic(int row, CellList& out) const;
    void CheckNearColourfulBallInChessDic(CellIndex cell, BallId ball, CellList& out) const;
    void CheckNearBoomBallInChessDic_Prop(CellIndex cell, CellList& out) const;
    void CheckNearColouringBallFromXY_Prop(CellIndex cell, CellList& out) const;
    void CheckNearColouringBallInChessDic_Prop(CellIndex cell, CellList& out);
    void CheckNearCloudBall(CellIndex cell);
    void CheckNearRemoveCloudBall(CellIndex cell, BallId ball);
    void CheckNearIceBall(CellIndex cell, BallColor colour);
    // Every arrows ball turns to its next direction (a fresh one only arms).
    void RefreshNextArrowsBllDir();

    // ---- falls and the end of the removals
    // Drops the balls that lost their hold; sets comboIndex; returns how many fell.
    int CheckFallBallInChessDic();
    [[nodiscard]] bool IsFallAll() const;
    void CheckNearNotFallBallInChessDic(CellList& support, CellList& visited, CellIndex cell) const;

    // ---- the scroll
    [[nodiscard]] static float MeshesTargetY(float baseY, int lowestRow);
    // Rows of travel between two heights of the board holder, and the time the move takes.
    [[nodiscard]] static int ScrollRows(float fromY, float toY);
    [[nodiscard]] static float ScrollTime(int rows);

    // ---- the launcher's colours
    [[nodiscard]] static BallColor RandomBall();
    void ViewBallColorBall(bool withDouble, CellList& out) const;
    BallColor RandomViewBall(bool withDouble);
    [[nodiscard]] bool BallColorInViewBall(BallColor kind, bool withDouble) const;

    // ---- the aim
    // The free cell next to an occupied one nearest to `point` (the occupied cell when none is free).
    [[nodiscard]] CellIndex GetTargetBallPosKeyFormXY(CellIndex cell, engine::Vec3 point) const;
    // The target cell of an aim that ends at `point`; kNoCell when none.
    [[nodiscard]] CellIndex TargetCell(engine::Vec3 point, PropType prop) const;
    // The balls the preview highlights for a target cell; false when the preview leaves the highlights
    // alone (the laser prop's come from the aim line).
    bool CheckPropResultBall(CellIndex target, PropType prop, BallId launcherBall, CellList& out);
    [[nodiscard]] static int BallPosEffectIndex(BallColor kind);

  private:
    struct AwaitLink {
        bool in = false;
        BallId older = kNoBall;  // the ball that left the same cell before this one
        BallId newer = kNoBall;
    };
    static std::size_t Slot(BallId id) { return static_cast<std::size_t>(id); }
    void Flood(CellList& flood, CellList& visited, CellIndex cell, BallId ball);
    void JoggleFlood(CellList& around, CellList& visited, CellIndex cell, engine::Vec3 centre,
                     float radius) const;
    void Paint(const CellList& targets, BallColor kind);
    [[nodiscard]] bool InViewRow(int row, int top) const { return row >= top; }
    void FallNow(BallId id, bool push, engine::Vec3 centre);
    // The removal steps of the ball (what its component schedules).
    void ScheduleRemoval(BallId id, RemovalStep step, float delay);
    void RemoveBall(BallId id, engine::Vec3 centre);
    void RemoveDoubleBallColor(BallId id);
    [[nodiscard]] CellIndex NearestFree(CellIndex cell, engine::Vec3 point) const;
    CellList& Scratch() const;
    void Release(CellList& list) const;

    std::vector<BallState> balls_;
    std::vector<std::uint8_t> live_;
    std::vector<BallId> free_;
    std::vector<AwaitLink> awaitLinks_;
    std::vector<BallId> awaitOrder_;
    std::vector<BallId> awaitNewest_;  // per cell
    CellDictionary<BallId> chess_;

    [[nodiscard]] ShotListener& Heard() const { return listener_ ? *listener_ : silent_; }
    void ChessSet(CellIndex cell, BallId id);
    void ChessRemove(CellIndex cell);
    [[nodiscard]] float RowY(int row) const;

    PlainShotPlay plainPlay_;
    inline static ShotListener silent_;
    ShotListener* listener_ = nullptr;
    ShotPlay* play_ = nullptr;
    BallRays* rays_ = nullptr;
    SubtractiveGenerator* random_ = nullptr;
    [[nodiscard]] int Draw(int min, int max);
    std::vector<engine::Vec3> hits_;
    // The cells of chessDic per row, bit c - 1 for column c (rows 1-80; 0 and 81 stay empty).
    std::array<std::uint16_t, BoardGrid::kRows + 2> rowBits_{};
    std::vector<CellIndex> falls_;  // the fall check's list, kept from shot to shot
    // Lists lent to the recursive rules; they keep their storage from shot to shot, and a copy of the
    // board starts with its own.
    struct ScratchLists {
        std::deque<CellList> lists;
        std::size_t used = 0;
        ScratchLists() = default;
        ScratchLists(const ScratchLists&) {}
        ScratchLists& operator=(const ScratchLists&) { return *this; }
    };
    mutable ScratchLists scratch_;
};

}  // namespace zeph
