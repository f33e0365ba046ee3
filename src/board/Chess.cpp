/*
 * Carries one pooled ball through its life: dressing it for its kind, flying it along a shot path,
 * removing it or letting it fall, and handing it back to the pool. Status records the stage, and
 * Update acts on it for balls that are moving or falling. Removals are queued by ScheduleRemoval,
 * which invokes a DoRemove step by name; that step ends in DestroyBall, either at once or from a
 * tween or effect callback. DestroyBall tells the board first and calls PutPool last. Tweens on
 * the ball's own parts carry the root transform as their id, so a single kill on it stops them
 * together.
 */
#include "board/Chess.h"

#include "QelBehaviour/BhvParticlesCtrl.h"
#include "QelBehaviour/BhvSpriteIndex.h"
#include "QelUI/UISwitchChild.h"
#include "QelUtils/MyRandom.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "QelUtils/pools/EasyPoolMgr.h"
#include "audio_fx/AudioManager.h"
#include "audio_fx/EffectManager.h"
#include "audio_fx/VibrationController.h"
#include "board/BoardManager.h"
#include "board/GameContext.h"
#include "board/GameData.h"
#include "board/GameFlowControl.h"
#include "board/GameManager.h"
#include "board/GameSceneRefs.h"
#include "board/GameWindows.h"
#include "board/ProgressServices.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TrailRenderer.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"

