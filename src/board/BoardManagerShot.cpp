// BoardManager's turn: the shot, its landing and what it sets off (decided by ShotBoard on a plain copy
// of the board and played here on the balls), the falls, the scroll, the end of the turn, the supply
// and exchange of the launcher balls, the aim's target and preview, and the props.

#include "board/BoardManager.h"

#include "QelUI/UISwitchChild.h"
#include "QelUtils/MyRandom.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "QelUtils/pools/EasyPoolMgr.h"
#include "audio_fx/AudioManager.h"
#include "board/Chess.h"
#include "board/GameContext.h"
#include "board/GameData.h"
#include "board/GameFlowControl.h"
#include "board/GameManager.h"
#include "board/GameSceneRefs.h"
#include "board/GameServices.h"
#include "board/LevelScreenStandIn.h"
#include "board/PhysicsBallRays.h"
#include "board/UIlevel.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "i18n/I18N.h"

#include <algorithm>
#include <cmath>

namespace zeph {

// The level counters as the shot rules see them.
class GameDataPlay final : public ShotPlay {
  public:
    // Each call asks GameContext for the current GameData, so the object keeps no state of its own
    // and one shared instance can serve every pass over the rules.
    [[nodiscard]] int BallScore() const override { return GameContext::GameData().ballScore(); }
    void AddBallScoreCount() override { GameContext::GameData().AddBallScoreCount(); }
    void CleanBallScoreCount() override { GameContext::GameData().CleanBallScoreCount(); }
    void ScoreDirty(bool fallball, int scoreNum) override {
        GameContext::GameData().ScoreDirty(fallball, scoreNum);
    }
};

// Plays on the balls what the rules decide, as they decide it.
class BoardShotPlayer final : public ShotListener {
  public:
    // The board creates this player for itself in SyncModel and keeps it in player_, so the
    // reference is to the player's own owner.
    explicit BoardShotPlayer(BoardManager& board) : board_(board) {}

    // The ball is pushed out and then returns to its node's origin. A larger h starts later, goes
    // out faster and returns more slowly: h = 1 waits 0.025 s, goes out in 0.15 s and back in 0.15
    // s, while h = 2 gives 0.05, 0.075 and 0.3 s. h must be at least 1, since it divides the
    // outward time.
    void OnJiggle(BallId id, engine::Vec3 offset, int h) override {
        Chess* ball = Ball(id);
        engine::Transform* node = ball ? ball->nodeTrans.Get() : nullptr;
        if (!node) return;
        const float steps = static_cast<float>(h);
        engine::Sequence::Create()
            .Append(engine::TweenFx::DOLocalMove(node, offset, 0.15f / steps)
                        .SetEase(engine::Ease::InQuad)
                        .SetDelay(steps * 0.025f))
            .Append(
                engine::TweenFx::DOLocalMove(node, {0, 0, 0}, 0.15f * steps).SetEase(engine::Ease::InQuad))
            .SetId(ball->transform());
    }
    void OnColliderOff(BallId id) override {
        if (Chess* ball = Ball(id))
            if (engine::CircleCollider2D* c = ball->Circle2D.Get()) c->SetEnabled(false);
    }
    void OnScheduleRemoval(BallId id, RemovalStep step, float delay) override {
        if (Chess* ball = Ball(id)) ball->ScheduleRemoval(static_cast<int>(step), delay);
    }
    void OnFlashDebris(BallId id) override {
        if (Chess* ball = Ball(id)) ball->ShowDebris();
    }
    void OnRemoveOther(BallId id) override {
        if (Chess* ball = Ball(id)) ball->RemoveOtherBall();
    }
    void OnFall(BallId id, bool push, engine::Vec3 centre) override {
        if (Chess* ball = Ball(id)) ball->FallBall(centre, push);
    }
    // The colour that is left is read from the plain ball, so the rules must have changed its kind
    // before they report the loss; removed is only the colour that went. ApplyModel does not copy
    // kinds back, so a colour change reaches the real ball only through callbacks like this one.
    void OnDoubleLost(BallId id, BallColor removed) override {
        if (Chess* ball = Ball(id)) {
            ball->color(board_.model_.Ball(id).kind);
            ball->ShowDoubleLost(removed);
        }
    }
    void OnCloudOff(BallId id, bool animate) override {
        if (Chess* ball = Ball(id)) ball->RemoveCloud(animate);
    }
    // The cloud goes without animation because the paint effect takes its place. A ball painted as
    // a red packet also needs its flag set here, since ApplyModel copies neither the colour nor
    // the flag.
    void OnPainted(BallId id, BallColor kind) override {
        if (Chess* ball = Ball(id)) {
            ball->RemoveCloud(false);
            ball->ShowColouringEffect();
            ball->color(kind);
            if (kind == BallColor::redPacket) ball->isRedPacket(true);
        }
    }
    void OnIceChanged(BallId id, BallColor kind) override {
        if (Chess* ball = Ball(id)) {
            ball->iceColor = kind;
            ball->ChangeIceBallColor();
        }
    }
    void OnArrowsTurned(BallId id, int index) override {
        if (Chess* ball = Ball(id)) ball->TurnArrow(index);
    }
    // The slot is emptied before the ball goes back to its pool. From then on ApplyModel skips the
    // id, and a BallLeftPlay for the same ball finds no id and changes nothing.
    void OnDiscard(BallId id) override {
        if (Chess* ball = Ball(id)) {
            board_.modelBalls_[static_cast<std::size_t>(id)] = nullptr;
            ball->ResetTweenAndIncokeAndPutPool();
        }
    }
    // The cell's key is appended only when there is a cell; kNoCell logs the text alone.
    void OnLog(const char* text, CellIndex cell) override {
        engine::log::Info("{}{}", text, cell == kNoCell ? std::string() : BoardGrid::Key(cell));
    }

