/*
 * Runs the rules of a bubble-shooting board on a staggered grid: landing a shot, matching colours,
 * firing specials, dropping what no longer hangs, and previewing an aim. ResetBallPos lands the
 * ball and passes it to CheckRemoveBall, which gathers a set of cells; Ballresult takes that set
 * off the board and fires the specials in it, which leads back to CheckRemoveBall.
 * CheckFallBallInChessDic is meant to follow, since it reads the combo flag the landing left. A
 * removed ball moves from chess_ to a per-cell waiting list, so later steps can still find it by
 * cell. Balls are ids into a pool, and rowBits_ mirrors chess_ as one bit mask per row.
 */
#include "board/ShotBoard.h"

#include "QelUtils/MyRandom.h"
#include "engine/core/Rounding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cmath>
#include <span>

namespace zeph {
namespace {

using engine::Vec2;
using engine::Vec3;
namespace kind = ball_kind;

// The grid's tables, looked up once: the rules read them for every ball they pass.
struct GridTables {
    // Taken as the base of an array indexed by cell, so Near6's lists must lie next to each other
    // in cell order.
    const NeighbourList<6>* near6 = &BoardGrid::Near6(0);
    std::array<std::uint8_t, BoardGrid::kCellCount> row{};
    std::array<std::uint16_t, BoardGrid::kCellCount> colBit{};  // 1 << (column - 1)
    // The terms of BoardGrid::Centre, so that start + terms gives its very result.
    std::array<float, BoardGrid::kCellCount> rowShift{}, colShift{}, rowDrop{};
    GridTables() {
        for (int i = 0; i < BoardGrid::kCellCount; ++i) {
            const auto c = static_cast<CellIndex>(i);
            const auto k = static_cast<std::size_t>(i);
            const int r = BoardGrid::Row(c);
            row[k] = static_cast<std::uint8_t>(r);
            colBit[k] = static_cast<std::uint16_t>(1u << (BoardGrid::Col(c) - 1));
            // Odd rows begin half a pitch in and even rows a full pitch, which staggers the grid:
            // an even row sits half a cell to the right of the odd rows around it.
            rowShift[k] = r % 2 != 0 ? BoardGrid::kHalfPitch : BoardGrid::kPitch;
            colShift[k] = static_cast<float>(BoardGrid::Col(c) - 1) * BoardGrid::kPitch;
            rowDrop[k] = static_cast<float>(r - 1) * BoardGrid::kPitch * BoardGrid::kRowFactor;
        }
    }
};
// Built before main (BoardGrid's own tables are made on first use), so that reading it costs no guard.
const GridTables gridTables;
const GridTables& Grid() {
    return gridTables;
}
std::span<const CellIndex> Near6(CellIndex c) {
    return Grid().near6[c].view();
}
int RowOf(CellIndex c) {
    return Grid().row[static_cast<std::size_t>(c)];
}

// Rings and distances in cells: the single-precision quotient, widened, rounded half to even.
int Cells(float distance) {
    // A quotient of 2.5 gives 2 and 3.5 gives 4, so a tie can go either way. Blast delays and
    // jiggle strength both count rings with this.
    return engine::RoundToInt(static_cast<double>(distance / ShotBoard::kD));
}

}  // namespace

// Reserves room for a full board and 64 balls more. Past that, NewBall may make balls_ grow and
// move, so a BallState reference must not be kept across a NewBall call.
ShotBoard::ShotBoard() {
    awaitNewest_.assign(BoardGrid::kCellCount, kNoBall);
    balls_.reserve(BoardGrid::kCellCount + 64);
}

// ---- balls -------------------------------------------------------------------------------------------

BallId ShotBoard::NewBall(BallColor kindOf) {
    // Reuses the id freed last, if there is one. Otherwise balls_, live_ and awaitLinks_ grow
    // together, because one slot number indexes all three.
    BallId id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<BallId>(balls_.size());
        balls_.emplace_back();
        live_.push_back(0);
        awaitLinks_.emplace_back();
    }
    // A reused slot still holds the state of its former ball, so it is overwritten before anything
    // is set.
    balls_[Slot(id)] = BallState{};
    balls_[Slot(id)].kind = kindOf;
    balls_[Slot(id)].redPacket = kindOf == BallColor::redPacket;
    live_[Slot(id)] = 1;
    awaitLinks_[Slot(id)] = {};
    return id;
}

void ShotBoard::FreeBall(BallId id) {
    // Stops an id from entering free_ twice, which would later hand the same slot to two balls.
    if (!Live(id)) return;
    const CellIndex cell = Ball(id).cell;
    // The cell may have passed to another ball while this one was waiting or was turned away, so
    // it is emptied only if it still holds this id.
    if (cell != kNoCell && At(cell) == id) ChessRemove(cell);
    // Must come before the slot can be reused: the unlinking finds the waiting list through the
    // ball's cell, which NewBall resets.
    RemoveChessByAwaitDestroyDic(id);
    live_[Slot(id)] = 0;
    free_.push_back(id);
}

void ShotBoard::Clear() {
    chess_.Clear();
    rowBits_.fill(0);
    awaitOrder_.clear();
    awaitNewest_.assign(BoardGrid::kCellCount, kNoBall);
    free_.clear();
    // Pushed from the highest id down, so that NewBall, which pops from the back, hands out 0, 1,
    // 2 and so on again.
    for (std::size_t i = balls_.size(); i-- > 0;) {
        live_[i] = 0;
        awaitLinks_[i] = {};
        free_.push_back(static_cast<BallId>(i));
    }
    keyListLaser.Clear();
    lastTargetKey = kNoCell;
}

// ---- dictionaries ------------------------------------------------------------------------------------

engine::Vec3 ShotBoard::Centre(CellIndex cell) const {
    // The cell indexes the tables unchecked, so callers must rule out kNoCell first, as Ballresult
    // does by falling back on launcherPos.
    const GridTables& g = Grid();
    const auto k = static_cast<std::size_t>(cell);
    return {startPos.x + g.rowShift[k] + g.colShift[k], startPos.y - BoardGrid::kHalfPitch - g.rowDrop[k],
            0.0f};
}

// The occupancy bit changes only when chess_ reports a change. Row queries and the support sweep
// read the bits alone, so writing to chess_ without going through this pair would give them a
// wrong board.
void ShotBoard::ChessSet(CellIndex cell, BallId id) {
    if (chess_.Set(cell, id))
        rowBits_[static_cast<std::size_t>(RowOf(cell))] |= Grid().colBit[static_cast<std::size_t>(cell)];
}

void ShotBoard::ChessRemove(CellIndex cell) {
    if (chess_.Remove(cell))
        rowBits_[static_cast<std::size_t>(RowOf(cell))] &=
            static_cast<std::uint16_t>(~Grid().colBit[static_cast<std::size_t>(cell)]);
}

// Several balls can wait on one cell; the answer is the one added last, or kNoBall for a cell
// outside the grid.
BallId ShotBoard::AwaitAt(CellIndex cell) const {
    if (cell < 0 || cell >= BoardGrid::kCellCount) return kNoBall;
    return awaitNewest_[static_cast<std::size_t>(cell)];
}