namespace zeph {
namespace {

// Switches the whole game object, not just the renderer, so children go with it: hiding img_qp
// also hides img_rp beneath it. An empty handle is skipped, as in the helpers below.
void Show(const engine::Handle<engine::SpriteRenderer>& r, bool on) {
    if (engine::SpriteRenderer* renderer = r.Get()) renderer->gameObject()->SetActive(on);
}
void SpriteIndex(const engine::Handle<BhvSpriteIndex>& s, int index) {
    if (BhvSpriteIndex* sprites = s.Get()) sprites->index(index);
}
void Layout(const engine::Handle<UISwitchChild>& root, int child) {
    if (UISwitchChild* r = root.Get()) r->SetIndex(child);
}
void Order(const engine::Handle<engine::SpriteRenderer>& r, int order) {
    if (engine::SpriteRenderer* renderer = r.Get()) renderer->sortingOrder = order;
}

}  // namespace

// Looks up the prefab's parts by path from the root. A part that is not found leaves its handle
// empty, which is why later code tests each handle before using it.
void Chess::Awake() {
    engine::Transform* root = transform();
    auto find = [root](const char* path) { return root->Find(path); };
    auto renderer = [&](const char* path) -> engine::SpriteRenderer* {
        engine::Transform* t = find(path);
        return t ? t->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    };
    auto sprites = [&](const char* path) -> BhvSpriteIndex* {
        engine::Transform* t = find(path);
        return t ? t->gameObject()->GetComponent<BhvSpriteIndex>() : nullptr;
    };
    nodeTrans = find("node");
    arrowsTrans = find("node/ballRoot/arrows/arrowsTrans");
    effectTrans = find("node/effectTrans");
    if (engine::Transform* select = find("node/selectBg")) selectBg = select->gameObject();
    icon = renderer("node/icon");
    cloudBg = renderer("node/cloudBg");
    img_qp = renderer("node/img_qp");
    img_rp = renderer("node/img_qp/img_rp");
    doublePic = renderer("node/ballRoot/double/doublePic");
    addballPic = renderer("node/ballRoot/figure/addballPic");
    arrowsPic = renderer("node/ballRoot/arrows/arrowsTrans/arrowsPic");
    Circle2D = gameObject()->GetComponent<engine::CircleCollider2D>();
    IconSpriteIndex = sprites("node/icon");
    if (engine::Transform* layouts = find("node/ballRoot"))
        ballRoot = layouts->gameObject()->GetComponent<UISwitchChild>();
    doubleColor = sprites("node/ballRoot/double/doublePic");
    addBallText = sprites("node/ballRoot/figure/addballPic");
    trailRenderer = gameObject()->GetComponent<engine::TrailRenderer>();
    if (engine::Transform* fall = find("node/FallEffect")) FallEffect = fall->gameObject();
}

// Kinds 1 to 14 map to sprites 0 to 13. A prop kind shares the picture of its plain counterpart,
// 11 below its own value. Other kinds fall back to sprite 0.
int Chess::IconIndexOfKind(BallColor kind) {
    const int v = ball_kind::Value(kind);
    if (v >= 1 && v <= 14) return v - 1;
    if (ball_kind::IsProp(kind)) return v - 11;  // bombprop 16 -> bomb's 5
    return 0;
}

// Dresses the ball for a kind and draws the random parts that kind needs. Setting the kind it
// already has does nothing, so a figure keeps its number and an arrow its direction; InitBall
// resets the kind to other so that a reused ball is dressed afresh.
void Chess::color(BallColor kind) {
    if (kind != ballcolor_) {
        Show(icon, true);
        Show(img_qp, false);
        switch (kind) {
            case BallColor::figure:
                SpriteIndex(IconSpriteIndex, 9);
                Layout(ballRoot, 2);
                figureBallNum = MyRandom::Range(3, 9);
                // The number sprites start at 3, so a figure of 3 shows sprite 0 and one of 7
                // shows sprite 4. DestroyBall later awards this same figureBallNum.
                SpriteIndex(addBallText, figureBallNum - 3);
                break;
            case BallColor::arrows:
                SpriteIndex(IconSpriteIndex, 11);
                arrowsDirIndex = MyRandom::Range(0, 4);
                if (engine::Transform* arrow = arrowsTrans.Get())
                    arrow->SetLocalEulerAngles(
                        {0, 0, arrowsAngles[static_cast<std::size_t>(arrowsDirIndex)]});
                Layout(ballRoot, 3);
                break;
            case BallColor::doubleball: {
                Layout(ballRoot, 1);
                // The first colour of the pair goes to the main icon and the second to the small
                // double picture. Both are kept in fields because the sprites alone do not tell
                // them.
                const auto [first, second] = BoardManager::RandomMapBall();
                doubleColor_1 = first;
                SpriteIndex(IconSpriteIndex, IconIndexOfKind(first));
                doubleColor_2 = second;
                SpriteIndex(doubleColor, second == BallColor::red ? 0 : ball_kind::Value(second) - 1);
                break;
            }
            case BallColor::redPacket:
                // Painted or dealt: the red-packet pictures over the sprites and layout it had.
                ballcolor_ = kind;
                // Has to follow the Show calls above, which turn the icon on and the packet
                // picture off; isRedPacket reverses both.
                isRedPacket(true);
                break;
            default:
                SpriteIndex(IconSpriteIndex, IconIndexOfKind(kind));
                Layout(ballRoot, 0);
                break;
        }
    }
    ballcolor_ = kind;
}

// Setting false clears the flag only; the cloud picture is hidden by RemoveCloud or InitBall.
// Setting true restores full alpha first, because an animated RemoveCloud leaves the sprite faded
// to 0.
void Chess::IsCloud(bool value) {
    cloud_ = value;
    if (!value) return;
    if (engine::SpriteRenderer* cloud = cloudBg.Get()) {
        cloud->colour.a = 1.0f;
        cloud->gameObject()->SetActive(true);
    }
}

// Returns a reused ball to a neutral state, undoing what flight, removal and falling changed:
// sorting orders, node offset and scale, cloud, red packet, stored colours and score.
void Chess::InitBall() {
    Order(icon, 1);
    Order(doublePic, 2);
    Order(addballPic, 2);
    Order(arrowsPic, 2);
    cloud_ = false;
    DicKey.clear();
    DicKey_hang = DicKey_lie = 0;
    cell = kNoCell;
    if (engine::Transform* node = nodeTrans.Get()) {
        node->SetLocalPosition({0, 0, 0});
        node->SetLocalScale({1, 1, 1});
    }
    if (engine::GameObject* select = selectBg.Get()) select->SetActive(false);
    Show(cloudBg, false);
    doubleColor_1 = doubleColor_2 = BallColor::other;
    Status = ChessStatus::idle;
    arrowsArmed = false;
    ballcolor_ = BallColor::other;
    Show(icon, true);
    Show(img_qp, false);
    // The rigidbody exists only for falling. FallBall adds one when it finds none, so a ball on
    // the board is not moved by physics.
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>()) engine::Destroy(body);
    if (engine::GameObject* effect = FallEffect.Get()) effect->SetActive(false);
    removeScore = 0;
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->emitting = false;
    removeWait_ = 0.0f;
    redPacket_ = false;
    fallFromRemove = false;
    ResetBallStorageColor();
}

}  // namespace zeph

