#pragma once
// Scene "Game" as the screen benchmarks run it: a fresh preference store in a temporary folder, the
// shipped assets, the recording audio device, the null render target on a 1080 × 2400 screen, physics,
// a scripted ad service and the screens' services with clean sign-in and task records (signed today, so
// no sign-in window opens). The scene is loaded and stepped until the first level waits for a shot; all
// of it is shut down again when the object goes.

#include "QelUtils/prefs/EnginePrefsStore.h"
#include "ads/AdServiceLocator.h"
#include "ads/ScriptedAdService.h"
#include "board/GameManager.h"
#include "board/GameScene.h"
#include "board/GameServices.h"
#include "engine/app/Rendering.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/Resources.h"
#include "engine/ui/UI.h"
#include "progress/DataSaveManager.h"
#include "screens/ScreenServices.h"
#include "tests/screens/CleanRecords.h"
#include "tests/support/StepFrames.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zeph::bench {

class GameSceneBench {
  public:
    // `beforeLoad` runs once the services are in place, before the scene loads.
    explicit GameSceneBench(const std::string& folderName, const std::function<void()>& beforeLoad = {})
        : folder_(folderName) {
        engine::log::SetEnabled(false);
        engine::Prefs::Open(folder_ / "prefs.sqlite");
        UseEnginePrefs();
        engine::Resources::SetRoot(std::filesystem::path(ZEPH_SOURCE_DIR) / "assets");
        engine::AudioSystem::Init(true);
        engine::RenderSystemDef def;
        def.headless = true;
        def.target = engine::RenderTargetKind::Null;
        engine::StartRendering(def);
        engine::UI::SetScreenSize(1080, 2400);
        engine::Physics2D::Install();
        AdServiceLocator::Set(std::make_shared<ScriptedAdService>());
        InstallScreenServices();
        GameServices::UseSignIn(std::make_shared<testing::CleanSignIn>());
        GameServices::UseTasks(std::make_shared<testing::CleanTasks>());
        if (beforeLoad) beforeLoad();
        RegisterGameScene();
        engine::SceneManager::LoadScene("Game");
        for (int i = 0; i < 900 && !LevelStarted(); ++i) testsupport::StepFrame();
    }
    ~GameSceneBench() {
        engine::PlayerLoop::Shutdown();
        engine::PlayerLoop::ClearHooks();
        engine::RenderSystem::Shutdown();
        engine::Physics2D::Reset();
        engine::AudioSystem::Shutdown();
        AdServiceLocator::Set(nullptr);
        GameServices::UseStandIns();
        DataSaveManager::Destroy();
        engine::Prefs::Close();
        engine::log::SetEnabled(true);
    }
    GameSceneBench(const GameSceneBench&) = delete;
    GameSceneBench& operator=(const GameSceneBench&) = delete;

    [[nodiscard]] static bool LevelStarted() { return GameManager::GetGameStatus() == GameStatus::idle; }

  private:
    testsupport::TempFolder folder_;
};

}  // namespace zeph::bench