// Puts a live ball on a free cell. On false nothing has changed, neither the ball nor the board.
bool ShotBoard::Place(CellIndex cell, BallId id) {
    if (!Live(id) || cell == kNoCell || chess_.Contains(cell)) return false;
    ChessSet(cell, id);
    BallState& b = Ball(id);
    b.cell = cell;
    b.status = ChessStatus::map;
    return true;
}

// Links the ball in as the newest of its cell's waiting list and appends it to awaitOrder_, which
// keeps the order over the whole board. Its cell must not change while it waits, because removal
// uses the cell to find the list head. A second add is ignored.
void ShotBoard::AddChessToAwaitDestroyDic(BallId id) {
    if (!Live(id) || Ball(id).cell == kNoCell || awaitLinks_[Slot(id)].in) return;
    const auto cell = static_cast<std::size_t>(Ball(id).cell);
    AwaitLink& link = awaitLinks_[Slot(id)];
    link.in = true;
    link.older = awaitNewest_[cell];
    link.newer = kNoBall;
    if (link.older != kNoBall) awaitLinks_[Slot(link.older)].newer = id;
    awaitNewest_[cell] = id;
    awaitOrder_.push_back(id);
}

void ShotBoard::RemoveChessByAwaitDestroyDic(BallId id) {
    if (id < 0 || Slot(id) >= awaitLinks_.size() || !awaitLinks_[Slot(id)].in) return;
    AwaitLink& link = awaitLinks_[Slot(id)];
    const auto cell = static_cast<std::size_t>(Ball(id).cell);
    // With A added before B on one cell, B is the head. Removing B makes A the head; removing A
    // instead leaves B as the head with nothing older behind it.
    if (link.newer != kNoBall)
        awaitLinks_[Slot(link.newer)].older = link.older;
    else
        awaitNewest_[cell] = link.older;
    if (link.older != kNoBall) awaitLinks_[Slot(link.older)].newer = link.newer;
    link = {};
    // A linear search, and the erase keeps the remaining balls in the order they were added.
    awaitOrder_.erase(std::find(awaitOrder_.begin(), awaitOrder_.end(), id));
}

// Answers whether a cell has a ball or had one that is still waiting. Effects ask this about their
// centre because the triggering ball has often left chess_ by then.
BallId ShotBoard::HangBall(CellIndex cell) const {
    const BallId onBoard = At(cell);
    return onBoard != kNoBall ? onBoard : AwaitAt(cell);
}

// ---- queries -----------------------------------------------------------------------------------------

float ShotBoard::RowY(int row) const {
    // The height of every cell of the row, as BoardGrid::Centre computes it.
    return startPos.y - BoardGrid::kHalfPitch -
           static_cast<float>(row - 1) * BoardGrid::kPitch * BoardGrid::kRowFactor;
}

// Gives 0 for an empty board; rows are numbered from 1.
int ShotBoard::GetLowestRow() const {
    for (int row = BoardGrid::kRows; row >= 1; --row)
        if (rowBits_[static_cast<std::size_t>(row)] != 0) return row;
    return 0;
}

// Finds the first occupied row that is not above viewTopY. If rows 1, 2 and 3 lay at heights 4, 3
// and 2 and viewTopY were 2.5, the answer would be 3, or the next occupied row if 3 were empty.
// With no such row it gives kRows.
int ShotBoard::GetTopViewRow() const {
    // Every cell of a row has the row's height, and lower rows lie lower.
    for (int row = 1; row <= BoardGrid::kRows; ++row)
        if (rowBits_[static_cast<std::size_t>(row)] != 0 && RowY(row) <= viewTopY) return row;
    return BoardGrid::kRows;
}

void ShotBoard::GetInViewBallKeyList(CellList& out) const {
    out.Clear();
    const int top = GetTopViewRow();
    chess_.ForEach([&](CellIndex c, BallId) {
        if (InViewRow(RowOf(c), top)) out.Add(c);
    });
}

void ShotBoard::GetViewBallInList(const CellList& keys, CellList& out) const {
    // `out` may be `keys` itself.
    const int top = GetTopViewRow();
    if (&out == &keys) {
        // Clearing `out` would empty the keys before they were read, so they are copied first.
        CellList& copy = Scratch();
        for (CellIndex c : keys) copy.Add(c);
        out.Clear();
        for (CellIndex c : copy)
            if (chess_.Contains(c) && InViewRow(RowOf(c), top)) out.Add(c);
        Release(copy);
        return;
    }
    // Two filters in one: cells out of view are dropped, and so are cells whose ball has already
    // left chess_. Callers use the second to lose a trigger that is only waiting.
    out.Clear();
    for (CellIndex c : keys)
        if (chess_.Contains(c) && InViewRow(RowOf(c), top)) out.Add(c);
}

// Lends lists from a pool used as a stack, so nested and recursive rules need no fresh allocation
// once it has grown. Earlier lists stay in use while the pool grows, so scratch_.lists must keep
// references valid across emplace_back.
CellList& ShotBoard::Scratch() const {
    if (scratch_.used == scratch_.lists.size()) scratch_.lists.emplace_back();
    CellList& list = scratch_.lists[scratch_.used++];
    list.Clear();
    return list;
}

// Lowers the count without looking at which list came back, so lists must be released in the
// reverse order of taking. Otherwise a list still in use would be lent out again.
void ShotBoard::Release(CellList& list) const {
    list.Clear();
    --scratch_.used;
}

// ---- the shot ----------------------------------------------------------------------------------------

void ShotBoard::ResetAllBallStorageColor() {
    chess_.ForEach([&](CellIndex, BallId id) { Ball(id).ResetStorageColor(); });
}

CellIndex ShotBoard::NearestFree(CellIndex cell, Vec3 point) const {
    // Of the free cells the one closest to the point wins; with equal distances the first in the
    // neighbour table stays, since the comparison is strict.
    auto search = [&](std::span<const CellIndex> cells) {
        CellIndex best = kNoCell;
        float bestDistance = 0.0f;
        for (CellIndex c : cells) {
            if (chess_.Contains(c)) continue;
            const float d = Vec3::Distance(point, Centre(c));
            if (best == kNoCell || d < bestDistance) {
                best = c;
                bestDistance = d;
            }
        }
        return best;
    };
    const CellIndex near = search(BoardGrid::Near18(cell).view());
    // The wider table is tried only when the first has no free cell, so a near cell wins even if a
    // farther table would hold one closer to the point.
    return near != kNoCell ? near : search(BoardGrid::Near36(cell).view());
}