// ---- the shot cycle -----------------------------------------------------------------------------------

namespace zeph {
namespace {

constexpr float kFallScatterCells = 5.0f;

GameManager* Manager() {
    return GameManager::Instance();
}
BoardManager* Board() {
    return BoardManager::Instance();
}

void Haptic() {
    GameContext::Vibration().Haptic(platform::HapticType::LightImpact);
}

void Sound(std::string_view clip, float volume = 1.0f) {
    GameContext::Audio().Play(clip, volume);
}

void Trail(const engine::Handle<engine::TrailRenderer>& trail, bool on) {
    if (engine::TrailRenderer* t = trail.Get()) {
        // Clearing as emission starts drops old trail points, so no streak is drawn from where the
        // ball last was to its new start.
        t->emitting = on;
        if (on) t->Clear();
    }
}

}  // namespace

// ScheduleRemoval invokes these methods by string, so each name here must match its entry in
// kSteps exactly.
void Chess::RegisterMethods(engine::MethodTable<Chess>& t) {
    t.Add("DoRemoveBoomBall", &Chess::DoRemoveBoomBall);
    t.Add("DoRemoveFlashBall", &Chess::DoRemoveFlashBall);
    t.Add("DoRemoveArrowsBall", &Chess::DoRemoveArrowsBall);
    t.Add("DoRemoveLaserBall", &Chess::DoRemoveLaserBall);
    t.Add("DoRemoveColourfulBall", &Chess::DoRemoveColourfulBall);
}

void Chess::ResetBallStorageColor() {
    removedByMatch = false;
    doubleRemoveColor = almightyColor = colourfulColor = iceColor = BallColor::other;
}

// Turning it on swaps the ball's look: cloud and icon are hidden and the packet picture shown.
// Turning it off clears only the flag; the pictures are put back by color() or InitBall.
void Chess::isRedPacket(bool value) {
    redPacket_ = value;
    if (!value) return;
    cloud_ = false;
    Show(cloudBg, false);
    Show(icon, false);
    Show(img_qp, true);
    if (engine::SpriteRenderer* rp = img_rp.Get()) {
        engine::Transform* t = rp->transform();
        t->SetLocalEulerAngles({0, 0, 55});
        // The packet swings 55, 25, 55, 25 degrees, 0.1 a swing, then rests for 1. Yoyo plays each
        // second pass backwards, so the rest at 25 lasts 2 in a row before it swings back to 55.
        // The loop has no end of its own and relies on the kill in PutPool.
        engine::Sequence::Create()
            .Append(engine::TweenFx::DOLocalRotate(t, {0, 0, 25}, 0.1f))
            .Append(engine::TweenFx::DOLocalRotate(t, {0, 0, 55}, 0.1f))
            .Append(engine::TweenFx::DOLocalRotate(t, {0, 0, 25}, 0.1f))
            .AppendInterval(1.0f)
            .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo)
            .SetId(transform());
    }
}

