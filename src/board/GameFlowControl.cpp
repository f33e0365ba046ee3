/*
 * Links the level data, the board, the windows and the camera for steps that belong to no single
 * screen. StartLevel checks the level table before it touches the counters or the board, so a
 * failed start leaves both as they were until the way home resets the board. PlaceAnchors depends
 * on UIToWorld, and so on where the camera stands at that moment.
 */
#include "board/GameFlowControl.h"

#include "board/BoardManager.h"
#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "board/GameManager.h"
#include "board/GameSceneRefs.h"
#include "board/GameServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/CameraComponent.h"
#include "engine/tweenfx/TweenFx.h"

namespace zeph {

GameFlowControl& GameFlowControl::Instance() {
    static GameFlowControl instance;
    return instance;
}

void GameFlowControl::StartLevel(int) {
    ConfigManager::ResetLastMap();
    if (!ConfigManager::HasLevelData()) {
        // Not built: an empty board would win at the first end of turn.
        const int level = ConfigManager::GameData_lv();
        engine::log::Error("GameFlowControl: level {} has no row in the level table; back to the home screen",
                           level);
        // The tip adds one for the player while the log keeps the raw index: 4 is shown as "Level
        // 5".
        GameServices::Tips().ShowTip("Level " + std::to_string(level + 1) + " cannot be loaded");
        if (GameManager* manager = GameManager::Instance()) {
            manager->GameMap();
            // From this status SetGameStatus accepts nothing but start, so a late win or fail
            // cannot take effect on the home screen.
            manager->SetGameStatus(GameStatus::other);
        } else {
            GameServices::Windows().OpenHome();
        }
        return;
    }
    // Counters first, so that the board starts with the new level's ball numbers and no armed
    // prop.
    GameData::I().Init();
    if (BoardManager* board = BoardManager::Instance()) board->StartGame();
}

engine::Vec3 GameFlowControl::UIToWorld(engine::Transform* transform) {
    if (!transform) return {};
    engine::CameraComponent* camera = GameSceneRefs::Instance().camera.Get();
    // GameManager::Awake fills the camera reference; when it is empty the main camera stands in.
    if (!camera) camera = engine::CameraComponent::Main();
    if (!camera) return {};
    engine::Vec3 world = camera->GetCamera().ScreenToWorldPoint(transform->Position());
    world.z = 0;
    return world;
}

void GameFlowControl::PlaceAnchors() {
    GameSceneRefs& refs = GameSceneRefs::Instance();
    // Each conversion below goes through the camera, so moving it afterwards would leave the
    // anchors away from their markers.
    if (engine::CameraComponent* camera = refs.camera.Get()) camera->transform()->SetPosition({0, 0, -10});
    auto under = [](const engine::Handle<engine::Transform>& marker) { return UIToWorld(marker.Get()); };
    // The test covers the anchor, not its marker: an anchor whose marker is missing goes to the
    // world origin.
    if (engine::Transform* cups = refs.cups.Get()) cups->SetPosition(under(refs.cupsUITrans));
    if (engine::Transform* bg = refs.exchangeBg.Get()) bg->SetPosition(under(refs.exchangeBtnTrans));
    if (engine::Transform* launcher = refs.launcher.Get()) {
        launcher->SetPosition(under(refs.launcherTrans));
        // The aim line shares the launcher's position, so the guide path starts where the ball
        // does.
        if (engine::Transform* aim = refs.aimLine.Get()) aim->SetPosition(launcher->Position());
    }
    refs.nextBallPos = under(refs.nextBallTrans);
    refs.viewTopPos = under(refs.viewTopTrans);
    refs.removePos = under(refs.removeTrans);
    refs.exchangePos1 = under(refs.exchangePosTrans1);
    refs.exchangePos2 = under(refs.exchangePosTrans2);
    refs.topBorderPos = under(refs.topBorderTrans);
}

bool GameFlowControl::IsShaking() const {
    // A shake that died with its camera (a scene change) ends quietly, without its kill callback.
    return shaking_ && shake_.IsActive();
}

// A call during a running shake is dropped, so the second shake cannot take an already displaced
// camera as its rest position. The zero z strength keeps the camera's depth, and the kill callback
// may hold `this` because the instance is a function static.
void GameFlowControl::ShakeCamera() {
    if (IsShaking()) return;
    engine::CameraComponent* camera = GameSceneRefs::Instance().camera.Get();
    if (!camera) return;
    shaking_ = true;
    shake_ = engine::TweenFx::DOShakePosition(camera->transform(), 1.0f, engine::Vec3{0.3f, 0.3f, 0.0f}, 10,
                                              90.0f, false, true)
                 .OnKill([this] { shaking_ = false; });
}

// Adds up the straight segments: (0,0,0), (3,4,0), (3,10,0) gives 5 + 6 = 11. Starting at index 1
// makes an empty path or a single point measure 0.
float GameFlowControl::PathLength(std::span<const engine::Vec3> points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const engine::Vec3 d = points[i] - points[i - 1];
        length += std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
    return length;
}

void GameFlowControl::OpenPopBoxAd() {
    IGameWindows& windows = GameServices::Windows();
    if (!windows.IsPopBoxAdOpen()) windows.OpenPopBoxAd();
}

}  // namespace zeph