// Lands one shot and runs everything it sets off, apart from the falls. The result holds the final
// cell, or tells that the ball was a red packet or found no place; in those cases the ball has
// been freed and its id must not be used again.
ShotBoard::Landing ShotBoard::ResetBallPos(BallId ball, Vec3 position, bool laserProp) {
    Landing landing;
    // These belong to one shot. Chained effects add to them through nested Ballresult calls, so
    // they are reset here and not there.
    comboCounted = comboReset = false;
    thisScore = 0;
    maxRemoveDelay = 0.0f;
    scoreTipPos = {};
    BallState& b = Ball(ball);
    shotColor = b.kind;

    // A red packet never takes a cell: it is reported, discarded and freed before any rule runs.
    if (b.kind == BallColor::redPacket) {
        Heard().OnLog("redPacket红包泡泡", kNoCell);
        landing.redPacket = true;
        Heard().OnDiscard(ball);
        FreeBall(ball);
        return landing;
    }
    if (laserProp) {
        // The laser prop has no cell of its own. Its set is keyListLaser, which must be filled
        // before this call, and distances are measured from launcherPos. The ball is freed
        // afterwards because Ballresult still reads its kind and delay.
        CheckRemoveBall(kNoCell, ball);
        Heard().OnDiscard(ball);
        FreeBall(ball);
        return landing;
    }

    const GridCell at = ToXYFromBallPos(position);
    CellIndex cell = at.index;
    b.status = ChessStatus::map;
    b.cell = cell;
    bool isNew = true;
    if (chess_.Contains(cell)) {
        if (b.kind == BallColor::flashprop) {
            // The flash prop takes the aimed ball's own cell.
            const BallId occupant = At(cell);
            // With false, a figure in the aimed cell is not fired; it stays and is cleared away
            // just below. A special that fires normally moves itself to the waiting list, leaving
            // the cell empty.
            if (kind::IsSpecial(Ball(occupant).kind)) CheckSpecialBall(cell, occupant, false);
            // An occupant its own firing left on the board (a figure, or a special out of its own set) has
            // no place once the flash ball takes the cell: it goes back to the pool.
            if (At(cell) == occupant) {
                // Taken off the board before OnDiscard and FreeBall, so the cell is already empty
                // when the listener hears of it.
                ChessRemove(cell);
                Heard().OnDiscard(occupant);
                FreeBall(occupant);
            }
            // The ball's cell and status were set above, so only the board entry is missing. With
            // isNew false, the neighbouring specials are not fired at the end.
            ChessSet(cell, ball);
            isNew = false;
        } else {
            // The hit point and not the cell's centre decides, so the ball settles on the side it
            // came from.
            const CellIndex free = NearestFree(cell, position);
            if (free == kNoCell) {
                Heard().OnLog("字典中已经有", cell);
                landing.lost = true;
                Heard().OnDiscard(ball);
                FreeBall(ball);
                return landing;
            }
            cell = free;
            landing.moved = true;
        }
    }
    if (isNew) Place(cell, ball);
    // Place has set this for a new ball.
    b.cell = cell;
    landing.cell = cell;
    scoreTipPos = Centre(cell) - Vec3(0.0f, 1.0f, 0.0f);

    if (kind::IsProp(b.kind)) {
        // The prop has usually moved to the waiting list when the clouds are checked;
        // CheckNearCloudBall still accepts the cell because HangBall looks there too.
        CheckPropBall(cell);
        CheckNearCloudBall(cell);
    } else {
        CheckRemoveBall(cell, ball);
    }
    // Runs last, so a match takes its balls first and only specials still on the board fire here.
    // It runs even when the shot made no match.
    if (isNew) CheckSpecialBall_6(cell, ball);
    return landing;
}

void ShotBoard::CheckPropBall(CellIndex cell) {
    const BallId id = At(cell);
    if (id != kNoBall && kind::IsProp(Ball(id).kind)) CheckRemoveBall(cell, id);
}

// Picks the set of cells the ball takes according to its kind and hands it to Ballresult. It is
// entered again for each special caught in a set, so one shot can chain through many balls.
void ShotBoard::CheckRemoveBall(CellIndex cell, BallId ball) {
    const BallColor k = Ball(ball).kind;
    CellList& set = Scratch();
    if (kind::IsColor(k)) {
        CheckNearIdenticalBallInChessDic(cell, ball, set);
        // The set includes the landing cell, so a red ball touching one red ball gives 2 and
        // removes nothing. The miss still lifts neighbouring clouds and shakes the balls around.
        if (set.size() < 3) {
            CheckNearCloudBall(cell);
            CheckHitJoggleBallInChessDic(cell, false);
            // A miss beside a special in view does not break the combo, since that special is
            // about to fire through CheckSpecialBall_6. comboReset keeps the count from being
            // cleared twice in a shot.
            if (!comboReset && !CheckHaveSpecialBall_6(cell)) {
                comboReset = true;
                Play().CleanBallScoreCount();
            }
            Release(set);
            return;
        }
    } else {
        switch (k) {
            case BallColor::bomb:
                CheckNearBoomBallInChessDic(cell, set);
                break;
            case BallColor::laser:
                CheckNearLaserBallInChessDic(cell, ball, set);
                break;
            case BallColor::colouring:
                CheckNearColouringBallInChessDic(cell, set);
                break;
            case BallColor::flash:
            case BallColor::flashprop:
                // The flash works on a whole row, so only the cell's row matters.
                CheckNearFlashBallInChessDic(RowOf(cell), set);
                break;
            case BallColor::colourful:
                CheckNearColourfulBallInChessDic(cell, ball, set);
                break;
            case BallColor::arrows:
                CheckNearArrowsBallInChessDic(cell, ball, set);
                break;
            case BallColor::bombprop:
                CheckNearBoomBallInChessDic_Prop(cell, set);
                break;
            case BallColor::laserprop:
                for (CellIndex c : keyListLaser) set.Add(c);
                break;
            case BallColor::colouringprop:
                CheckNearColouringBallInChessDic_Prop(cell, set);
                break;
            default:
                // Other kinds go on with an empty set: no ball is removed, but Ballresult still
                // counts the shot towards the combo.
                break;
        }
    }
    Ballresult(cell, ball, set);
    Release(set);
}

// Starts from the cell itself, adds the matching group, then keeps what is on the board and in
// view. A free cell, as when aiming, is dropped by that last filter although the walk began there.
void ShotBoard::CheckNearIdenticalBallInChessDic(CellIndex cell, BallId ball, CellList& out) {
    CellList& result = Scratch();
    CellList& flood = Scratch();
    CellList& visited = Scratch();
    result.Add(cell);
    Flood(flood, visited, cell, ball);
    for (CellIndex c : flood)
        if (chess_.Contains(c)) result.Add(c);
    GetViewBallInList(result, out);
    Release(visited);
    Release(flood);
    Release(result);
}