// Flies the ball along the path at constant speed, then lands it. The time is length over
// moveSpeed, so a path of 12 units at a speed of 24 takes 0.5 however many bounces it has.
void Chess::MoveBall(std::vector<engine::Vec3> path) {
    Status = ChessStatus::move;
    Trail(trailRenderer, true);
    const float duration = GameFlowControl::PathLength(path) / moveSpeed;
    std::vector<engine::Vec3> points = path;
    if (!points.empty()) points.erase(points.begin());  // the path starts where the ball is
    engine::Handle<Chess> self(this);
    auto tween = engine::TweenFx::DOPath(transform(), points, duration, engine::PathType::Linear, 10);
    if (ancu_move)
        tween.SetEase(ancu_move);
    else
        tween.SetEase(engine::Ease::Linear);
    // The callback keeps a handle, not a pointer, since the ball may be gone by then. It also
    // copies the full path: points has lost its first entry, and a straight shot of two points
    // would leave no last segment to take a direction from.
    tween.SetId(transform()).OnComplete([self, path] {
        Chess* ball = self.Get();
        if (!ball) return;
        if (path.size() >= 2) {
            // On landing the ball nudges 0.15 along its last direction and springs back: a last
            // leg from (1, 1) to (1, 3) nudges it straight up. Only the inner node moves, which
            // leaves the root free for ResetBallPos to place.
            const engine::Vec3 d = (path[path.size() - 1] - path[path.size() - 2]).Normalized();
            if (engine::Transform* node = ball->nodeTrans.Get())
                engine::Sequence::Create()
                    .Append(engine::TweenFx::DOLocalMove(node, d * 0.15f, 0.1f).SetEase(engine::Ease::InQuad))
                    .Append(
                        engine::TweenFx::DOLocalMove(node, {0, 0, 0}, 0.15f).SetEase(engine::Ease::InQuad))
                    .SetId(ball->transform());
        }
        ball->Status = ChessStatus::map;
        Trail(ball->trailRenderer, false);
        Sound("strikeball");
        if (BoardManager* board = Board()) board->ResetBallPos(ball, "");
    });
}

void Chess::Update() {
    if (Status == ChessStatus::move && transform()->Position().y > GameSceneRefs::Instance().viewTopPos.y) {
        // A shot that leaves the view without landing: the turn ends without it.
        engine::Tweens::Kill(transform());
        Status = ChessStatus::map;
        Trail(trailRenderer, false);
        PutPool();
        // Comes after the ball is put away, since no landing will follow to bring the turn to its
        // end.
        if (BoardManager* board = Board()) board->CheckRemoveEnd();
        return;
    }
    if (Status == ChessStatus::fall) {
        auto* body = GetComponent<engine::Rigidbody2D>();
        // A falling ball whose speed is under 0.00001 has come to rest on something. It is kicked
        // upwards and sideways towards the nearby pot so that it can go on falling: at x = 1 with
        // the pot at x = 2, the impulse is (6, 5).
        if (body &&
            body->Velocity().x * body->Velocity().x + body->Velocity().y * body->Velocity().y < 1e-10f) {
            const engine::Vec3 p = transform()->Position();
            const engine::Vec2 pot = Board() ? Board()->GetNearbyPots(p.x, p.y) : engine::Vec2{};
            body->AddImpulse(p.x < pot.x ? engine::Vec2{6, 5} : engine::Vec2{-6, 5});
        }
    }
}

// Queues a removal step; step indexes kSteps and must be 0 to 4, so 2 runs DoRemoveArrowsBall
// after the delay. Status stays awaitani during the wait and becomes ani when the step runs.
// PutPool cancels a step still waiting.
void Chess::ScheduleRemoval(int step, float delay) {
    static constexpr const char* kSteps[] = {"DoRemoveBoomBall", "DoRemoveFlashBall", "DoRemoveArrowsBall",
                                             "DoRemoveLaserBall", "DoRemoveColourfulBall"};
    Status = ChessStatus::awaitani;
    removeWait_ = delay;
    Invoke(kSteps[step], delay);
}

// Copies the current ball score into removeScore, which ShowScoreTip reads when DestroyBall runs
// later.
void Chess::AddRemoveScore() {
    removeScore = GameContext::GameData().ballScore();
    GameContext::GameData().ScoreDirty(false);
}

// Removes a ball caught by a blast. The neighbour check uses cell, so it comes before any path
// that destroys the ball. A kind with its own effect has been dealt with when ShowSpecialEffect
// returns true; the rest play the explosion here.
void Chess::DoRemoveBoomBall() {
    Status = ChessStatus::ani;
    AddRemoveScore();
    if (BoardManager* board = Board()) board->CheckHitJoggleBallInChessDic(cell, true);
    if (!ShowSpecialEffect()) {
        Sound("bomb");
        if (GameManager* m = Manager()) m->ShowParticleEffect("EffectBoom", transform()->Position());
        GameFlowControl::Instance().ShakeCamera();
        ShowDebris();
        DestroyBall(true, true);
        return;
    }
    ShowDebris();
}