  private:
    // Gives null for a negative or unknown id, for a discarded ball, and for every id once
    // ApplyModel has emptied the table. Each callback above checks for that null, so an event for
    // a ball that has gone is simply dropped.
    Chess* Ball(BallId id) const {
        return id >= 0 && static_cast<std::size_t>(id) < board_.modelBalls_.size()
                   ? board_.modelBalls_[static_cast<std::size_t>(id)]
                   : nullptr;
    }
    BoardManager& board_;
};

namespace {

GameDataPlay& Play() {
    static GameDataPlay play;
    return play;
}
PhysicsBallRays& Rays() {
    static PhysicsBallRays rays;
    return rays;
}
void SetStatus(GameStatus status) {
    if (GameManager* m = GameManager::Instance()) m->SetGameStatus(status);
}
void Sound(std::string_view clip, float volume = 1.0f) {
    GameContext::Audio().Play(clip, volume);
}
// Without a launcher node the position is the origin, so callers always get a usable vector.
engine::Vec3 LauncherPos(const engine::Handle<engine::Transform>& launcher) {
    return launcher ? launcher.Get()->Position() : engine::Vec3{};
}
void Collider(Chess* ball, bool on) {
    if (engine::CircleCollider2D* c = ball ? ball->Circle2D.Get() : nullptr) c->SetEnabled(on);
}
void Effect(const engine::Handle<UISwitchChild>& effect, int index) {
    if (UISwitchChild* e = effect.Get()) e->SetIndex(index);
}

}  // namespace

// ResetBallPos starts both methods through Invoke with these names as strings, so a rename has to
// be made in both places.
void BoardManager::RegisterMethods(engine::MethodTable<BoardManager>& t) {
    t.Add("ShowBallThisScore", &BoardManager::ShowBallThisScore);
    t.Add("CheckFallBallInChessDic", &BoardManager::CheckFallBallInChessDic);
}

// ---- the plain board ----------------------------------------------------------------------------------

ShotBoard& BoardManager::SyncModel(Chess* extra) {
    // Rebuilds the plain board from the balls and opens a pass over the rules. Ids are handed out
    // anew each time and hold only until ApplyModel, which must follow every call: it writes the
    // results back and clears resolving_. Passes must not nest, because a second call would wipe
    // the model the first is still working on.
    if (!player_) player_ = std::make_unique<BoardShotPlayer>(*this);
    model_.Clear();
    model_.SetListener(player_.get());
    model_.SetPlay(&Play());
    model_.SetRays(&Rays());
    modelBalls_.clear();
    model_.startPos = StartCorner();
    model_.viewTopY = GameSceneRefs::Instance().viewTopPos.y;
    model_.launcherPos = LauncherPos(paokouPos);
    model_.nextShotColor = nextShotColor;
    model_.parkedColor = parkedColor;
    // Keys that do not parse as a cell are left out, so the rules see only real cells.
    model_.keyListLaser.Clear();
    for (const std::string& key : keyList_Laser)
        if (const auto cell = BoardGrid::Parse(key)) model_.keyListLaser.Add(*cell);
    // Makes a plain twin of a ball and files the real one under the twin's id, which is how events
    // and ApplyModel find their way back. Fields missing from this list are unknown to the rules.
    auto add = [&](Chess* ball) -> BallId {
        const BallId id = model_.NewBall(ball->color());
        BallState& b = model_.Ball(id);
        b.doubleColor1 = ball->doubleColor_1;
        b.doubleColor2 = ball->doubleColor_2;
        b.doubleRemoveColor = ball->doubleRemoveColor;
        b.almightyColor = ball->almightyColor;
        b.colourfulColor = ball->colourfulColor;
        b.iceColor = ball->iceColor;
        b.figureBallNum = ball->figureBallNum;
        b.arrowsDirIndex = ball->arrowsDirIndex;
        b.arrowsArmed = ball->arrowsArmed;
        b.removeScore = ball->removeScore;
        b.cloud = ball->IsCloud();
        b.redPacket = ball->isRedPacket();
        b.status = ball->Status;
        b.removeAwaitTime = ball->RemoveAwaitTime();
        b.removedByMatch = ball->removedByMatch;
        b.fallFromRemove = ball->fallFromRemove;
        b.cell = ball->cell;
        // The table grows to fit the id, and slots passed over on the way stay null, which all its
        // readers allow for.
        if (modelBalls_.size() <= static_cast<std::size_t>(id))
            modelBalls_.resize(static_cast<std::size_t>(id) + 1);
        modelBalls_[static_cast<std::size_t>(id)] = ball;
        return id;
    };
    chessDic.ForEach([&](CellIndex cell, const engine::Handle<Chess>& handle) {
        if (Chess* ball = handle.Get()) {
            // The status is taken before Place and written again after it, so the twin keeps the
            // status of the real ball whatever placing it does to that field.
            const ChessStatus status = ball->Status;
            const BallId id = add(ball);
            model_.Place(cell, id);
            model_.Ball(id).status = status;
        }
    });
    // Balls already waiting to be destroyed hold no cell, but they join the pass so that their
    // state and their place in the waiting list survive the rebuild in ApplyModel.
    for (const auto& handle : awaitDestroyDic)
        if (Chess* ball = handle.Get()) model_.AddChessToAwaitDestroyDic(add(ball));
    // The launcher balls get ids but no cell. A ball in flight comes in as extra instead:
    // DoShotAni has emptied curBall by then, so the ball is not added twice.
    if (Chess* c = curBall.Get()) add(c);
    if (Chess* n = nextBall.Get()) add(n);
    if (extra) add(extra);
    // From here until ApplyModel, BallLeftPlay works on the model rather than on the real waiting
    // list, which is about to be rebuilt.
    resolving_ = true;
    return model_;
}

// A linear search that works only during a pass. The ball must not be null, because emptied slots
// hold null as well and the first of them would match.
BallId BoardManager::IdOf(const Chess* ball) const {
    for (std::size_t i = 0; i < modelBalls_.size(); ++i)
        if (modelBalls_[i] == ball) return static_cast<BallId>(i);
    return kNoBall;
}

// Gives a snapshot on which rules can be tried. The pass is closed at once, with nothing changed
// by the rules, and the copy is cut off from listener, counters and rays, so that working on it
// neither moves real balls nor adds to the score.
ShotBoard BoardManager::ModelCopy() {
    ShotBoard copy = SyncModel();
    ApplyModel();
    copy.SetListener(nullptr);
    copy.SetPlay(nullptr);
    copy.SetRays(nullptr);
    return copy;
}

// Closes the pass that SyncModel opened: ball state, the cell map, the waiting list and the turn's
// totals come back from the model. Colours, clouds and red packet flags are not copied, since the
// listener has already played those changes on the balls.
void BoardManager::ApplyModel() {
    resolving_ = false;
    for (std::size_t i = 0; i < modelBalls_.size(); ++i) {
        Chess* ball = modelBalls_[i];
        const auto id = static_cast<BallId>(i);
        // Skips balls that were discarded or that left play during the pass; their objects may
        // already be back in the pool.
        if (!ball || !model_.Live(id)) continue;
        const BallState& b = model_.Ball(id);
        ball->doubleRemoveColor = b.doubleRemoveColor;
        ball->almightyColor = b.almightyColor;
        ball->colourfulColor = b.colourfulColor;
        ball->iceColor = b.iceColor;
        ball->arrowsArmed = b.arrowsArmed;
        ball->arrowsDirIndex = b.arrowsDirIndex;
        ball->Status = b.status;
        ball->RemoveAwaitTime(b.removeAwaitTime);
        ball->removedByMatch = b.removedByMatch;
        ball->fallFromRemove = b.fallFromRemove;
        // Only a real, changed cell is written, along with the key, row and column that mirror it.
        // A ball that has lost its cell keeps its last one, and the key string is not rebuilt for
        // balls that stayed put.
        if (b.cell != kNoCell && b.cell != ball->cell) {
            ball->cell = b.cell;
            ball->DicKey = BoardGrid::Key(b.cell);
            ball->DicKey_hang = BoardGrid::Row(b.cell);
            ball->DicKey_lie = BoardGrid::Col(b.cell);
        }
    }
    // The map is rebuilt whole rather than patched, so cells the rules have emptied drop out
    // without being tracked one by one.
    chessDic.Clear();
    model_.ChessDic().ForEach([&](CellIndex cell, BallId id) {
        if (Chess* ball = modelBalls_[static_cast<std::size_t>(id)]) chessDic.Set(cell, ball);
    });
    awaitDestroyDic.clear();
    for (BallId id : model_.AwaitBalls())
        if (Chess* ball = modelBalls_[static_cast<std::size_t>(id)]) awaitDestroyDic.emplace_back(ball);
    // These totals are what the delayed steps read later, when the model may have been rebuilt for
    // another question: ShowBallThisScore uses thisScore, scoreTipPos and shotColor.
    comboCounted = model_.comboCounted;
    comboReset = model_.comboReset;
    thisScore = model_.thisScore;
    maxRemoveDelay = model_.maxRemoveDelay;
    scoreTipPos = model_.scoreTipPos;
    shotColor = model_.shotColor;
    nextShotColor = model_.nextShotColor;
    // The ids end here. An event that arrives between passes finds an empty table and does
    // nothing.
    modelBalls_.clear();
}

// A ball can go in the middle of a pass or between passes. In a pass its twin is freed and its
// slot emptied, and ApplyModel then builds the lists without it; otherwise it is taken straight
// out of the waiting list, together with any handles that have gone dead.
void BoardManager::BallLeftPlay(Chess* ball) {
    if (resolving_) {
        // Gone while the rules still run: the plain board forgets it too.
        const BallId id = IdOf(ball);
        if (id != kNoBall) {
            model_.FreeBall(id);
            modelBalls_[static_cast<std::size_t>(id)] = nullptr;
        }
        return;
    }
    std::erase_if(awaitDestroyDic, [ball](const engine::Handle<Chess>& h) { return h.Get() == ball || !h; });
}

// ---- the shot -----------------------------------------------------------------------------------------

void BoardManager::ResetAllBallStorageColor() {
    chessDic.ForEach([](CellIndex, const engine::Handle<Chess>& ball) {
        if (Chess* b = ball.Get()) b->ResetBallStorageColor();
    });
}

// Sends off the launcher ball. curBall is emptied at the start, so the ball now belongs to the
// flight or the landing, and ContinueGame will accept a new supply afterwards.
void BoardManager::DoShotAni(engine::Vec3, const std::vector<engine::Vec3>& path) {
    ResetAllBallStorageColor();
    SetStatus(GameStatus::ballmove);
    Chess* ball = curBall.Get();
    curBall = {};
    Effect(BallPosEffect, 0);
    if (!ball) return;
    GameData& data = GameContext::GameData();
    // Read up front, because the laser branch runs the whole landing before the ball count below,
    // and by then the ball may have changed or gone back to the pool.
    const bool redPacket = ball->isRedPacket();
    // The laser has no flight: its effect plays at the launcher while the landing is worked out at
    // once from where the ball stands. This must come before usePropType is reset at the end.
    if (data.usePropType == PropType::Laser) {
        if (EasyPoolMgr* pools = EasyPoolMgr::I())
            if (engine::GameObject* effect = pools->GetTarget("EffectLaser")) {
                effect->SetName("EffectLaser");
                effect->transform()->SetParent(paokouPos.Get(), false);
                effect->transform()->SetLocalPosition({0, 0, 0});
                effect->transform()->SetLocalEulerAngles({0, 0, 0});
                float wait = 0.0f;
                engine::Handle<engine::Animator> anim(effect->GetComponent<engine::Animator>());
                if (engine::Animator* a = anim.Get()) {
                    a->SetEnabled(true);
                    const engine::AnimatorStateInfo state = a->GetCurrentState();
                    // The effect stays for one run of its state at its true speed: a length of 1.2
                    // s with animator speed 1.5 and state speed 2 gives 1.2 / 3 = 0.4 s. A
                    // negative animator speed counts as 0, and a speed of 0 leaves the wait at 0
                    // instead of dividing by it.
                    const float speed = std::max(0.0f, a->speed) * state.speed;
                    if (state.name.empty() || speed <= 0.0f)
                        engine::log::Warn(
                            "BoardManager: EffectLaser has no playing state; it goes back at once");
                    else
                        wait = state.length / speed;
                }
                // The return to the pool happens later, when the effect, its animator or the pools
                // may be gone, so the callback holds handles and asks for the pools again.
                engine::Handle<engine::GameObject> handle(effect);
                engine::Sequence::Create()
                    .AppendInterval(wait)
                    .AppendCallback([anim, handle] {
                        if (engine::Animator* a = anim.Get()) a->SetEnabled(false);
                        if (EasyPoolMgr* p = EasyPoolMgr::I(); p && handle)
                            p->PutTarget("EffectLaser", handle.Get());
                    })
                    .SetId(effect);
            }
        ResetBallPos(ball, "laserprop");
    } else {
        Sound("shootball", 0.7f);
        std::vector<engine::Vec3> flight;
        flight.reserve(path.size() + 1);
        // The flight starts from where the ball is now; the aimed points follow it.
        flight.push_back(ball->transform()->Position());
        flight.insert(flight.end(), path.begin(), path.end());
        flying_ = ball;
        ball->MoveBall(std::move(flight));
    }
    // A red packet is a free shot and takes nothing from the ball count.
    if (!redPacket) data.UseBall();
    GlobalEvent::Dispatcher(GameEvents::Refresh_BallNum);
    // The prop is paid for only here, once it has been fired. That is why CancelUseProp can drop a
    // chosen prop without giving anything back.
    if (data.IsUseProp()) {
        GameServices::DataSave().AddProp(data.usePropType, -1, true);
        data.usePropType = PropType::Other;
        GlobalEvent::Dispatcher(GameEvents::Use_PropEnd_Evt);
    }
}

// Lands a ball: the rules choose its cell and what it sets off, the listener plays that on the
// balls, and the score text and the fall check are put on timers. It is also the laser's entry,
// with the tag "laserprop" and no flight before it.
void BoardManager::ResetBallPos(Chess* ball, std::string_view tag) {
    if (!ball) return;
    if (flying_.Get() == ball) flying_ = {};
    const bool laserProp = tag == "laserprop";
    // The collider has been off since CreateSetOutBall. It has to go on before the rules run,
    // because they may switch it off again through OnColliderOff and a later call would undo that.
    Collider(ball, true);
    if (laserProp) Sound("laser");
    ShotBoard& m = SyncModel(ball);
    const BallId id = IdOf(ball);
    const ShotBoard::Landing landing = m.ResetBallPos(id, ball->transform()->Position(), laserProp);
    if (landing.cell != kNoCell) {
        const int row = BoardGrid::Row(landing.cell);
        const int col = BoardGrid::Col(landing.cell);
        ball->gameObject()->SetName("item" + std::to_string(row) + "," + std::to_string(col));
        // The world position is kept on the change of parent, so the ball does not jump. It is set
        // onto the cell's node only if the rules report that it moved.
        ball->transform()->SetParent(chessGrid.Get(), true);
        if (landing.moved)
            if (const engine::Transform* node = ballPosDic[static_cast<std::size_t>(landing.cell)].Get())
                ball->transform()->SetPosition(node->Position());
        ball->cell = landing.cell;
        ball->DicKey = BoardGrid::Key(landing.cell);
        ball->DicKey_hang = row;
        ball->DicKey_lie = col;
    }
    // Has to come before the lines below, which read thisScore and maxRemoveDelay from the board
    // and would otherwise see the values of an earlier pass.
    ApplyModel();
    if (landing.redPacket) GameFlowControl::Instance().OpenPopBoxAd();
    if (!laserProp && !landing.redPacket && thisScore > 0) Invoke("ShowBallThisScore", 0.1f);
    // The fall check waits for the longest removal delay of this landing, so the scheduled
    // removals get their time first. It is started on every landing, even one that removed
    // nothing, because it is what leads on to the end of the turn.
    Invoke("CheckFallBallInChessDic", maxRemoveDelay);
}

void BoardManager::ShowBallThisScore() {
    if (!ball_kind::IsColor(shotColor)) return;
    scoreTipPos.x = FallMaxX(FallMinX(scoreTipPos.x));
    const int perBall = GameContext::GameData().ballScore();
    // Turns the score back into a number of balls: with 10 a ball, 50 gives 5 and draws one of the
    // three ordinary praises, while 120 gives 12 and gets balltip_4. A ball score of 0 counts as
    // no balls rather than dividing by zero.
    const int n = perBall == 0 ? 0 : thisScore / perBall;
    static constexpr const char* kPraise[] = {"balltip_1", "balltip_2", "balltip_3"};
    const char* key = n < 10 ? kPraise[MyRandom::Range(0, 3)] : "balltip_4";
    IGameTips& tips = GameContext::Tips();
    tips.ShowBallScore(std::to_string(thisScore), scoreTipPos);
    tips.ShowBallScore(I18N::Instance().GetValue(key), scoreTipPos - engine::Vec3(0, 1, 0));
}

// The jiggle itself is played by OnJiggle while the rules walk the neighbours; the board only
// opens and closes the pass.
void BoardManager::CheckHitJoggleBallInChessDic(CellIndex cell, bool small) {
    SyncModel().CheckHitJoggleBallInChessDic(cell, small);
    ApplyModel();
}

// ---- falls, scroll and the end of the turn ------------------------------------------------------------

void BoardManager::CheckFallBallInChessDic() {
    ShotBoard& m = SyncModel();
    // SyncModel does not load this flag, so it is handed over here for the fall rules to see.
    // ApplyModel brings it back.
    m.comboCounted = comboCounted;
    m.CheckFallBallInChessDic();
    // ApplyModel does not copy the combo index, so it is taken separately. A negative index means
    // there is no combo to show.
    comboIndex_ = m.comboIndex;
    ApplyModel();
    if (comboIndex_ >= 0) GlobalEvent::Dispatcher(GameEvents::UIComboTip);
    // Called whether or not anything fell, since the turn has to go on in both cases.
    CheckRemoveEnd();
}

void BoardManager::CheckRemoveEnd() {
    flying_ = {};
    GameContext::GameData().StarProgressDirty(RemanentBallNum());
    CheckMeshesMove();
}

// Worked out from the base height and the lowest row, not from the present height, so repeated
// calls give the same target and scrolls do not add up to a drift.
engine::Vec3 BoardManager::GetMeshesTarget() const {
    engine::Vec3 p = meshesBasePos;
    p.y = ShotBoard::MeshesTargetY(meshesBasePos.y, GetLowestRow());
    return p;
}

// False without a Meshes node, which is also what lets CheckMeshesMove use that node unchecked
// after this test.
bool BoardManager::NeedMeshesMove() const {
    const engine::Transform* meshes = Meshes.Get();
    return meshes && meshes->Position().y != GetMeshesTarget().y;
}

// The turn ends at once if the grid is already in place, otherwise only when the scroll has
// finished. Its time grows with the rows to cover, up to the cap in MoveMeshes.
void BoardManager::CheckMeshesMove() {
    if (!NeedMeshesMove()) {
        EndTurn();
        return;
    }
    const int rows = ShotBoard::ScrollRows(Meshes.Get()->Position().y, GetMeshesTarget().y);
    MoveMeshes(static_cast<float>(rows) * ShotBoard::kRowScrollTime);
}

void BoardManager::MoveMeshes(float time) {
    // The board may be gone before the tween ends, so the callback goes through a handle. After a
    // scroll, EndTurn is reached from this completion.
    engine::Handle<BoardManager> self(this);
    engine::TweenFx::DOMove(Meshes.Get(), GetMeshesTarget(), std::min(time, ShotBoard::kMaxScrollTime))
        .SetEase(engine::Ease::InOutExpo)
        .SetId(transform())
        .OnComplete([self] {
            if (BoardManager* b = self.Get()) b->OnMeshesMoved();
        });
}

void BoardManager::OnMeshesMoved() {
    EndTurn();
}

void BoardManager::RefreshNextArrowsBllDir() {
    chessDic.ForEach([](CellIndex, const engine::Handle<Chess>& ball) {
        if (Chess* b = ball.Get(); b && b->color() == BallColor::arrows) b->NextArrowsDir();
    });
}

// Decides how play goes on once the grid is at rest. The order matters: try play continues
// whatever the board looks like, and a win is tested before a loss, so clearing the board with the
// last ball still wins.
void BoardManager::EndTurn() {
    if (engine::Transform* border = PropTopBorder.Get()) {
        engine::Vec3 p = border->Position();
        p.y = GetViewTopChsessPosY() + 0.7333333f;
        border->SetPosition(p);
    }
    GameData& data = GameContext::GameData();
    // The static flag lets the guide show once, on the first turn end in levels 0 to 2.
    if (!LevelScreenStandIn::FirstShowGuide && data.mLv >= 0 && data.mLv <= 2) {
        LevelScreenStandIn::FirstShowGuide = true;
        GlobalEvent::Dispatcher(GameEvents::ShowGuidePanel, true);
    }
    RefreshNextArrowsBllDir();
    if (UIlevel::TryPlayFlag) {
        ContinueGame();
        return;
    }
    if (GameWin()) {
        SetStatus(GameStatus::win);
        return;
    }
    // The level is lost when the balls reach row kRows, or when both counters are used up. With
    // mBallNum at 0 and mBadv_addball_num at 1 it is not lost yet, and the flow falls through to
    // the window that offers more balls.
    if (GetLowestRow() >= BoardGrid::kRows || (data.mBallNum <= 0 && data.mBadv_addball_num <= 0)) {
        SetStatus(GameStatus::gameover);
        return;
    }
    if (data.mBallNum > 0) {
        ContinueGame();
        return;
    }
    if (GameManager::InGameUI()) GameServices::Windows().OpenAddBall();
}

// A plain search for the closest pot, where -1 stands for none found yet. Of two equally close
// pots the first is kept, and with no live pot the result is (0, 0).
engine::Vec2 BoardManager::GetNearbyPots(float x, float y) const {
    engine::Vec2 best{};
    float bestDistance = -1.0f;
    for (const auto& pot : Pots) {
        const engine::Transform* t = pot.Get();
        if (!t) continue;
        const engine::Vec2 p = t->Position().XY();
        const float d = (p - engine::Vec2(x, y)).Magnitude();
        if (bestDistance < 0.0f || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

// ---- the launcher -------------------------------------------------------------------------------------

void BoardManager::ContinueGame() {
    // A second grant of balls while a ball waits, or one after leaving the level, deals nothing.
    if (curBall || !GameManager::InGameUI()) {
        engine::log::Warn("BoardManager: ContinueGame with {}; nothing to supply",
                          curBall ? "a ball in the launcher" : "no level in play");
        return;
    }
    if (engine::Transform* bg = exchangeBg.Get()) bg->gameObject()->SetActive(true);
    GlobalEvent::Dispatcher(GameEvents::ShowPropRootMoveTween);
    SupplementBall();
}

// Even a question about colours is a full pass, because the rules answer from the plain board. It
// must therefore not be asked while another pass is open.
BallColor BoardManager::RandomViewBall(bool withDouble) {
    const BallColor c = SyncModel().RandomViewBall(withDouble);
    ApplyModel();
    return c;
}

bool BoardManager::BallColorInViewBall(BallColor kind, bool withDouble) {
    const bool present = SyncModel().BallColorInViewBall(kind, withDouble);
    ApplyModel();
    return present;
}

Chess* BoardManager::CreateSetOutBall() {
    GameManager* manager = GameManager::Instance();
    BhvEasyPool* pool = manager ? manager->chessPool.Get() : nullptr;
    engine::GameObject* object = pool ? pool->Get() : nullptr;
    Chess* ball = object ? object->GetComponent<Chess>() : nullptr;
    if (!ball) {
        engine::log::Error("BoardManager: the ball pool gave no ball");
        return nullptr;
    }
    object->SetActive(true);
    object->transform()->SetPosition(GameSceneRefs::Instance().nextBallPos);
    ball->InitBall();
    ball->color(RandomViewBall(true));
    // The waiting ball stays out of the physics until ResetBallPos switches its collider on. Its
    // node starts at scale 0 so that the tween in SupplementBall can grow it into view.
    Collider(ball, false);
    if (engine::Transform* node = ball->nodeTrans.Get()) node->SetLocalScale({0, 0, 0});
    ball->Status = ChessStatus::idle;
    const GameData& data = GameContext::GameData();
    // A red packet replaces the drawn colour only with at least 6 balls left; at 5 or fewer
    // CheckRedPacketBall is not even called.
    if (data.mBallNum > 5 && data.CheckRedPacketBall()) ball->color(BallColor::redPacket);
    return ball;
}

// Moves the queued ball into the launcher and queues a new one. The first supply of a level finds
// no queued ball and makes both.
void BoardManager::SupplementBall() {
    SetStatus(GameStatus::ballsupplement);
    if (!nextBall) nextBall = CreateSetOutBall();
    Chess* next = nextBall.Get();
    if (!next) return;
    // A prop took the place of a coloured ball, whose colour UseProp parked. Once the prop has
    // been fired, the ball moving up takes that colour, so the player does not lose it.
    if (parkedColor != BallColor::other) {
        next->color(parkedColor);
        parkedColor = BallColor::other;
    }
    curBall = next;
    // The colour was chosen at least a shot ago and may have left the view since. Such a ball
    // could match nothing, so it is drawn again; a red packet is exempt because it is not a board
    // colour.
    if (!BallColorInViewBall(next->color(), true) && !next->isRedPacket()) next->color(RandomViewBall(true));
    nextBall = CreateSetOutBall();
    const GameSceneRefs& refs = GameSceneRefs::Instance();
    if (Chess* queued = nextBall.Get())
        if (engine::Transform* node = queued->nodeTrans.Get())
            engine::TweenFx::DOScale(node, nextBallScale, 0.2f).SetId(queued->transform());
    if (engine::Transform* node = next->nodeTrans.Get())
        engine::TweenFx::DOScale(node, curBallScale, 0.2f).SetEase(engine::Ease::Linear);
    engine::Handle<BoardManager> self(this);
    engine::TweenFx::DOPath(next->transform(), {refs.exchangePos1, LauncherPos(paokouPos)}, 0.2f,
                            engine::PathType::CatmullRom, 10)
        .SetEase(engine::Ease::Linear)
        .SetId(next->transform())
        .OnComplete([self] {
            if (BoardManager* b = self.Get()) b->OnSupplementDone();
        });
    // Kept for the rules, which get the next colour through SyncModel.
    if (Chess* queued = nextBall.Get()) nextShotColor = queued->color();
}

// The status returns to idle only when the ball has reached the launcher, not when its move
// begins.
void BoardManager::OnSupplementDone() {
    if (Chess* ball = curBall.Get()) Effect(BallPosEffect, BallPosEffectIndex(ball->color()));
    SetStatus(GameStatus::idle);
}

// Only starts the two moves. The handles are swapped in OnExchangeDone, so until then curBall is
// still the ball on its way out of the launcher, and the button stays hidden for that time.
void BoardManager::ClickExchangeBtn() {
    if (GameContext::GameData().IsUseProp() || !GameManager::CanOperate()) return;
    Chess* cur = curBall.Get();
    Chess* next = nextBall.Get();
    if (!cur || !next) return;
    Effect(BallPosEffect, 0);
    SetStatus(GameStatus::ballexchangepos);
    const GameSceneRefs& refs = GameSceneRefs::Instance();
    if (engine::Transform* button = refs.exchangeBtnTrans.Get()) button->gameObject()->SetActive(false);
    if (engine::Transform* node = next->nodeTrans.Get())
        engine::TweenFx::DOScale(node, curBallScale, 0.2f).SetEase(engine::Ease::Linear);
    engine::TweenFx::DOPath(next->transform(), {refs.exchangePos1, LauncherPos(paokouPos)}, 0.2f,
                            engine::PathType::CatmullRom, 10)
        .SetEase(engine::Ease::Linear)
        .SetId(next->transform());
    if (engine::Transform* node = cur->nodeTrans.Get())
        engine::TweenFx::DOScale(node, nextBallScale, 0.2f).SetEase(engine::Ease::Linear);
    engine::Handle<BoardManager> self(this);
    engine::TweenFx::DOPath(cur->transform(), {refs.exchangePos2, refs.nextBallPos}, 0.2f,
                            engine::PathType::CatmullRom, 10)
        .SetEase(engine::Ease::Linear)
        .SetId(cur->transform())
        .OnComplete([self] {
            if (BoardManager* b = self.Get()) b->OnExchangeDone();
        });
}

void BoardManager::OnExchangeDone() {
    if (engine::Transform* button = GameSceneRefs::Instance().exchangeBtnTrans.Get())
        button->gameObject()->SetActive(true);
    std::swap(curBall, nextBall);
    if (Chess* queued = nextBall.Get()) {
        nextShotColor = queued->color();
        Effect(BallPosEffect, BallPosEffectIndex(queued->color()));
    }
    SetStatus(GameStatus::idle);
}

// Draws a new colour for the launcher ball; the ball count and the queued ball are left alone.
void BoardManager::ClickRandomBtn() {
    if (GameContext::GameData().IsUseProp() || !GameManager::CanOperate()) return;
    if (Chess* ball = curBall.Get()) ball->color(RandomViewBall(true));
}

// ---- aim and props ------------------------------------------------------------------------------------

engine::Vec3 BoardManager::BallPosFromLineEnd(engine::Vec3 point) {
    // Finds the cell a shot at this point would take and returns its centre, or the zero vector if
    // there is none. The pass opened here has to be closed on each way out, hence the three
    // ApplyModel calls.
    ShotBoard& m = SyncModel();
    const CellIndex target = m.TargetCell(point, GameContext::GameData().usePropType);
    if (target == kNoCell) {
        ApplyModel();
        return {};
    }
    const engine::Transform* node = ballPosDic[static_cast<std::size_t>(target)].Get();
    if (!node) engine::log::Info("没找到{}", BoardGrid::Key(target));
    const engine::Vec3 centre = node ? node->Position() : m.Centre(target);
    // Working out which balls a prop would hit is done only when the target moves to another cell,
    // not on each call while the aim stays on one.
    if (BoardGrid::Key(target) != lastTargetKey) {
        lastTargetKey = BoardGrid::Key(target);
        CellList lit;
        // Must be looked up before ApplyModel, which empties the table that IdOf searches.
        const BallId launcher = curBall ? IdOf(curBall.Get()) : kNoBall;
        const bool changed =
            m.CheckPropResultBall(target, GameContext::GameData().usePropType, launcher, lit);
        ApplyModel();
        if (changed) {
            std::vector<std::string> keys;
            for (CellIndex c : lit) keys.push_back(BoardGrid::Key(c));
            ShowPropResultBallSelectBg(keys);
        }
        return centre;
    }
    ApplyModel();
    return centre;
}

// Switches each ball's mark on or off by whether its key is listed, so old marks need no separate
// clearing and an empty list turns them all off.
void BoardManager::ShowPropResultBallSelectBg(const std::vector<std::string>& keys) {
    chessDic.ForEach([&](CellIndex cell, const engine::Handle<Chess>& ball) {
        Chess* b = ball.Get();
        engine::GameObject* select = b ? b->selectBg.Get() : nullptr;
        if (select)
            select->SetActive(std::find(keys.begin(), keys.end(), BoardGrid::Key(cell)) != keys.end());
    });
}

void BoardManager::CancelPropResultBall() {
    ShowPropResultBallSelectBg({});
}

void BoardManager::ShowLaserPropResultBallSelectBg() {
    // The filtered list is stored back, so the marks shown and the cells SyncModel passes to the
    // rules are the same.
    keyList_Laser = GetViewBallInList(keyList_Laser);
    ShowPropResultBallSelectBg(keyList_Laser);
}

// An empty launcher and a ball without a plain colour, such as a prop, both give sprite 0.
int BoardManager::GetBallPointerSpriteIndex() const {
    const Chess* ball = curBall.Get();
    return ball && ball_kind::IsColor(ball->color()) ? ball_kind::Value(ball->color()) : 0;
}

// Turns the launcher ball into the prop, with no new ball made, and shrinks the queued ball out of
// sight. Nothing is spent yet; that happens in DoShotAni.
void BoardManager::UseProp(PropType prop) {
    Chess* cur = curBall.Get();
    Chess* next = nextBall.Get();
    if (!cur || !next) return;
    Effect(BallPosEffect, 0);
    GameContext::GameData().usePropType = prop;
    SetStatus(GameStatus::ballexchangeprop);
    if (engine::Transform* node = next->nodeTrans.Get())
        engine::TweenFx::DOScale(node, {0, 0, 0}, 0.3f)
            .SetEase(engine::Ease::InOutExpo)
            .SetId(next->transform());
    // The colour is parked only if the ball is not a prop already. Going from a red ball to one
    // prop and then to another keeps red parked, where an unconditional write would store the
    // first prop's kind. It is also the next shot's colour, as the following ball will take it.
    if (!ball_kind::IsProp(cur->color())) nextShotColor = parkedColor = cur->color();
    engine::Transform* node = cur->nodeTrans.Get();
    if (!node) return;
    engine::Handle<Chess> ball(cur);
    engine::Handle<BoardManager> self(this);
    // The ball changes kind at its smallest, after 0.2 s, so the switch is hardly seen, then
    // bounces through 0.9 and 0.7 to its normal scale. The status is idle again after 0.4 s in
    // all.
    engine::Sequence::Create()
        .Append(engine::TweenFx::DOScale(node, {0.2f, 0.2f, 1.0f}, 0.2f))
        .AppendCallback([ball, self, prop] {
            Chess* b = ball.Get();
            BoardManager* board = self.Get();
            if (!b || !board) return;
            b->color(GameManager::PropTypeToBallColor(prop));
            Effect(board->BallPosEffect, BallPosEffectIndex(b->color()));
        })
        .Append(engine::TweenFx::DOScale(node, 0.9f, 0.05f))
        .Append(engine::TweenFx::DOScale(node, 0.7f, 0.05f))
        .Append(engine::TweenFx::DOScale(node, curBallScale, 0.1f))
        .AppendCallback([] { SetStatus(GameStatus::idle); })
        .SetId(cur->transform());
}

void BoardManager::CancelUseProp() {
    Chess* cur = curBall.Get();
    Chess* next = nextBall.Get();
    if (!cur || !next) return;
    Effect(BallPosEffect, 0);
    GameContext::GameData().usePropType = PropType::Other;
    SetStatus(GameStatus::ballexchangeprop);
    // The ball gets its own colour back and the parking place is emptied. If it stayed filled, the
    // next SupplementBall would force the same colour on the queued ball too.
    cur->color(parkedColor);
    parkedColor = BallColor::other;
    const GameSceneRefs& refs = GameSceneRefs::Instance();
    // The restored ball starts at the queue's position at scale 0 and travels to the launcher like
    // a fresh supply, while the queued ball, which UseProp shrank to nothing, grows back.
    cur->transform()->SetPosition(refs.nextBallPos);
    if (engine::Transform* node = cur->nodeTrans.Get()) {
        node->SetLocalScale({0, 0, 0});
        engine::TweenFx::DOScale(node, curBallScale, 0.2f).SetEase(engine::Ease::Linear);
    }
    if (engine::Transform* node = next->nodeTrans.Get())
        engine::TweenFx::DOScale(node, nextBallScale, 0.2f).SetId(next->transform());
    engine::Handle<BoardManager> self(this);
    engine::TweenFx::DOPath(cur->transform(), {refs.exchangePos1, LauncherPos(paokouPos)}, 0.2f,
                            engine::PathType::CatmullRom, 10)
        .SetEase(engine::Ease::Linear)
        .SetId(cur->transform())
        .OnComplete([self] {
            if (BoardManager* b = self.Get()) b->OnCancelPropDone();
        });
}

void BoardManager::OnCancelPropDone() {
    if (Chess* ball = curBall.Get()) Effect(BallPosEffect, BallPosEffectIndex(ball->color()));
    SetStatus(GameStatus::idle);
}

}  // namespace zeph
