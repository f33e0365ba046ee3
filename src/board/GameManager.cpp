/*
 * Runs the game scene: it guards the level's status, switches between level, home and editor, and
 * plays pooled effects. Awake publishes the manager and its scene objects, OnEnable subscribes to
 * the global events, and Start places the anchors and raises Game_Start, which leads back to
 * StartGame; each step relies on the one before. A win or fail passes through SetGameStatus, whose
 * delayed calls open the result window. Effects come from the pool by name and go back through a
 * timed sequence tagged with their object, or earlier through KillParentTransChildPut.
 */
#include "board/GameManager.h"

#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "QelUtils/pools/EasyPoolMgr.h"
#include "audio_fx/AudioManager.h"
#include "audio_fx/GameStarBgCreate.h"
#include "board/BoardManager.h"
#include "board/GameContext.h"
#include "board/GameData.h"
#include "board/GameFlowControl.h"
#include "board/GameSceneRefs.h"
#include "board/GameServices.h"
#include "board/UIlevel.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/res/Resources.h"
#include "engine/scene/CameraComponent.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UI.h"
#include "engine/ui/events/EventSystem.h"
#include "i18n/I18N.h"
#include "online/OSDataManager.h"

#include <vector>

namespace zeph {
namespace {

// A handle rather than a raw pointer, so Instance() yields null once the manager is gone.
engine::Handle<GameManager>& Slot() {
    static engine::Handle<GameManager> instance;
    return instance;
}

// Steps 1 and 2 of both effects: the pooled object, named and placed.
engine::GameObject* TakeEffect(const std::string& name, engine::Vec3 position, engine::Transform* parent,
                               bool local) {
    EasyPoolMgr* pools = EasyPoolMgr::I();
    engine::GameObject* obj = pools ? pools->GetTarget(name) : nullptr;
    if (!obj) return nullptr;
    // The name doubles as the pool key: KillParentTransChildPut hands objects back under the name
    // they carry.
    obj->SetName(name);
    // The parent comes before the position, because a local position only has meaning relative to
    // the new parent.
    obj->transform()->SetParent(parent);
    if (local)
        obj->transform()->SetLocalPosition(position);
    else
        obj->transform()->SetPosition(position);
    return obj;
}

// The object's own particle system wins over one further down; null if there is neither.
engine::ParticleSystem* ParticlesOf(engine::GameObject* obj) {
    if (auto* own = obj->GetComponent<engine::ParticleSystem>()) return own;
    return obj->GetComponentInChildren<engine::ParticleSystem>();
}

}  // namespace

// SetGameStatus reaches these two through Invoke by string, so a renamed method needs the same
// name here and there.
void GameManager::RegisterMethods(engine::MethodTable<GameManager>& t) {
    t.Add("ShowUIGameWin", &GameManager::ShowUIGameWin);
    t.Add("ShowUIGameFail", &GameManager::ShowUIGameFail);
}

GameManager* GameManager::Instance() {
    return Slot().Get();
}

GameStatus GameManager::GetGameStatus() {
    const GameManager* manager = Instance();
    // With no manager alive the status reads as other, the same as outside a level.
    return manager ? manager->status_ : GameStatus::other;
}

// Works on the registered manager even when called on another one. Setting the current status
// again does nothing, so a repeated win neither saves nor opens its window twice. From other the
// only way out is start, which drops a gameover or win that arrives after the level was left.
void GameManager::SetGameStatus(GameStatus value) {
    GameManager* self = Instance() ? Instance() : this;
    if (value == self->status_) return;
    if (self->status_ == GameStatus::other && value != GameStatus::start) return;
    if (value == GameStatus::gameover) self->Invoke("ShowUIGameFail", 1.0f);
    if (value == GameStatus::win) {
        // The win is recorded at once while its window waits a second, so leaving in between loses
        // only the window. SaveData also steps mLv forward, so from here on it no longer names the
        // level just won.
        GameData::I().SaveData(true);
        self->Invoke("ShowUIGameWin", 1.0f);
    }
    self->status_ = value;
}

void GameManager::CurrLanguage(LanguageType value) {
    // I18N is told only about a real change to one of these two languages; other values are stored
    // without reaching it.
    if (value != language_ && (value == LanguageType::English || value == LanguageType::Chinese))
        I18N::Instance().setLanguage(value == LanguageType::English ? GameLanguage::EN : GameLanguage::ZH);
    language_ = value;
}

void GameManager::Awake() {
    Slot() = this;
    // The flag outlives the scene, so a manager created by a later scene load skips the start-up
    // sequence.
    if (!GameContext::IsInitialised()) GameContext::Init();
    GameServices::Tips().SetRoots(ZeroRoot.Get(), ZeroRoot_ballStr.Get());
    // Filled in Awake because Start's PlaceAnchors already needs the camera from here.
    GameSceneRefs& refs = GameSceneRefs::Instance();
    refs.uiEffectRoot = UIEffectRoot;
    refs.gameEffectRoot = GameMainEffectRoot;
    refs.canvas = canvasGame;
    refs.camera = mainCamera;
    CurrLanguage(LanguageType::Chinese);
}

void GameManager::OnDestroy() {
    // A newer manager may have taken the slot in its Awake before this one is destroyed; its entry
    // must stay.
    if (Slot().Get() == this) Slot() = {};
}

// Each listener added here needs its counterpart in OnDisable, or events would go on calling a
// disabled manager.
void GameManager::OnEnable() {
    GlobalEvent::AddListener(GameEvents::Game_Start, this, &GameManager::StartGame);
    GlobalEvent::AddListener(GameEvents::Game_Map, this, &GameManager::GameMap);
    GlobalEvent::AddListener(GameEvents::ShowEditor, this, &GameManager::ShowEditor);
}

void GameManager::OnDisable() {
    GlobalEvent::RemoveListener(GameEvents::Game_Start, this, &GameManager::StartGame);
    GlobalEvent::RemoveListener(GameEvents::Game_Map, this, &GameManager::GameMap);
    GlobalEvent::RemoveListener(GameEvents::ShowEditor, this, &GameManager::ShowEditor);
}

void GameManager::Start() {
    GameFlowControl::Instance().PlaceAnchors();
    GlobalEvent::Dispatcher(GameEvents::Game_Start);
    // The level test spares a new player the sign-in window until the save has moved past the
    // first level, index 0.
    if (!GameServices::SignIn().IsSignedToday() && GameServices::DataSave().GetLv() > 0)
        GameServices::Windows().OpenSignIn();
}

void GameManager::Update() {
    GameServices::DataSave().SaveIfDirty();
    GameServices::SignIn().CheckSave();
    GameServices::Tasks().Tick(engine::Time::DeltaTime());
    OSDataManager::Instance().SaveIfDirty();
}

void GameManager::StartGame() {
    GameServices::Windows().OpenLevelScreen();
    AudioManager::Instance().PlayBGM("gamebgm", BGM_volume, false);
}

void GameManager::GameMap() {
    // The board is emptied before the home window opens. GameFlowControl::StartLevel also calls
    // this directly when a level has no data.
    if (BoardManager* board = BoardManager::Instance()) board->ResetGame();
    GameServices::Windows().OpenHome();
    AudioManager::Instance().PlayBGM("homebgm", BGM_volume, false);
}

void GameManager::ShowEditor() {
    if (BoardManager* board = BoardManager::Instance()) board->ResetGame();
    // Set before the load: the static carries the target scene's name across the change to
    // "AsyLoading".
    UIlevel::LoadSceneName = "Editor";
    engine::SceneManager::LoadScene("AsyLoading");
}

void GameManager::ShowUIGameWin() {
    // A second has passed since SetGameStatus asked for this window, and the player may have left
    // the level screen meanwhile.
    if (!InGameUI()) return;
    GameServices::Windows().OpenGameWin();
}

void GameManager::ShowUIGameFail() {
    if (!InGameUI()) return;
    GameServices::Windows().OpenGameFail();
}

// Returns null when there is no pool or the pool has nothing under that name. An animator decides
// how long the effect stays, otherwise a particle system on the object or a child does. With
// neither, no return is scheduled and the object stays until something else puts it back. The
// caller gets an object that returns to the pool by itself, so it should not be kept past the
// effect.
engine::GameObject* GameManager::ShowEffect(const std::string& name, engine::Vec3 position,
                                            engine::Transform* parent, bool local) {
    engine::GameObject* obj = TakeEffect(name, position, parent ? parent : GameMainEffectRoot.Get(), local);
    if (!obj) return nullptr;
    // The callbacks hold handles because the object may be destroyed, for instance with its scene,
    // before the wait is over.
    engine::Handle<engine::GameObject> handle(obj);
    if (auto* animator = obj->GetComponent<engine::Animator>()) {
        // The return callback below switches the animator off, so a reused object arrives with it
        // disabled.
        animator->SetEnabled(true);
        const engine::AnimatorStateInfo state = animator->GetCurrentState();
        // Both speeds shorten the wait: a state of 1.2 seconds at animator speed 1 and state speed
        // 2 returns after 0.6. A negative animator speed counts as 0, which takes the warning
        // branch and avoids a division by zero.
        const float speed = std::max(0.0f, animator->speed) * state.speed;
        float wait = 0;
        if (state.name.empty() || speed <= 0.0f)
            engine::log::Warn("GameManager: effect {} has no playing state (speed {}); it goes back at once",
                              name, speed);
        else
            wait = state.length / speed;
        engine::Handle<engine::Animator> anim(animator);
        engine::Sequence::Create()
            .AppendInterval(wait)
            .AppendCallback([anim, handle, name] {
                if (engine::Animator* a = anim.Get()) a->SetEnabled(false);
                if (EasyPoolMgr* p = EasyPoolMgr::I(); p && handle) p->PutTarget(name, handle.Get());
            })
            .SetId(obj);
        return obj;
    }
    if (engine::ParticleSystem* particles = ParticlesOf(obj)) {
        // The object id lets KillParentTransChildPut cancel this return. A leftover callback would
        // otherwise pull the object back while a later effect is using it.
        engine::Sequence::Create()
            .AppendInterval(particles->settings.duration)
            .AppendCallback([handle, name] {
                if (EasyPoolMgr* p = EasyPoolMgr::I(); p && handle) p->PutTarget(name, handle.Get());
            })
            .SetId(obj);
    }
    return obj;
}

// Unlike ShowEffect, this looks for particles on the object itself only and schedules the return
// in every case; without particles the wait is 0 and the object goes back almost at once.
engine::GameObject* GameManager::ShowParticleEffect(const std::string& name, engine::Vec3 position,
                                                    engine::Transform* parent, bool local,
                                                    std::string_view material) {
    engine::GameObject* obj = TakeEffect(name, position, parent ? parent : GameMainEffectRoot.Get(), local);
    if (!obj) return nullptr;
    auto* particles = obj->GetComponent<engine::ParticleSystem>();
    // A material here is a colour: "Materials/<name>" holds {"color": [r, g, b, a]}.
    if (particles && !material.empty()) {
        const auto json = engine::Resources::LoadJson("Materials/" + std::string(material));
        // A missing file, or a colour that is not an array of four, leaves the start colour as it
        // was.
        if (json && json->contains("color") && (*json)["color"].is_array() && (*json)["color"].size() == 4) {
            const auto& c = (*json)["color"];
            particles->settings.startColor = engine::MinMaxColor::Constant(
                {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()});
        }
    }
    const float duration = particles ? particles->settings.duration : 0.0f;
    engine::Handle<engine::GameObject> handle(obj);
    engine::Sequence::Create()
        .AppendInterval(duration)
        .AppendCallback([handle, name] {
            if (EasyPoolMgr* p = EasyPoolMgr::I(); p && handle) p->PutTarget(name, handle.Get());
        })
        .SetId(obj);
    return obj;
}

void GameManager::KillParentTransChildPut(engine::Transform* parent) {
    if (!parent) return;
    EasyPoolMgr* pools = EasyPoolMgr::I();
    // Counting down keeps the remaining indices valid when a child leaves the parent during the
    // loop.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) {
        engine::Transform* child = parent->GetChild(i);
        // Must come before the object goes back: this stops the pending timed return, which
        // carries the object as its id, so it is not put back twice.
        engine::Tweens::Kill(child->gameObject());
        if (auto* particles = child->gameObject()->GetComponent<engine::ParticleSystem>())
            particles->Clear(true);
        if (pools)
            pools->PutTarget(child->gameObject()->Name(), child->gameObject());
        else
            engine::Destroy(child->gameObject());
    }
}