// A kind without its own effect is stretched to double width and a tenth of its height before it
// goes. The scale is put back before DestroyBall so that a squashed node does not go into the
// pool. With no node there is nothing to animate, and the ball goes at once.
void Chess::DoRemoveFlashBall() {
    Status = ChessStatus::ani;
    AddRemoveScore();
    if (ShowSpecialEffect()) return;
    if (engine::Transform* node = nodeTrans.Get()) {
        engine::Handle<Chess> self(this);
        engine::TweenFx::DOScale(node, {2.0f, 0.1f, 1.0f}, 0.15f)
            .SetEase(engine::Ease::InOutExpo)
            .SetId(transform())
            .OnComplete([self] {
                if (Chess* ball = self.Get()) {
                    if (engine::Transform* n = ball->nodeTrans.Get()) n->SetLocalScale(ball->normalScale);
                    ball->DestroyBall(true, true);
                }
            });
    } else {
        DestroyBall(true, true);
    }
}

void Chess::ShrinkAndDestroy(engine::Vec3 scale) {
    engine::Transform* node = nodeTrans.Get();
    if (!node) {
        DestroyBall(true, true);
        return;
    }
    engine::Handle<Chess> self(this);
    engine::TweenFx::DOScale(node, scale, 0.15f)
        .SetEase(engine::Ease::InOutExpo)
        .SetId(transform())
        .OnComplete([self] {
            if (Chess* ball = self.Get()) {
                if (engine::Transform* n = ball->nodeTrans.Get()) n->SetLocalScale(ball->normalScale);
                ball->DestroyBall(true, true);
            }
        });
}

void Chess::DoRemoveArrowsBall() {
    Status = ChessStatus::ani;
    AddRemoveScore();
    // When ShowSpecialEffect returns true it has already destroyed the ball or arranged for it, so
    // shrinking as well would put the ball into the pool twice.
    if (!ShowSpecialEffect()) ShrinkAndDestroy(shrinkScale);
    ShowDebris();
}

void Chess::DoRemoveLaserBall() {
    DoRemoveArrowsBall();
}

void Chess::DoRemoveColourfulBall() {
    Status = ChessStatus::ani;
    AddRemoveScore();
    if (ShowSpecialEffect()) return;
    if (GameManager* m = Manager()) m->ShowEffect("EffectColourful", transform()->Position());
    Sound("ballremove");
    DestroyBall(true, true);
}

// Takes the ball away without adding score, awarding balls or showing a tip. Kinds with an effect
// of their own follow ShowSpecialEffect instead, which picks its own DestroyBall flags.
void Chess::RemoveOtherBall() {
    Status = ChessStatus::ani;
    if (!ShowSpecialEffect()) DestroyBall(false, false);
}

// Handles a double ball that loses one of its two colours. The ball is not destroyed: it drops to
// the single layout and Status returns to map, so it stays in play. The burst uses the material of
// the colour that was removed, not of the one left.
void Chess::ShowDoubleLost(BallColor removed) {
    // The board has already scored it and worked out its new kind.
    removeScore = GameContext::GameData().ballScore();
    Haptic();
    Layout(ballRoot, 0);
    Status = ChessStatus::map;
    doubleRemoveColor = BallColor::other;
    removeWait_ = 0.0f;
    Sound("ballremove");
    if (GameManager* m = Manager())
        m->ShowParticleEffect("EffectBallRemove", transform()->Position(), nullptr, false,
                              GameManager::GetBallMaterialName(removed));
    ShowScoreTip(transform()->Position());
}

