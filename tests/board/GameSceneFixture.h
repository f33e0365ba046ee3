#pragma once
// The game scene for the board's tests: a fresh world, preference store, assets, physics, stand-in
// services and the "Game" scene template; frames stepped through the player loop at the fixed step.

#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "QelUtils/csv/CSVManager.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "QelUtils/pools/EasyPoolMgr.h"
#include "QelUtils/prefs/EnginePrefsStore.h"
#include "board/BoardManager.h"
#include "board/Chess.h"
#include "board/ConfigManager.h"
#include "board/GameContext.h"
#include "board/GameData.h"
#include "board/GameFlowControl.h"
#include "board/GameManager.h"
#include "board/GameScene.h"
#include "board/GameSceneRefs.h"
#include "board/GameServices.h"
#include "board/LevelScreenStandIn.h"
#include "board/LevelString.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/res/Resources.h"
#include "engine/scene/CameraComponent.h"
#include "engine/scene/RenderSystem.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "i18n/I18N.h"
#include "online/OSDataManager.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

namespace zeph::testing {

// Loading is left to the test, because the saved level, a fixture map or a replacement level table
// must be in place before the level starts.
class GameSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An earlier test in the same process may have left a world running, so the loop is shut
        // down before anything is set up anew.
        engine::PlayerLoop::Shutdown();
        engine::Input::Reset();
        std::random_device rd;
        // Two random numbers in the name keep test processes that run at the same time from
        // sharing one preference file.
        folder_ = std::filesystem::temp_directory_path() /
                  ("zeph-board-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        engine::Prefs::Open(folder_ / "prefs.sqlite");
        UseEnginePrefs();
        engine::Settings::Reset();
        engine::Resources::SetRoot(std::filesystem::path(ZEPH_SOURCE_DIR) / "assets");
        // A fixed seed makes the random draws, such as the colours of random balls, repeat from
        // run to run.
        engine::Random::Seed(11);
        engine::AudioSystem::Init(true);
        engine::RenderSystemDef def;
        def.target = engine::RenderTargetKind::Null;
        engine::RenderSystem::Init(def);
        // Tests that convert screen points depend on this size: its middle is (540, 1200).
        engine::UI::SetScreenSize(1080, 2400);
        engine::Physics2D::Install();
        standIns_ = GameServices::UseStandIns();
        GameData::ResetForTests();
        GameContext::ResetForTests();
        ConfigManager::ResetForTests();
        // A test may have registered its own level table; it must not serve the next test's
        // levels.
        CSVManager::Unregister(ConfigManager::kLevelTable);
        RegisterGameScene();
    }
    void TearDown() override {
        // The loop stops first, while the physics, audio and preferences that the scene ran on are
        // still there.
        engine::PlayerLoop::Shutdown();
        engine::Physics2D::Reset();
        engine::Input::Reset();
        engine::AudioSystem::Shutdown();
        GlobalEvent::RemoveAll();
        GameServices::UseStandIns();
        ConfigManager::ResetForTests();
        CSVManager::Unregister(ConfigManager::kLevelTable);
        GameContext::ResetForTests();
        // The preference file lies in folder_, so it is closed before the folder is removed.
        engine::Prefs::Close();
        engine::Settings::Reset();
        engine::Resources::SetRoot({});
        std::error_code ec;
        // With an error code the removal does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::filesystem::remove_all(folder_, ec);
    }
    static void Frames(int n = 1) { testsupport::StepFrames(n); }
    // Loads "Game" and runs its first frame (the level starts there).
    static void LoadGame() {
        engine::SceneManager::LoadScene("Game");
        Frames(2);
    }
    WindowRecorder& Windows() { return *standIns_.windows; }
    InMemoryProgress& Progress() { return *standIns_.progress; }
    // Dereferences the instance, so it may be called only after LoadGame has made a board.
    static BoardManager& Board() { return *BoardManager::Instance(); }
    static GameManager& Manager() { return *GameManager::Instance(); }

    GameServices::StandIns standIns_;
    std::filesystem::path folder_;
};

// A pool of `name` under the scene's pool registry, in place of the scene's own, whose template carries a
// Component, set up by `setUp` before the pool makes its first copies.
template <class Component>
void AddEffectPool(const std::string& name, const std::function<void(Component&)>& setUp = {}) {
    EasyPoolMgr* pools = EasyPoolMgr::I();
    if (engine::Transform* own = pools->transform()->Find(name)) {
        // The old pool gives up its name before it is destroyed, so a lookup finds the new one
        // whether or not the old object is already gone.
        own->gameObject()->SetName(name + " (replaced)");
        engine::Destroy(own->gameObject());
    }
    engine::GameObject* poolObject = engine::GameObject::Create(name, pools->gameObject());
    // The pool stays inactive until cloneObject is set, since its copies are made from that
    // template.
    poolObject->SetActive(false);
    auto* pool = poolObject->AddComponent<BhvEasyPool>();
    engine::GameObject* effect = engine::GameObject::Create(name, poolObject);
    auto* component = effect->AddComponent<Component>();
    // setUp may be left out, and calling an empty std::function would throw.
    if (setUp) setUp(*component);
    pool->cloneObject = effect;
    poolObject->SetActive(true);
    // Runs once more after the pool is complete, so that the registry takes it up and ShowEffect
    // can find it by name.
    pools->init();
}

}  // namespace zeph::testing