// Walks depth first through neighbours that match the ball at `cell`. As it goes it writes into
// them the colour they were joined by, doubleRemoveColor or almightyColor, which RemoveBall and
// RemoveDoubleBallColor read later. The ball need not be on the board, so an aim can walk from a
// free cell, and those colours are written then too.
void ShotBoard::Flood(CellList& flood, CellList& visited, CellIndex cell, BallId ballId) {
    visited.Add(cell);
    const std::size_t n = flood.size();
    BallState& ball = Ball(ballId);
    const BallColor k = ball.kind;
    const bool ballFigure = kind::IsAlmighty(k);
    for (CellIndex m : Near6(cell)) {
        const BallId qId = At(m);
        if (qId == kNoBall) continue;
        BallState& q = Ball(qId);
        const BallColor j = q.kind;
        const bool qFigure = kind::IsAlmighty(j);
        if (k == j || qFigure || ballFigure) {
            if (k == BallColor::doubleball && j == BallColor::doubleball) {
                // Two doubles join only if the second also has the colour being taken from the
                // first. A red and blue double entered by red joins a red and green one, but not a
                // blue and green one.
                if (ball.doubleRemoveColor == q.doubleColor1 || ball.doubleRemoveColor == q.doubleColor2) {
                    q.doubleRemoveColor = ball.doubleRemoveColor;
                    flood.Add(m);
                }
            } else if (qFigure) {
                // A figure passes on the colour it stands for, not its own kind.
                q.almightyColor =
                    ballFigure && ball.almightyColor != BallColor::other ? ball.almightyColor : k;
                flood.Add(m);
            } else if (!ballFigure || ball.almightyColor == BallColor::other) {
                // Takes two cases: ordinary balls of equal kind, and a figure that has no colour
                // yet and so joins whatever touches it.
                flood.Add(m);
            } else if (j == ball.almightyColor) {
                // A figure that already stands for a colour joins only balls of that colour, so it
                // cannot bridge two colours.
                flood.Add(m);
            }
        } else if (k != BallColor::doubleball) {
            // A red ball reaching a red and blue double marks it to lose red. When the walk goes
            // on from the double, its red neighbours join and its blue ones do not.
            if (j == BallColor::doubleball && (q.doubleColor1 == k || q.doubleColor2 == k)) {
                q.doubleRemoveColor = k;
                flood.Add(m);
            }
        } else if (j == ball.doubleRemoveColor) {
            flood.Add(m);
        }
    }
    // Only this call's own additions need a look: whatever a deeper call adds, it visits before it
    // returns, so the walk order is that of reading the whole growing list.
    const std::size_t added = flood.size();
    // Read by index because deeper calls append to the same list. `visited` holds each cell walked
    // from, so groups that loop back on themselves still end.
    for (std::size_t i = n; i < added; ++i) {
        const CellIndex next = flood[i];
        if (visited.Contains(next)) continue;
        const BallId nextBall = At(next);
        if (nextBall != kNoBall) Flood(flood, visited, next, nextBall);
    }
}

void ShotBoard::CheckNearBallKeyFromXY_Identical_All(CellIndex cell, CellList& out) {
    out.Clear();
    for (CellIndex m : Near6(cell)) {
        const BallId q = At(m);
        if (q == kNoBall) continue;
        // The walk lists only what it reaches from m, so a neighbour without a match would be
        // missing if it were not added here.
        out.Add(m);
        CellList& flood = Scratch();
        CellList& visited = Scratch();
        Flood(flood, visited, m, q);
        for (CellIndex c : flood) out.Add(c);
        Release(visited);
        Release(flood);
    }
}

// Works in two passes. The first takes the set's balls off the board and schedules or starts their
// removal; the second fires the specials among them. Since the whole set is gone from chess_ by
// then, a bomb caught beside another bomb cannot gather the same balls again.
void ShotBoard::Ballresult(CellIndex cell, BallId triggerId, const CellList& list) {
    const BallColor tk = Ball(triggerId).kind;
    const bool colourTrigger = kind::IsColor(tk);
    // The shake reads the balls on the board, so it comes before any are removed.
    if (colourTrigger) CheckHitJoggleBallInChessDic(cell, false);
    // Adds the trigger's own delay, so chains run one after another: a bomb due at time t takes
    // its neighbours no sooner than t plus kStepDelay.
    const float base = kStepDelay + Ball(triggerId).removeAwaitTime;
    const Vec3 origin = cell == kNoCell ? launcherPos : Centre(cell);
    // Counted once per shot, however many effects follow and whether a match or a fall comes
    // first.
    if (!comboCounted) {
        comboCounted = true;
        Play().AddBallScoreCount();
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const CellIndex k = list[i];
        const BallId b = At(k);
        // Covers a trigger that was caught earlier: its cell is still in the set, but the ball is
        // already waiting.
        if (b == kNoBall) continue;
        // A double caught by a colour match loses one colour and stays on the board as the other,
        // so it keeps its cell and never enters the waiting list.
        if (!(colourTrigger && Ball(b).kind == BallColor::doubleball)) {
            ChessRemove(k);
            AddChessToAwaitDestroyDic(b);
            Heard().OnColliderOff(b);
        }
        const float d = Vec3::Distance(origin, Centre(k));
        float counted = kStepDelay;
        switch (tk) {
            case BallColor::bomb:
            case BallColor::bombprop: {
                // The blast spreads ring by ring: the bomb itself goes at `base`, a ball two cells
                // away two kBoomRing later.
                const float t = base + static_cast<float>(Cells(d)) * kBoomRing;
                ScheduleRemoval(b, RemovalStep::Boom, t);
                counted = t;
                break;
            }
            case BallColor::laser:
            case BallColor::laserprop:
                ScheduleRemoval(b, RemovalStep::Laser, base);
                counted = base + kLaserWait;
                break;
            case BallColor::colouring:
            case BallColor::colouringprop:
                // The set here is just the trigger's own cell. The neighbours were painted while
                // the set was being gathered, and they stay.
                Ball(b).status = ChessStatus::ani;
                Heard().OnRemoveOther(b);
                counted = base;
                break;
            case BallColor::flash:
            case BallColor::flashprop:
                ScheduleRemoval(b, RemovalStep::Flash, base);
                Heard().OnFlashDebris(b);
                counted = base + kFlashWait;
                break;
            case BallColor::colourful: {
                const float t = base + static_cast<float>(Cells(d)) * kColourfulRing;
                ScheduleRemoval(b, RemovalStep::Colourful, t);
                counted = t;
                break;
            }
            case BallColor::arrows:
                ScheduleRemoval(b, RemovalStep::Arrows, base);
                counted = base + kArrowsWait;
                break;
            default:
                // A colour match has no staggered delay: the ball falls now, pushed away from the
                // landing cell, and `counted` stays at kStepDelay.
                RemoveBall(b, origin);
                break;
        }
        thisScore += Play().BallScore();
        // Keeps the longest wait over the whole chain, as nested calls raise the same field.
        maxRemoveDelay = std::max(maxRemoveDelay, counted);
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const CellIndex k = list[i];
        // Skips the trigger's own cell, which would otherwise fire itself without end. Doubles
        // left on the board are not waiting and are passed over too.
        if (k != cell && AwaitAt(k) != kNoBall) CheckSpecialBall(k, triggerId, true);
    }
}

void ShotBoard::ScheduleRemoval(BallId id, RemovalStep step, float delay) {
    BallState& b = Ball(id);
    b.status = ChessStatus::awaitani;
    // The first delay stands: with 0.4 already set, a later 0.9 is ignored and the listener is not
    // told again. Zero counts as not scheduled, and a ball removed by a match takes the new delay
    // regardless.
    if (b.removeAwaitTime == 0.0f || b.removedByMatch) {
        b.removeAwaitTime = delay;
        Heard().OnScheduleRemoval(id, step, delay);
    }
}