// Plays the effect belonging to the ball's kind. True means this method has also taken charge of
// destroying the ball, and the caller must not do so; false means nothing was done. Colouring
// kinds go without awards or a tip.
bool Chess::ShowSpecialEffect() {
    GameManager* m = Manager();
    switch (ballcolor_) {
        case BallColor::bomb:
        case BallColor::bombprop:
            Sound("bomb");
            if (m) m->ShowParticleEffect("EffectBoom", transform()->Position());
            GameFlowControl::Instance().ShakeCamera();
            DestroyBall(true, true);
            return true;
        case BallColor::laser:
            Sound("laser");
            ShowEffectEndDestroy("EffectLaser", {0, 0, 0}, effectTrans.Get());
            return true;
        case BallColor::colouring:
        case BallColor::colouringprop:
            Sound("colouring");
            DestroyBall(false, false);
            return true;
        case BallColor::flash:
        case BallColor::flashprop:
            // The flash is centred at x = 0 and takes only its height from the ball, so it lies
            // across the row wherever in the row the ball was.
            if (m) m->ShowEffect("EffectFlash", {0, transform()->Position().y, 0});
            Sound("flash");
            DestroyBall(true, true);
            return true;
        case BallColor::arrows:
            Sound("arrows");
            ShowEffectEndDestroy("EffectArrows", {0.12f, 5.92f, 0}, arrowsTrans.Get());
            return true;
        default:
            return false;
    }
}

// Plays an effect and destroys the ball with it. For arrows the ball goes at once while the line
// flies on alone; for other effects the ball waits until the animation has played through.
void Chess::ShowEffectEndDestroy(const std::string& name, engine::Vec3 localPosition,
                                 engine::Transform* parent) {
    if (name == "EffectArrows") {
        EffectManager* effects = EffectManager::Instance();
        const engine::Vec3 at = transform()->Position();
        if (BhvParticlesCtrl* bomb = effects ? effects->GetParticles("sfx_arrow_bomb") : nullptr) {
            bomb->transform()->SetPosition(at);
            bomb->transform()->SetLocalScale({1, 1, 1});
        }
        BhvParticlesCtrl* line = effects ? effects->GetParticles("sfx_arrow_line") : nullptr;
        // Position and rotation are read before DestroyBall, because the ball may be reused once
        // it is back in the pool.
        const engine::Quat rotation = arrowsTrans ? arrowsTrans.Get()->Rotation() : engine::Quat{};
        DestroyBall(true, true);
        if (line) {
            // The line may still be flying from an earlier use; that move is ended before the line
            // is placed again.
            engine::Tweens::Kill(line->transform());
            line->transform()->SetRotation(rotation);
            line->transform()->SetPosition(at);
            const engine::Vec3 up = (rotation * engine::Vec3::Up()).Normalized();  // the arrow's way
            engine::TweenFx::DOMove(line->transform(), at + up * 20.0f, 1.0f);
        }
        return;
    }
    EasyPoolMgr* pools = EasyPoolMgr::I();
    engine::GameObject* effect = pools ? pools->GetTarget(name) : nullptr;
    if (!effect) {
        DestroyBall(true, true);
        return;
    }
    effect->SetName(name);
    effect->transform()->SetParent(parent ? parent : effectTrans.Get(), false);
    effect->transform()->SetLocalPosition(localPosition);
    effect->transform()->SetLocalEulerAngles({0, 0, 0});
    float wait = 0.0f;
    engine::Handle<engine::Animator> anim(effect->GetComponent<engine::Animator>());
    if (engine::Animator* animator = anim.Get()) {
        animator->SetEnabled(true);
        const engine::AnimatorStateInfo state = animator->GetCurrentState();
        // Playing time is the state's length over the combined speed: a length of 1.2 with an
        // animator speed of 2 and a state speed of 1.5 gives 1.2 / 3 = 0.4.
        const float speed = std::max(0.0f, animator->speed) * state.speed;
        // A state that does not play would keep the ball for ever: it goes at once instead.
        if (state.name.empty() || speed <= 0.0f)
            engine::log::Warn("Chess: effect {} has no playing state", name);
        else
            wait = state.length / speed;
    }
    engine::Handle<Chess> self(this);
    engine::Handle<engine::GameObject> handle(effect);
    // The sequence's id is the effect, not the ball, so killing the ball's tweens does not stop it
    // and the effect still returns to its pool. Each handle is tested separately, since ball and
    // effect can vanish independently.
    engine::Sequence::Create()
        .AppendInterval(wait)
        .AppendCallback([self, anim, handle, name] {
            if (engine::Animator* a = anim.Get()) a->SetEnabled(false);
            if (EasyPoolMgr* p = EasyPoolMgr::I(); p && handle) p->PutTarget(name, handle.Get());
            if (Chess* ball = self.Get()) ball->DestroyBall(true, true);
        })
        .SetId(effect);
}