BallColor GameManager::PropTypeToBallColor(PropType prop) {
    // Without a default case the compiler can warn when a new prop type is not handled here.
    switch (prop) {
        case PropType::Bomb:
            return BallColor::bombprop;
        case PropType::Laser:
            return BallColor::laserprop;
        case PropType::Colouring:
            return BallColor::colouringprop;
        case PropType::Flash:
            return BallColor::flashprop;
        case PropType::Other:
            break;
    }
    return BallColor::other;
}

// A colour outside the five, such as a prop ball's, gets "red", which is a different name from the
// red ball's "red_1".
std::string GameManager::GetBallMaterialName(BallColor color) {
    switch (color) {
        case BallColor::red:
            return "red_1";
        case BallColor::violet:
            return "violet_1";
        case BallColor::green:
            return "green_1";
        case BallColor::blue:
            return "blue_1";
        case BallColor::yellow:
            return "yellow_1";
        default:
            return "red";
    }
}

// The first touch takes precedence over the mouse, and a single interface hit is enough for true.
// The y flip matters for the raycast: on a screen 1920 high, an input y of 100 becomes 1820.
bool GameManager::IsClickUI() {
    engine::Vec2 point;
    if (engine::Input::TouchCount() > 0) {
        const auto touch = engine::Input::GetTouch(0);
        point = {touch.position.x, touch.position.y};
    } else {
        const auto mouse = engine::Input::MousePosition();
        point = {mouse.x, mouse.y};
    }
    // Input counts from the top left; the interface from the bottom left.
    point.y = engine::UI::ScreenSize().y - point.y;
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(point, hits);
    return !hits.empty();
}

// Takes a point from the transform's local space to world space; without a transform the point
// comes back unchanged.
engine::Vec3 GameManager::ConverScreenPos(engine::Transform* transform, engine::Vec3 point) {
    return transform ? transform->TransformPoint(point) : point;
}

// The opposite direction to GameFlowControl::UIToWorld: from a world object to the place on the
// interface above it. It has no main-camera fallback, so without the registered camera the result
// is (0, 0, 0), which a caller cannot tell from a real position.
engine::Vec3 GameManager::ConvertUIPos(engine::Transform* transform) {
    const GameSceneRefs& refs = GameSceneRefs::Instance();
    engine::CameraComponent* camera = refs.camera.Get();
    if (!transform || !camera) return {};
    const engine::Vec3 screen = camera->GetCamera().WorldToScreenPoint(transform->Position());
    // The overlay canvas: its world points are screen points.
    return {screen.x, screen.y, refs.canvas ? refs.canvas->transform()->Position().z : 0.0f};
}

void GameManager::CreateGameBgStar() {
    // Does nothing when the star background is unset or already destroyed.
    if (GameStarBgCreate* stars = m_GameStarBgCreate.Get()) stars->CreateStar();
}

}  // namespace zeph