void ShotBoard::RemoveBall(BallId id, Vec3 centre) {
    BallState& b = Ball(id);
    b.removedByMatch = true;
    b.status = ChessStatus::ani;
    // Must come before FallNow, which clears the ball's cloud: a clouded ball has to be seen as
    // clouded here, or its neighbours would lose their clouds as well.
    CheckNearRemoveCloudBall(b.cell, id);
    if (b.kind == BallColor::doubleball) {
        RemoveDoubleBallColor(id);
        return;
    }
    // A figure thaws ice as the colour it was matched as, not as its own kind.
    CheckNearIceBall(b.cell, kind::IsAlmighty(b.kind) ? b.almightyColor : b.kind);
    FallNow(id, true, centre);
}

// Takes one colour from a double. A red and blue one marked to lose red becomes an ordinary blue
// ball; if the mark fits neither colour, its kind stays as it was.
void ShotBoard::RemoveDoubleBallColor(BallId id) {
    BallState& b = Ball(id);
    b.removeScore = Play().BallScore();
    Play().ScoreDirty(false, 0);
    BallColor removed = BallColor::doubleball;
    if (b.doubleRemoveColor == b.doubleColor1) {
        b.kind = b.doubleColor2;
        removed = b.doubleColor1;
    } else if (b.doubleRemoveColor == b.doubleColor2) {
        b.kind = b.doubleColor1;
        removed = b.doubleColor2;
    }
    CheckNearIceBall(b.cell, removed);
    // RemoveBall had set it to ani. It is on the board again, with its mark cleared and its delay
    // at zero so that a later effect can schedule it.
    b.status = ChessStatus::map;
    b.doubleRemoveColor = BallColor::other;
    b.removeAwaitTime = 0.0f;
    Heard().OnDoubleLost(id, removed);
}

// Starts the fall. `push` tells a ball removed by a match, which has a centre to be thrown from,
// from one that merely lost its support.
void ShotBoard::FallNow(BallId id, bool push, Vec3 centre) {
    BallState& b = Ball(id);
    b.fallFromRemove = push;
    b.status = ChessStatus::fall;
    b.cloud = false;
    Heard().OnFall(id, push, centre);
}

// Fires the ball at a cell if it is a special, whether it is waiting or still on the board.
// Anything else is ignored, as is a figure unless fireFigure is set.
void ShotBoard::CheckSpecialBall(CellIndex cell, BallId trigger, bool fireFigure) {
    // A caught ball has already left the board: look there first.
    const BallId waiting = AwaitAt(cell);
    const BallId id = waiting != kNoBall ? waiting : At(cell);
    if (id == kNoBall) return;
    BallState& b = Ball(id);
    if (!kind::IsSpecial(b.kind)) return;
    if (kind::IsAlmighty(b.kind) && !fireFigure) return;
    if (b.kind == BallColor::colourful) {
        const BallColor tk = Ball(trigger).kind;
        // The colour must be set before CheckRemoveBall, which gathers by it. A red trigger gives
        // red; a trigger without a plain colour, such as another special, gives the colour of a
        // random ball in view, doubles left out.
        b.colourfulColor = kind::IsColor(tk) ? tk : RandomViewBall(false);
    }
    CheckRemoveBall(cell, id);
}

// Fires the specials around a landed ball. The landing ball may already be waiting after its
// match, hence HangBall and not At.
void ShotBoard::CheckSpecialBall_6(CellIndex cell, BallId ball) {
    if (HangBall(cell) == kNoBall) return;
    CellList& near = Scratch();
    CellList& inView = Scratch();
    for (CellIndex c : Near6(cell)) near.Add(c);
    GetViewBallInList(near, inView);
    // A neighbour that an earlier one's effect already took is not fired a second time.
    for (CellIndex c : inView)
        if (chess_.Contains(c)) CheckSpecialBall(c, ball, true);
    Release(inView);
    Release(near);
}

// Looks ahead at what CheckSpecialBall_6 will find, so the two must use the same neighbours and
// the same view rule.
bool ShotBoard::CheckHaveSpecialBall_6(CellIndex cell) const {
    if (!chess_.Contains(cell)) return false;
    const int top = GetTopViewRow();
    for (CellIndex c : Near6(cell)) {
        const BallId q = At(c);
        if (q != kNoBall && kind::IsSpecial(Ball(q).kind) && InViewRow(RowOf(c), top)) return true;
    }
    return false;
}

// Shakes the balls around a cell, weaker with distance: at the larger size a ball one cell away
// moves 0.25 and one two cells away 0.125. The radius counts in units of kD.
void ShotBoard::CheckHitJoggleBallInChessDic(CellIndex cell, bool small) {
    if (cell == kNoCell) return;
    const Vec3 centre = Centre(cell);
    const float amplitude = small ? 0.15f : 0.25f;
    const float radius = small ? 1.2f : 2.7f;
    CellList& around = Scratch();
    CellList& visited = Scratch();
    JoggleFlood(around, visited, cell, centre, radius);
    for (CellIndex c : around) {
        const BallId b = At(c);
        if (b == kNoBall) continue;
        const Vec3 offset = Centre(c) - centre;
        // At least 1, so the division below has no zero: JoggleFlood takes only balls more than
        // half a cell away, and 0.51 rounds to 1.
        const int h = Cells(offset.Magnitude());
        const Vec3 direction = offset.Magnitude() < 0.00001f ? Vec3{} : offset.Normalized();
        Heard().OnJiggle(b, direction * (amplitude / static_cast<float>(h)), h);
    }
    Release(visited);
    Release(around);
}

// Spreads from ball to ball, so a ball within the radius is missed if a gap cuts it off. Nothing
// is gathered when the starting cell is empty.
void ShotBoard::JoggleFlood(CellList& around, CellList& visited, CellIndex cell, Vec3 centre,
                            float radius) const {
    visited.Add(cell);
    if (!chess_.Contains(cell)) return;
    const std::size_t n = around.size();
    for (CellIndex m : Near6(cell)) {
        // A cell already taken needs no second measure: it would not be added again.
        if (!chess_.Contains(m) || around.Contains(m)) continue;
        const float distance = Vec3::Distance(Centre(m), centre) / kD;
        // The lower bound keeps out the centre cell, which its neighbours would otherwise add.
        if (distance > 0.5f && distance <= radius) around.Add(m);
    }
    const std::size_t added = around.size();  // see Flood
    for (std::size_t i = n; i < added; ++i)
        if (!visited.Contains(around[i])) JoggleFlood(around, visited, around[i], centre, radius);
}

// ---- sets --------------------------------------------------------------------------------------------

void ShotBoard::CheckNearBoomBallInChessDic(CellIndex cell, CellList& out) const {
    out.Clear();
    // The bomb itself is normally waiting by now, which HangBall accepts. The view filter then
    // drops its cell from the set.
    if (HangBall(cell) == kNoBall) return;
    CellList& list = Scratch();
    list.Add(cell);
    for (CellIndex c : Near6(cell))
        if (chess_.Contains(c)) list.Add(c);
    GetViewBallInList(list, out);
    Release(list);
}