void Chess::ShowDebris() {
    // Only plain colours have debris. The guard also keeps the index within the five names: a
    // value of 3 reads entry 2 and gives "sfx_green_debris".
    if (!ball_kind::IsColor(ballcolor_)) return;
    static constexpr const char* kNames[] = {"red", "violet", "green", "blue", "yellow"};
    EffectManager* effects = EffectManager::Instance();
    const std::string name = std::string("sfx_") + kNames[ball_kind::Value(ballcolor_) - 1] + "_debris";
    if (BhvParticlesCtrl* debris = effects ? effects->GetParticles(name) : nullptr) {
        debris->transform()->SetPosition(transform()->Position());
        debris->transform()->SetLocalScale({1, 1, 1});
    }
}

void Chess::ShowScoreTip(engine::Vec3 position) {
    // A score of 0 means nothing was earned, so no "+0" appears.
    if (removeScore != 0) GameContext::Tips().ShowBallText("+" + std::to_string(removeScore), position);
}

// Drops the ball out of the board under physics. With push it is also thrown away from a removal
// at centre, and fallFromRemove remembers that for AddFallBallScore.
void Chess::FallBall(engine::Vec3 centre, bool push) {
    if (engine::GameObject* effect = FallEffect.Get()) effect->SetActive(true);
    Order(icon, 10);
    Order(doublePic, 10);
    Order(addballPic, 10);
    Order(arrowsPic, 10);
    fallFromRemove = push;
    Status = ChessStatus::fall;
    // The ball keeps its world position when it changes parent, so it starts falling from where it
    // hung.
    if (engine::Transform* node = GameSceneRefs::Instance().fallNode.Get())
        transform()->SetParent(node, true);
    RemoveCloud(false);
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) body = gameObject()->AddComponent<engine::Rigidbody2D>();
    body->SetContinuous(true);
    body->SetBodyType(engine::BodyType::Dynamic);
    body->SetGravityScale(3.0f);
    const float d = BoardGrid::kPitch;
    const float col = static_cast<float>(DicKey_lie);
    engine::Vec2 velocity = body->Velocity();
    // Sideways scatter is limited by the columns on each side, at most 5 pitches: from column 2
    // the leftward limit is 2 pitches, from column 8 it is 5.
    velocity.x +=
        MyRandom::Range(d * -std::min(col, kFallScatterCells),
                        d * std::min(static_cast<float>(BoardGrid::kColumns) - col, kFallScatterCells));
    body->SetVelocity(velocity);
    if (engine::CircleCollider2D* collider = Circle2D.Get()) collider->SetEnabled(true);
    if (!push) return;
    // n is the distance from the centre in whole ball pitches, and k weakens the throw as n grows.
    // If lines were 20, n = 4 would give k = 15 / 20 = 0.75, so x is drawn from 3.75 to 11.25 and
    // y from 3.75 to 7.5. A further draw may flip x, and another may replace y with a small
    // downward push.
    const int n =
        engine::RoundToInt(static_cast<double>(engine::Vec3::Distance(transform()->Position(), centre) / d));
    const float lines = static_cast<float>(BoardGrid::kMaxShowLineNum + 5);
    const float k = (lines - static_cast<float>(n + 1)) / lines;
    float x = MyRandom::Range(5.0f * k, 15.0f * k);
    float y = MyRandom::Range(5.0f * k, 10.0f * k);
    if (MyRandom::Range(0, 2) == 0) x = -x;
    if (MyRandom::Range(0, 3) == 0) y = -MyRandom::Range(k, 2.5f * k);
    body->AddImpulse({x, y});
}

