#pragma once
// Scene "Game" of the board's fixture with the real window host, display and windows, the saved progress
// and a scripted ad service, stepped through the whole player loop. Helpers read what was played
// and click the named buttons of a window.

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "QelUtils/prefs/EnginePrefsStore.h"
#include "ads/AdServiceLocator.h"
#include "ads/GameAdControl.h"
#include "ads/ScriptedAdService.h"
#include "board/BoardManager.h"
#include "board/ConfigManager.h"
#include "board/GameContext.h"
#include "board/GameData.h"
#include "board/GameManager.h"
#include "board/GameScene.h"
#include "board/GameServices.h"
#include "board/LevelScreenStandIn.h"
#include "board/UIlevel.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/res/Resources.h"
#include "engine/scene/RenderSystem.h"
#include "engine/settings/Settings.h"
#include "engine/ui/UI.h"
#include "engine/ui/widgets/Button.h"
#include "progress/DataSaveManager.h"
#include "progress/PropSaveManager.h"
#include "progress/RecordFlushRegistry.h"
#include "progress/TaskManager.h"
#include "progress/TimeRecord.h"
#include "screens/ScreenServices.h"
#include "screens/TipManager.h"
#include "screens/UIManager.h"
#include "tests/board/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace zeph::testing {

class GameScreensFixture : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        DataSaveManager::Destroy();
        PropSaveManager::Destroy();
        TipManager::Destroy();
        TimeRecord::Destroy();
        TaskManager::Destroy();
        RecordFlushRegistry::Clear();
        GameAdControl::ResetForTests();
        UIlevel::TryPlayFlag = false;
        // Idle time toward the first levels' guides is kept across levels (and so across tests).
        LevelScreenStandIn::LastShowGuideTime = 0;
        ads = std::make_shared<ScriptedAdService>();
        ads->fallback = {true, 0, 1, std::nullopt};
        AdServiceLocator::Set(ads);
        InstallScreenServices();  // in place of the board's stand-ins
    }
    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        AdServiceLocator::Set(nullptr);
        DataSaveManager::Destroy();
        PropSaveManager::Destroy();
        TipManager::Destroy();
        TimeRecord::Destroy();
        TaskManager::Destroy();
        RecordFlushRegistry::Clear();
        UIlevel::TryPlayFlag = false;
        GameSceneTest::TearDown();
    }

    static UIManager& Host() { return *UIManager::Instance(); }
    template <class T>
    static T* Find() {
        for (engine::GameObject* root : engine::SceneManager::ActiveScene().GetRootGameObjects())
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }

    static int Played(std::string_view clip) {
        const std::string path = "audio/se/" + std::string(clip);
        const auto records = engine::AudioSystem::Recorded();
        return static_cast<int>(
            std::count_if(records.begin(), records.end(), [&](const engine::PlayRecord& r) {
                return r.channel == engine::AudioChannel::Effects && r.clip == path;
            }));
    }
    static std::vector<std::string> PlayedClips() {
        std::vector<std::string> out;
        for (const auto& r : engine::AudioSystem::Recorded())
            if (r.channel == engine::AudioChannel::Effects) out.push_back(r.clip);
        return out;
    }
    // Clicks the first button named `name` under `window` (hidden ones included) as a player would:
    // its click listeners run in this frame.
    static void ClickNamed(engine::Component* window, std::string_view name) {
        for (engine::Button* b : window->gameObject()->GetComponentsInChildren<engine::Button>(true)) {
            if (b->gameObject()->Name() == name) {
                b->onClick.Invoke();
                return;
            }
        }
        ADD_FAILURE() << "no button " << name;
    }

    std::shared_ptr<ScriptedAdService> ads;
};

}  // namespace zeph::testing