// Appends the balls a thick ray meets, in view and nearest first when no caster is set. The
// direction must have length 1, since the projection is used as a distance.
void ShotBoard::CollectRayBalls(CellList& list, Vec2 origin, Vec2 direction) {
    const int top = GetTopViewRow();
    hits_.clear();
    if (rays_) {
        rays_->Cast(origin, kCastRadius, direction, kCastDistance, hits_);
    } else {
        // No physics: the board's own balls as circles of the collider's size, nearest first.
        struct Hit {
            float along;
            Vec3 position;
        };
        std::vector<Hit> found;
        // Widening each ball by the cast's radius turns a moving circle into a plain line: the
        // line meets the larger circle exactly when the two circles touch.
        constexpr float kReach = kCastRadius + kBallRadius;
        chess_.ForEach([&](CellIndex c, BallId) {
            const Vec3 p = Centre(c);
            const Vec2 rel = p.XY() - origin;
            const float along = Vec2::Dot(rel, direction);
            const Vec2 side = rel - direction * along;
            if (side.Magnitude() > kReach) return;
            // Half the length of the line inside the circle, so contact begins at along - back and
            // ends at along + back. With the ball's centre on the line, that is kReach to either
            // side.
            const float back = std::sqrt(std::max(0.0f, kReach * kReach - Vec2::Dot(side, side)));
            if (along + back < 0.0f || along - back > kCastDistance) return;
            // A circle already touched at the start counts as distance 0. The stable sort then
            // keeps such ties in chess_ order.
            found.push_back({std::max(0.0f, along - back), p});
        });
        std::stable_sort(found.begin(), found.end(),
                         [](const Hit& a, const Hit& b) { return a.along < b.along; });
        for (const Hit& h : found) hits_.push_back(h.position);
    }
    for (const Vec3& p : hits_) {
        const GridCell at = ToXYFromBallPos(p);
        if (at.row >= top && chess_.Contains(at.index)) list.Add(at.index);
    }
}

void ShotBoard::CheckNearLaserBallInChessDic(CellIndex cell, BallId, CellList& out) {
    // The laser's own cell goes in first and unfiltered. If its ball is already waiting,
    // Ballresult finds no ball there and passes on.
    out.Clear();
    out.Add(cell);
    // A board ball's node points up the board.
    CollectRayBalls(out, Centre(cell).XY(), Vec2(0.0f, 1.0f));
}

void ShotBoard::CheckNearArrowsBallInChessDic(CellIndex cell, BallId ball, CellList& out) {
    out.Clear();
    out.Add(cell);
    // Differs from the laser in the direction alone, which comes from how far
    // RefreshNextArrowsBllDir has turned this ball.
    CollectRayBalls(out, Centre(cell).XY(), Ball(ball).ArrowsDirection());
}

void ShotBoard::CheckNearColouringBallFromXY(CellIndex cell, CellList& out) const {
    out.Clear();
    for (CellIndex c : Near6(cell)) {
        const BallId q = At(c);
        if (q != kNoBall && kind::IsCommon(Ball(q).kind)) out.Add(c);
    }
}

// Recolours balls where they stand. A painted ball loses its cloud, and its redPacket flag is set
// again to agree with the new kind.
void ShotBoard::Paint(const CellList& targets, BallColor kindOf) {
    for (CellIndex c : targets) {
        const BallId q = At(c);
        if (q == kNoBall) continue;
        BallState& b = Ball(q);
        b.cloud = false;
        b.kind = kindOf;
        b.redPacket = kindOf == BallColor::redPacket;
        Heard().OnPainted(q, kindOf);
    }
}

void ShotBoard::CheckNearColouringBallInChessDic(CellIndex cell, CellList& out) {
    CellList& near = Scratch();
    CellList& targets = Scratch();
    CheckNearColouringBallFromXY(cell, near);
    GetViewBallInList(near, targets);
    // Painting happens while the set is gathered, before Ballresult runs. Only the trigger's own
    // cell is returned, so the painted balls are not removed.
    Paint(targets, nextShotColor);
    Release(targets);
    Release(near);
    out.Clear();
    out.Add(cell);
}

// Takes the whole row, with no view filter of its own.
void ShotBoard::CheckNearFlashBallInChessDic(int row, CellList& out) const {
    out.Clear();
    if (row < 1 || row > BoardGrid::kRows) return;
    // In chessDic's order; the walk stops at the row's last ball.
    const auto inRow = static_cast<std::size_t>(std::popcount(rowBits_[static_cast<std::size_t>(row)]));
    for (CellIndex c = chess_.First(); c != kNoCell && out.size() < inRow; c = chess_.Next(c))
        if (RowOf(c) == row) out.Add(c);
}

void ShotBoard::CheckNearColourfulBallInChessDic(CellIndex cell, BallId ball, CellList& out) const {
    out.Clear();
    out.Add(cell);
    const BallColor colour = Ball(ball).colourfulColor;
    const int top = GetTopViewRow();
    // Compares the kind itself, so a double holding this colour is not taken.
    chess_.ForEach([&](CellIndex c, BallId q) {
        if (InViewRow(RowOf(c), top) && Ball(q).kind == colour) out.Add(c);
    });
}

void ShotBoard::CheckNearBoomBallInChessDic_Prop(CellIndex cell, CellList& out) const {
    // Unlike the ordinary bomb, this does not ask for a ball at the cell, so the aim preview can
    // call it for a free one.
    CellList& list = Scratch();
    list.Add(cell);
    for (CellIndex c : BoardGrid::Near36(cell).view())
        if (chess_.Contains(c)) list.Add(c);
    GetViewBallInList(list, out);
    Release(list);
}

void ShotBoard::CheckNearColouringBallFromXY_Prop(CellIndex cell, CellList& out) const {
    out.Clear();
    for (CellIndex c : BoardGrid::Near17(cell).view()) {
        const BallId q = At(c);
        if (q != kNoBall && kind::IsCommon(Ball(q).kind)) out.Add(c);
    }
}

void ShotBoard::CheckNearColouringBallInChessDic_Prop(CellIndex cell, CellList& out) {
    CellList& fan = Scratch();
    CellList& targets = Scratch();
    CheckNearColouringBallFromXY_Prop(cell, fan);
    GetViewBallInList(fan, targets);
    // A red packet is not a colour to paint with. The replacement is stored in nextShotColor, so
    // the choice outlasts this call.
    if (nextShotColor == BallColor::redPacket) nextShotColor = RandomViewBall(true);
    Paint(targets, nextShotColor);
    Release(targets);
    Release(fan);
    out.Clear();
    out.Add(cell);
}

void ShotBoard::CheckNearCloudBall(CellIndex cell) {
    if (HangBall(cell) == kNoBall) return;
    for (CellIndex c : Near6(cell)) {
        const BallId q = At(c);
        if (q == kNoBall || !Ball(q).cloud) continue;
        Ball(q).cloud = false;
        // The flag is true for a cloud lifted by a neighbour and false where
        // CheckNearRemoveCloudBall reports the removed ball's own.
        Heard().OnCloudOff(q, true);
    }
}

void ShotBoard::CheckNearRemoveCloudBall(CellIndex cell, BallId ball) {
    if (cell == kNoCell) return;
    // A clouded ball spends its removal on its own cloud, and the clouds around it stay.
    if (Ball(ball).cloud) {
        Ball(ball).cloud = false;
        Heard().OnCloudOff(ball, false);
        return;
    }
    CheckNearCloudBall(cell);
}