// Ends a fall. Only plain colours and double balls score and count towards the gather task; other
// kinds just play the sound and go.
void Chess::AddFallBallScore(int score) {
    Status = ChessStatus::die;
    if (ball_kind::IsColor(ballcolor_) || ballcolor_ == BallColor::doubleball) {
        removeScore = score;
        GameContext::GameData().ScoreDirty(true, score);
        Haptic();
        GameContext::Tasks().AddProgress(TaskType::gatherBall);
    }
    GameContext::Audio().Play("ballfall", 0.5f);
    // A figure ball awards its extra balls only if its fall was started with push.
    DestroyBall(fallFromRemove, true);
}

// The common end of a ball in play. The board is told first, while the ball still has its cell and
// kind, and the tip reads its position; PutPool is last because the ball can be reused after it.
void Chess::DestroyBall(bool addBalls, bool showTip) {
    if (BoardManager* board = Board()) board->BallLeftPlay(this);
    if (showTip) ShowScoreTip(transform()->Position());
    if (addBalls && ballcolor_ == BallColor::figure) GameContext::GameData().AddBall(figureBallNum);
    Haptic();
    PutPool();
}

void Chess::PutPool() {
    // Whatever the ball still had going dies with this use of it (a red packet's wobble loops for ever).
    CancelInvoke();
    engine::Tweens::Kill(transform());
    if (GameManager* m = Manager())
        if (BhvEasyPool* pool = m->chessPool.Get()) {
            pool->Put(gameObject());
            return;
        }
    // With no manager or pool to take the ball, it is only switched off.
    gameObject()->SetActive(false);
}

// The flag drops at once even when the picture fades over 0.25, so the ball stops counting as
// clouded before the cloud is out of sight. A ball without the flag is left alone.
void Chess::RemoveCloud(bool animate) {
    if (!cloud_) return;
    cloud_ = false;
    engine::SpriteRenderer* cloud = cloudBg.Get();
    if (!cloud) return;
    if (!animate) {
        cloud->gameObject()->SetActive(false);
        return;
    }
    engine::Handle<engine::SpriteRenderer> handle(cloud);
    engine::TweenFx::DOFade(cloud, 0.0f, 0.25f).SetId(transform()).OnComplete([handle] {
        if (engine::SpriteRenderer* c = handle.Get()) c->gameObject()->SetActive(false);
    });
    if (GameManager* m = Manager())
        m->ShowParticleEffect("EffectBallCloud", {0, 0, 0}, effectTrans.Get(), true);
}

// Turns the ball into the kind stored in iceColor, which must be set beforehand. It is reset only
// after color() has read it.
void Chess::ChangeIceBallColor() {
    RemoveCloud(false);
    color(iceColor);
    iceColor = BallColor::other;
    if (GameManager* m = Manager()) m->ShowEffect("EffectIce", transform()->Position());
}

// The first call after InitBall only arms the arrow; later calls turn it one step and wrap round.
// With four angles, index 3 goes back to 0.
void Chess::NextArrowsDir() {
    if (!arrowsArmed) {
        arrowsArmed = true;
        return;
    }
    TurnArrow((arrowsDirIndex + 1) % static_cast<int>(arrowsAngles.size()));
}

void Chess::TurnArrow(int index) {
    arrowsDirIndex = index;
    if (engine::Transform* arrow = arrowsTrans.Get())
        arrow->SetLocalEulerAngles({0, 0, arrowsAngles[static_cast<std::size_t>(index)]});
}

void Chess::ShowColouringEffect() {
    if (GameManager* m = Manager()) m->ShowEffect("EffectColour", {0, 0, 0}, effectTrans.Get(), true);
}

// Clears a ball away early, without telling the board or scoring. Effects hanging under the two
// transforms are dealt with before the ball is put away, because their sequences do not carry the
// ball's id and outlast the kill on it.
void Chess::ResetTweenAndIncokeAndPutPool() {
    CancelInvoke();
    engine::Tweens::Kill(transform());
    GameManager::KillParentTransChildPut(effectTrans.Get());
    GameManager::KillParentTransChildPut(arrowsTrans.Get());
    PutPool();
}

}  // namespace zeph
