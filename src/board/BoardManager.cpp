/*
 * Sets up the cell nodes, answers questions about cells and balls, and clears and refills the
 * board for a level. Awake has to run first: it registers the board for Instance, records the
 * scene's starting positions and creates the nodes that createBall later places balls on.
 * StartGame then resets, lowers Meshes, builds the balls and hands over to CheckMeshesMove. The
 * queries read chessDic for balls in cells and fall back on awaitDestroyDic where a ball that has
 * left still counts; the geometry is passed on to BoardGrid with the current start corner.
 */
#include "board/BoardManager.h"

#include "QelUI/UISwitchChild.h"
#include "QelUtils/MyRandom.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "board/BallCode.h"
#include "board/Chess.h"
#include "board/ConfigManager.h"
#include "board/GameManager.h"
#include "board/GameSceneRefs.h"
#include "board/LevelString.h"
#include "board/Pot.h"
#include "board/UIlevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"

#include <algorithm>

namespace zeph {
namespace {
// A function-local static, so the slot exists whenever it is first asked for, whatever the order
// of static initialisation.
engine::Handle<BoardManager>& Slot() {
    static engine::Handle<BoardManager> instance;
    return instance;
}
}  // namespace

BoardManager* BoardManager::Instance() {
    return Slot().Get();
}

// The positions of Meshes and the top border are recorded before any level moves them; StartGame
// works out meshesBasePos from these records.
void BoardManager::Awake() {
    Slot() = this;
    GameSceneRefs& refs = GameSceneRefs::Instance();
    refs.exchangeBg = exchangeBg;
    refs.launcher = paokouPos;
    if (engine::Transform* meshes = Meshes.Get()) refs.meshesStartPos = meshes->Position();
    if (engine::Transform* top = TopBorder.Get()) refs.topBorderStartPos = top->Position();
    refs.cups = Cups;
    refs.fallNode = FallNode;
    // potScores, Pots and kPotScores run in parallel, seven entries each. The score goes both into
    // the board's own array and into the Pot component, if there is one.
    for (std::size_t i = 0; i < potScores.size(); ++i) {
        potScores[i].score = kPotScores[i];
        if (engine::Transform* pot = Pots[i].Get())
            if (auto* scoring = pot->gameObject()->GetComponent<Pot>()) scoring->score = kPotScores[i];
    }
    InitBoard();
}

void BoardManager::OnDestroy() {
    // Clears the slot only if it still holds this board, so a board that woke up before the old
    // one was destroyed stays registered.
    if (Slot().Get() == this) Slot() = {};
}

// Creates one node per cell, in index order, so ballPosDic can be indexed by CellIndex. Without a
// template or parent the entries stay empty, and createBall falls back on computed centres.
void BoardManager::InitBoard() {
    engine::GameObject* node = ballPosObj.Get();
    engine::Transform* parent = posGrid.Get();
    if (!node || !parent) {
        engine::log::Error("BoardManager: no cell node template or no posGrid; the board has no nodes");
        return;
    }
    const engine::Vec3 start = StartCorner();
    for (CellIndex i = 0; i < BoardGrid::kCellCount; ++i) {
        engine::GameObject* copy = engine::Instantiate(node, parent);
        copy->SetName(BoardGrid::Key(i));
        copy->SetActive(true);
        copy->transform()->SetPosition(BoardGrid::Centre(start, i));
        if (auto* collider = copy->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
        ballPosDic[static_cast<std::size_t>(i)] = copy->transform();
    }
}

// Read afresh on each call, so results follow startPos when it moves and should not be kept across
// a scroll. An empty handle counts as the origin.
engine::Vec3 BoardManager::StartCorner() const {
    const engine::Transform* start = startPos.Get();
    return start ? start->Position() : engine::Vec3{};
}

engine::Vec3 BoardManager::ToGetLocalPosFromXY(int row, int col) const {
    return BoardGrid::Centre(StartCorner(), row, col);
}

GridCell BoardManager::CellAt(engine::Vec3 position) const {
    return BoardGrid::Nearest(StartCorner(), position);
}

// The key can be looked up unchecked because CellAt ends on an existing cell even for points far
// off the board.
BoardManager::CellOfPoint BoardManager::ToXYFromBallPos(engine::Vec3 position) const {
    const GridCell cell = CellAt(position);
    return {cell.row, cell.col, BoardGrid::Key(cell.index)};
}

// Looks for the ball in the cell first, then for the newest one that left it, and returns the row
// and column stored on that ball. {0, 0} means none; it cannot be a cell, as rows and columns
// start at 1.
std::pair<int, int> BoardManager::GetChessHangLie(std::string_view key) const {
    const auto cell = BoardGrid::Parse(key);
    if (!cell) return {0, 0};
    Chess* ball = chessDic.Get(*cell).Get();
    for (auto it = awaitDestroyDic.rbegin(); !ball && it != awaitDestroyDic.rend(); ++it)
        if (Chess* gone = it->Get(); gone && gone->cell == *cell) ball = gone;
    return ball ? std::pair{ball->DicKey_hang, ball->DicKey_lie} : std::pair{0, 0};
}

std::vector<std::string> BoardManager::KeysOf(std::span<const CellIndex> cells) const {
    std::vector<std::string> keys;
    keys.reserve(cells.size());
    for (const CellIndex c : cells) keys.push_back(BoardGrid::Key(c));
    return keys;
}

// The neighbours come from geometry alone, so empty cells are listed too; a position off the board
// gives an empty list.
std::vector<std::string> BoardManager::CheckNearBallKeyFromXY_6(int row, int col) const {
    const CellIndex c = BoardGrid::Index(row, col);
    return c == kNoCell ? std::vector<std::string>{} : KeysOf(BoardGrid::Near6(c).view());
}
std::vector<std::string> BoardManager::CheckNearBallKeyFromXY_17(int row, int col) const {
    const CellIndex c = BoardGrid::Index(row, col);
    return c == kNoCell ? std::vector<std::string>{} : KeysOf(BoardGrid::Near17(c).view());
}
std::vector<std::string> BoardManager::CheckNearBallKeyFromXY_18(int row, int col) const {
    const CellIndex c = BoardGrid::Index(row, col);
    return c == kNoCell ? std::vector<std::string>{} : KeysOf(BoardGrid::Near18(c).view());
}
std::vector<std::string> BoardManager::CheckNearBallKeyFromXY_36(int row, int col) const {
    const CellIndex c = BoardGrid::Index(row, col);
    return c == kNoCell ? std::vector<std::string>{} : KeysOf(BoardGrid::Near36(c).view());
}

// The fall range runs between the centres of the first and last cells of an even row: 0.88 and
// 0.88 + 9 * 0.88 = 8.8 from the start corner.
float BoardManager::GetFallMinX() const {
    return StartCorner().x + 0.88f;
}
float BoardManager::GetFallMaxX() const {
    return StartCorner().x + 8.8f;
}

Chess* BoardManager::BallAt(CellIndex cell) const {
    return chessDic.Get(cell).Get();
}

// Row numbers grow downwards, so the lowest row is the largest number; an empty board gives 0.
int BoardManager::GetLowestRow() const {
    int lowest = 0;
    chessDic.ForEach(
        [&](CellIndex c, const engine::Handle<Chess>&) { lowest = std::max(lowest, BoardGrid::Row(c)); });
    return lowest;
}

// The smallest row number among balls at or below the top of the view, judged by their current
// height, so the answer changes while the board scrolls. With no such ball it is 80.
int BoardManager::GetTopViewRow() const {
    const float top = GameSceneRefs::Instance().viewTopPos.y;
    int row = BoardGrid::kRows;
    bool any = false;
    chessDic.ForEach([&](CellIndex c, const engine::Handle<Chess>& ball) {
        const Chess* chess = ball.Get();
        if (!chess || chess->transform()->Position().y > top) return;
        row = any ? std::min(row, BoardGrid::Row(c)) : BoardGrid::Row(c);
        any = true;
    });
    return row;
}

// There is no lower limit: balls in the top visible row and in the rows below it are listed, in
// the dictionary's order.
std::vector<std::string> BoardManager::GetInViewBallKeyList() const {
    const int top = GetTopViewRow();
    std::vector<std::string> keys;
    chessDic.ForEach([&](CellIndex c, const engine::Handle<Chess>&) {
        if (BoardGrid::Row(c) >= top) keys.push_back(BoardGrid::Key(c));
    });
    return keys;
}

// Keeps the order of the input and drops repeats, empty cells and unreadable keys. With top row 5
// and 6_2 occupied, {4_1, 6_2, 6_2} becomes {6_2}.
std::vector<std::string> BoardManager::GetViewBallInList(const std::vector<std::string>& keys) const {
    const int top = GetTopViewRow();
    std::vector<std::string> out;
    for (const std::string& key : keys) {
        const auto cell = BoardGrid::Parse(key);
        if (cell && chessDic.Contains(*cell) && BoardGrid::Row(*cell) >= top) ListAddItem(out, key);
    }
    return out;
}

// Takes the row below the top visible one once the board reaches row 11: top 5 and lowest 14 give
// row 6, top 1 and lowest 10 give row 1. If no ball is in view on such a board, the row becomes
// 81, which is no cell, and the result is 0.
float BoardManager::GetViewTopChsessPosY() const {
    const int row = GetTopViewRow() + (GetLowestRow() >= 11 ? 1 : 0);
    const CellIndex cell = BoardGrid::Index(row, 1);
    if (cell == kNoCell) return 0;
    const engine::Transform* node = ballPosDic[static_cast<std::size_t>(cell)].Get();
    return node ? node->Position().y : 0.0f;
}

// Empties the cell only; the ball is neither returned to the pool nor added to awaitDestroyDic. A
// key that does not parse changes nothing.
void BoardManager::RemoveChessByDic(std::string_view key) {
    if (const auto cell = BoardGrid::Parse(key)) chessDic.Remove(*cell);
}

// The key is only tested for being empty; later lookups go by the ball's own cell field. A ball is
// listed once, so ResetGame does not return it twice from this list.
void BoardManager::AddChessToAwaitDestroyDic(std::string_view key, Chess* ball) {
    if (key.empty() || !ball) return;
    for (const auto& gone : awaitDestroyDic)
        if (gone.Get() == ball) return;
    awaitDestroyDic.emplace_back(ball);
}

void BoardManager::RemoveChessByAwaitDestroyDic(std::string_view key) {
    // The newest ball that left the cell.
    const auto cell = BoardGrid::Parse(key);
    if (!cell) return;
    // Steps back with a forward iterator because erase does not take a reverse one, and returns
    // right after erasing, which invalidates it.
    for (auto it = awaitDestroyDic.end(); it != awaitDestroyDic.begin();) {
        --it;
        if (Chess* gone = it->Get(); gone && gone->cell == *cell) {
            awaitDestroyDic.erase(it);
            return;
        }
    }
}

void BoardManager::ListAddItem(std::vector<std::string>& list, const std::string& key) {
    if (std::find(list.begin(), list.end(), key) == list.end()) list.push_back(key);
}

std::string_view BoardManager::GetMap() {
    if (UIlevel::TryPlayFlag) return UIlevel::LastEditBoard;
    return ConfigManager::map();
}

// Relies on Range leaving out its upper bound: the five codes have indexes 0 to 4.
BallColor BoardManager::RandomBall() {
    static constexpr std::string_view kCodes = "abcde";
    return BallCode::ToColor(kCodes[static_cast<std::size_t>(MyRandom::Range(0, 5))]);
}

// The first pick is taken out of the list before the second is drawn. With a single colour on the
// map the second comes from RandomBall and may repeat the first.
std::pair<BallColor, BallColor> BoardManager::RandomMapBall() {
    std::vector<BallColor> colours = LevelString::Colours(GetMap());
    BallColor first = BallColor::other;
    if (colours.empty()) {
        first = RandomBall();
    } else {
        const auto k = static_cast<std::size_t>(MyRandom::Range(0, static_cast<int>(colours.size())));
        first = colours[k];
        colours.erase(colours.begin() + static_cast<std::ptrdiff_t>(k));
    }
    const BallColor second =
        colours.empty()
            ? RandomBall()
            : colours[static_cast<std::size_t>(MyRandom::Range(0, static_cast<int>(colours.size())))];
    return {first, second};
}

// Needs an empty board and the nodes from InitBoard. If the pool runs dry midway, the balls placed
// so far stay on the board.
void BoardManager::createBall() {
    GameManager* manager = GameManager::Instance();
    BhvEasyPool* pool = manager ? manager->chessPool.Get() : nullptr;
    if (!pool) {
        engine::log::Error("BoardManager: no ball pool; the level is not built");
        return;
    }
    const std::string_view map = GetMap();
    bool truncated = false;
    const auto cells = LevelString::Cells(map, &truncated);
    if (truncated)
        engine::log::Error(
            "BoardManager: the level string has {} characters; those past the 880th fit no cell", map.size());
    const engine::Vec3 start = StartCorner();
    for (const LevelCell& entry : cells) {
        engine::GameObject* object = pool->Get();
        Chess* ball = object ? object->GetComponent<Chess>() : nullptr;
        if (!ball) {
            engine::log::Error("BoardManager: the ball pool gave no ball");
            return;
        }
        const int row = BoardGrid::Row(entry.cell);
        const int col = BoardGrid::Col(entry.cell);
        object->transform()->SetParent(chessGrid.Get());
        object->SetName("item" + std::to_string(row) + "," + std::to_string(col));
        object->SetActive(true);
        const engine::Transform* node = ballPosDic[static_cast<std::size_t>(entry.cell)].Get();
        object->transform()->SetPosition(node ? node->Position() : BoardGrid::Centre(start, entry.cell));
        ball->InitBall();
        BallColor kind = BallCode::ToColor(entry.code);
        // A random entry is settled here, so the cell holds a definite colour from the start.
        if (kind == BallColor::random) kind = RandomBall();
        ball->color(kind);
        ball->Status = ChessStatus::map;
        ball->IsCloud(BallCode::IsCloud(entry.code));
        if (auto* collider = ball->Circle2D.Get()) collider->SetEnabled(true);
        // These four fields must name the same cell as the chessDic entry: GetChessHangLie returns
        // the row and column, and the searches of awaitDestroyDic compare cell.
        ball->DicKey = BoardGrid::Key(entry.cell);
        ball->DicKey_hang = row;
        ball->DicKey_lie = col;
        ball->cell = entry.cell;
        chessDic.Set(entry.cell, ball);
    }
}

void BoardManager::ReturnBall(Chess* ball) {
    if (ball) ball->ResetTweenAndIncokeAndPutPool();
}

// Returns the balls first and clears the containers afterwards. The waiting balls are walked over
// a copy of the list, since a ball leaving play can take itself out of awaitDestroyDic and upset
// the loop.
void BoardManager::ResetGame() {
    // The board's own calls and tweens (a scroll in progress among them).
    CancelInvoke();
    engine::Tweens::Kill(transform());
    chessDic.ForEach([this](CellIndex, const engine::Handle<Chess>& ball) { ReturnBall(ball.Get()); });
    // Every ball still falling or waiting, whatever cell it left.
    for (const auto& ball : std::vector<engine::Handle<Chess>>(awaitDestroyDic)) ReturnBall(ball.Get());
    chessDic.Clear();
    awaitDestroyDic.clear();
    ReturnBall(flying_.Get());  // a shot in flight would land on the next level's board
    flying_ = {};
    ReturnBall(curBall.Get());
    ReturnBall(nextBall.Get());
    curBall = {};
    nextBall = {};
    keyList_Laser.clear();
    nextShotColor = BallColor::other;
    parkedColor = BallColor::other;
    maxRemoveDelay = 0;
    comboCounted = comboReset = false;
    thisScore = 0;
    comboIndex_ = -1;
    lastTargetKey.clear();
    if (engine::Transform* bg = exchangeBg.Get()) bg->gameObject()->SetActive(false);
    if (UISwitchChild* effect = BallPosEffect.Get()) effect->SetIndex(0);
    GameManager::KillParentTransChildPut(GameSceneRefs::Instance().gameEffectRoot.Get());
}

engine::Vec3 BoardManager::RestingMeshesPos() const {
    return GetMeshesTarget();
}

void BoardManager::StartGame() {
    const GameSceneRefs& refs = GameSceneRefs::Instance();
    meshesBasePos = refs.meshesStartPos;
    // Shifts the resting base by as much as the top border has moved since Awake: a border now 0.5
    // higher raises the base by 0.5.
    meshesBasePos.y += refs.topBorderPos.y - refs.topBorderStartPos.y;
    if (GameManager* manager = GameManager::Instance()) manager->SetGameStatus(GameStatus::start);
    ResetGame();
    if (engine::SpriteRenderer* spin = exchangePic.Get()) {
        spin->transform()->SetLocalEulerAngles({0, 0, 0});
        // FastBeyond360 makes this a full turn, although 360 degrees is the same orientation as 0.
        // The tween's id is the transform that ResetGame passes to Tweens::Kill, so it must start
        // after the reset.
        engine::TweenFx::DOLocalRotate(spin->transform(), {0, 0, 360}, 2.5f,
                                       engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(engine::kInfiniteLoops)
            .SetId(transform());
    }
    if (engine::Transform* meshes = Meshes.Get()) {
        engine::Vec3 p = meshes->Position();
        p.y = kMeshesStartY;
        meshes->SetPosition(p);
    }
    // Comes after Meshes is lowered, because balls are placed at the nodes' current positions, and
    // before CheckMeshesMove, which needs the new balls on the board.
    createBall();
    // The board rises into place; the first end of turn supplies the first ball.
    CheckMeshesMove();
}

}  // namespace zeph