// Turns neighbouring ice into ordinary balls of the removed colour. They join the board's colours
// from now on but are not added to the set being removed. Anything that is not a plain colour
// thaws nothing.
void ShotBoard::CheckNearIceBall(CellIndex cell, BallColor colour) {
    if (cell == kNoCell || !kind::IsColor(colour) || HangBall(cell) == kNoBall) return;
    for (CellIndex c : Near6(cell)) {
        const BallId q = At(c);
        if (q == kNoBall || Ball(q).kind != BallColor::ice) continue;
        BallState& b = Ball(q);
        b.iceColor = colour;
        // ChangeIceBallColor
        b.cloud = false;
        b.kind = colour;
        b.iceColor = BallColor::other;
        Heard().OnIceChanged(q, colour);
    }
}

void ShotBoard::RefreshNextArrowsBllDir() {
    chess_.ForEach([&](CellIndex, BallId id) {
        BallState& b = Ball(id);
        if (b.kind != BallColor::arrows) return;
        // The first pass after an arrow ball appears only arms it; turning begins with the next.
        // The index wraps, so the last angle is followed by the first.
        if (!b.arrowsArmed) {
            b.arrowsArmed = true;
            return;
        }
        b.arrowsDirIndex = (b.arrowsDirIndex + 1) % static_cast<int>(BallState::kArrowsAngles.size());
        Heard().OnArrowsTurned(id, b.arrowsDirIndex);
    });
}

// ---- falls -------------------------------------------------------------------------------------------

bool ShotBoard::IsFallAll() const {
    // True when no common ball is left or a single ball remains. An empty board gives true as
    // well, so a caller that needs balls must check for that itself.
    bool common = false;
    for (CellIndex c = chess_.First(); c != kNoCell && !common; c = chess_.Next(c))
        common = kind::IsCommon(Ball(chess_.Get(c)).kind);
    return !common || chess_.Count() == 1;
}

// Gathers the balls reachable from a cell. The start itself enters only when a neighbour adds it
// back, so a ball touching no other gives an empty support.
void ShotBoard::CheckNearNotFallBallInChessDic(CellList& support, CellList& visited, CellIndex cell) const {
    visited.Add(cell);
    if (!chess_.Contains(cell)) return;
    const std::size_t n = support.size();
    for (CellIndex m : Near6(cell))
        if (chess_.Contains(m)) support.Add(m);
    const std::size_t added = support.size();  // see Flood
    for (std::size_t i = n; i < added; ++i)
        if (!visited.Contains(support[i])) CheckNearNotFallBallInChessDic(support, visited, support[i]);
}

namespace {

using RowBits = std::uint16_t;

// The cells of row r + 1 or r - 1 beside the cells `bits` of row r. Odd rows (11 cells) sit half a cell
// left of even rows (10): column c of an odd row touches columns c - 1 and c of the even rows, column c of
// an even row touches columns c and c + 1 of the odd rows.
RowBits Beside(RowBits bits, int row) {
    // Column 3 is bit 2, 0b100. From an odd row it gives 0b110, columns 2 and 3; from an even row
    // 0b1100, columns 3 and 4. The masks cut off what would lie past column 10 or 11.
    return row % 2 != 0 ? static_cast<RowBits>((bits | bits >> 1) & 0x3FF)
                        : static_cast<RowBits>((bits | bits << 1) & 0x7FF);
}

// The runs of `cells` that hold a cell of `seed`.
RowBits FillRuns(RowBits seed, RowBits cells) {
    // With cells 0b1101110 and seed 0b10 it grows to 0b110, then 0b1110, and stops at the gap; the
    // run 0b1100000 is not reached.
    RowBits reached = seed & cells;
    for (;;) {
        const auto grown = static_cast<RowBits>((reached | reached << 1 | reached >> 1) & cells);
        if (grown == reached) return reached;
        reached = grown;
    }
}

}  // namespace

// Drops every ball that no longer hangs and returns how many fell. Call it after ResetBallPos,
// once the matched balls have left the board.
int ShotBoard::CheckFallBallInChessDic() {
    std::vector<CellIndex>& falls = falls_;
    falls.clear();
    const bool all = IsFallAll();
    if (all) {
        chess_.ForEach([&](CellIndex c, BallId) { falls.push_back(c); });
    } else {
        // The support: every ball reached in one step or more from a row-1 ball. That is every ball
        // connected to row 1, less the row-1 balls that touch no ball at all; it is computed a row of
        // bits at a time, sweeping down and up until nothing more is reached (only membership counts).
        const int lowest = GetLowestRow();
        // Indexed by row number, which starts at 1, so the neighbouring rows can be read without a
        // special case at the ends.
        std::array<RowBits, BoardGrid::kRows + 2> support{};
        support[1] = rowBits_[1];
        for (bool grew = true; grew;) {
            grew = false;
            for (int row = 2; row <= lowest; ++row) {
                const auto r = static_cast<std::size_t>(row);
                const RowBits seed = support[r] | Beside(support[r - 1], row - 1);
                // Works on a row only if it gains a ball, so each pass that sets `grew` adds at
                // least one bit and the loop must end.
                if ((seed & rowBits_[r] & ~support[r]) == 0) continue;
                support[r] = FillRuns(seed, rowBits_[r]);
                grew = true;
            }
            // The upward sweep finds balls held from below, as at the end of a chain that goes
            // down and turns up again. Such a chain may need several rounds.
            for (int row = lowest - 1; row >= 1; --row) {
                const auto r = static_cast<std::size_t>(row);
                const RowBits seed = support[r] | Beside(support[r + 1], row + 1);
                if ((seed & rowBits_[r] & ~support[r]) == 0) continue;
                support[r] = FillRuns(seed, rowBits_[r]);
                grew = true;
            }
        }
        // Shifting the row both ways marks the columns beside its balls, and Beside adds those
        // touched from row 2. A row-1 ball outside this mask stands alone and leaves the support.
        const RowBits top = rowBits_[1];
        const auto touched = static_cast<RowBits>(top << 1 | top >> 1 | Beside(rowBits_[2], 2));
        support[1] &= touched;
        const GridTables& g = Grid();
        chess_.ForEach([&](CellIndex c, BallId id) {
            const auto k = static_cast<std::size_t>(c);
            if ((support[g.row[k]] & g.colBit[k]) != 0) return;
            const BallColor kindOf = Ball(id).kind;
            // A ball alone in row 1 stays up, unless it is an obstacle or a special.
            if (g.row[k] == 1 && !kind::IsObstacle(kindOf) && !kind::IsSpecial(kindOf)) return;
            falls.push_back(c);
        });
    }
    // A shot that matched nothing but makes balls fall still counts towards the combo, once.
    if (!falls.empty() && !comboCounted) {
        comboCounted = true;
        Play().AddBallScoreCount();
    }
    ShotListener& heard = Heard();
    // Works from the collected list because it removes from chess_ as it goes, which must not
    // happen while walking chess_. Cells emptied in the meantime are skipped.
    auto drop = [&](std::size_t from) {
        for (std::size_t i = from; i < falls.size(); ++i) {
            const BallId id = At(falls[i]);
            if (id == kNoBall) continue;
            heard.OnColliderOff(id);
            FallNow(id, false, {});
            ChessRemove(falls[i]);
            AddChessToAwaitDestroyDic(id);
        }
    };
    drop(0);
    // The first drop may take the last common ball. What is left then falls too and is added to
    // the count, starting after the balls already dropped.
    if (!all && IsFallAll() && !chess_.Empty()) {
        const std::size_t from = falls.size();
        chess_.ForEach([&](CellIndex c, BallId) { falls.push_back(c); });
        drop(from);
    }
    comboIndex = -1;
    // The last threshold exceeded wins, so the four values should rise. A count equal to a
    // threshold does not reach it, and -1 means none was passed.
    for (int i = 0; i < 4; ++i)
        if (static_cast<int>(falls.size()) > kFallBannerThresholds[i]) comboIndex = i;
    return static_cast<int>(falls.size());
}

// ---- scroll ------------------------------------------------------------------------------------------

float ShotBoard::MeshesTargetY(float baseY, int lowestRow) {
    // Up to kMaxShowLineNum rows the position is fixed. Beyond that each further row lifts it by
    // one row height: two rows over gives baseY plus two heights, less kMeshesDrop.
    if (lowestRow <= BoardGrid::kMaxShowLineNum) return baseY - kMeshesDrop;
    return baseY + (static_cast<float>(lowestRow - BoardGrid::kMaxShowLineNum) * kD * BoardGrid::kRowFactor -
                    kMeshesDrop);
}

int ShotBoard::ScrollRows(float fromY, float toY) {
    // Turns a scroll distance back into whole rows. The direction is lost, so up and down give the
    // same count.
    return engine::RoundToInt(static_cast<double>(std::fabs(fromY - toY) / (kD * BoardGrid::kRowFactor)));
}

float ShotBoard::ScrollTime(int rows) {
    return std::min(static_cast<float>(rows) * kRowScrollTime, kMaxScrollTime);
}

// ---- launcher ----------------------------------------------------------------------------------------

BallColor ShotBoard::RandomBall() {
    return static_cast<BallColor>(MyRandom::Range(1, 6));
}

void ShotBoard::ViewBallColorBall(bool withDouble, CellList& out) const {
    out.Clear();
    const int top = GetTopViewRow();
    // Lists one entry per ball, not per colour, so RandomViewBall favours colours that are common
    // on the board.
    chess_.ForEach([&](CellIndex c, BallId id) {
        const BallColor k = Ball(id).kind;
        if (InViewRow(RowOf(c), top) && (kind::IsColor(k) || (withDouble && k == BallColor::doubleball)))
            out.Add(c);
    });
}

// The upper bound is left out, as RandomViewBall needs to index a list with Draw(0, size). With
// random_ set, a sample of 0.5 over 1 to 6 gives 1 + 2 = 3.
int ShotBoard::Draw(int min, int max) {
    if (!random_) return MyRandom::Range(min, max);
    if (max <= min) return min;
    return min + static_cast<int>(random_->Sample() * (max - min));
}

BallColor ShotBoard::RandomViewBall(bool withDouble) {
    CellList& candidates = Scratch();
    ViewBallColorBall(withDouble, candidates);
    BallColor result;
    if (candidates.empty()) {
        // With no usable ball in view, the colour comes from the whole range.
        result = static_cast<BallColor>(Draw(1, 6));
    } else {
        const CellIndex pick =
            candidates[static_cast<std::size_t>(Draw(0, static_cast<int>(candidates.size())))];
        const BallState& b = Ball(At(pick));
        // A double offers either of its colours, drawn with a second number.
        if (b.kind == BallColor::doubleball)
            result = Draw(0, 2) == 0 ? b.doubleColor2 : b.doubleColor1;
        else
            result = b.kind;
    }
    Release(candidates);
    return result;
}

bool ShotBoard::BallColorInViewBall(BallColor kindOf, bool withDouble) const {
    CellList& candidates = Scratch();
    ViewBallColorBall(withDouble, candidates);
    bool found = false;
    for (CellIndex c : candidates) {
        const BallState& b = Ball(At(c));
        // A red and blue double counts for both red and blue, but it is among the candidates only
        // when withDouble is set.
        found = found || b.kind == kindOf ||
                (b.kind == BallColor::doubleball && (b.doubleColor1 == kindOf || b.doubleColor2 == kindOf));
    }
    Release(candidates);
    return found;
}

// ---- aim ---------------------------------------------------------------------------------------------

CellIndex ShotBoard::GetTargetBallPosKeyFormXY(CellIndex cell, Vec3 point) const {
    // With every nearby cell taken, the aimed cell itself comes back, so the result may be
    // occupied.
    const CellIndex free = NearestFree(cell, point);
    return free != kNoCell ? free : cell;
}

// Follows the choice ResetBallPos makes, so the preview shows the cell the ball will take: a free
// cell as it is, the occupied one for the flash prop, otherwise the nearest free cell.
CellIndex ShotBoard::TargetCell(Vec3 point, PropType prop) const {
    const GridCell at = ToXYFromBallPos(point);
    if (!chess_.Contains(at.index)) return at.index;
    if (prop == PropType::Flash) return at.index;
    return GetTargetBallPosKeyFormXY(at.index, point);
}

// Fills `out` with the balls an aimed shot would affect, without removing or painting any. For the
// laser it returns false and leaves `out` as it was.
bool ShotBoard::CheckPropResultBall(CellIndex target, PropType prop, BallId launcherBall, CellList& out) {
    CellList& set = Scratch();
    switch (prop) {
        case PropType::Bomb:
            CheckNearBoomBallInChessDic_Prop(target, set);
            break;
        case PropType::Laser:
            // An early return must also give the list back, or the pool's count would stay one too
            // high.
            Release(set);
            return false;
        case PropType::Colouring:
            // Shows the balls that would be painted. The set used at landing would hold just the
            // prop's own cell.
            CheckNearColouringBallFromXY_Prop(target, set);
            break;
        case PropType::Flash:
            CheckNearFlashBallInChessDic(RowOf(target), set);
            break;
        case PropType::Other:
            if (launcherBall != kNoBall) {
                CellList& group = Scratch();
                // The group leaves out the target while that cell is free. One matching ball and
                // the free target make 2, which is enough to show the group.
                CheckNearIdenticalBallInChessDic(target, launcherBall, group);
                // The free target cell counts with the balls it would join.
                if (group.size() + (chess_.Contains(target) ? 0 : 1) >= 2)
                    for (CellIndex c : group) set.Add(c);
                Release(group);
            }
            break;
    }
    GetViewBallInList(set, out);
    Release(set);
    return true;
}

int ShotBoard::BallPosEffectIndex(BallColor k) {
    switch (k) {
        case BallColor::bombprop:
            return 2;
        case BallColor::laserprop:
            return 3;
        case BallColor::colouringprop:
            return 4;
        case BallColor::flashprop:
            return 5;
        default:
            return 1;
    }
}

}  // namespace zeph
