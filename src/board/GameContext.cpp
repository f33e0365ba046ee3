/*
 * Forwards each accessor to the singleton or service that owns the object, so the initialised flag
 * is the one piece of state kept here. Init fills those objects in a fixed order: level table,
 * save, sign-in record, tasks, then the level to play. The later steps ask the earlier ones
 * questions (first game, first login today, saved level), so they cannot move up.
 */
#include "board/GameContext.h"

#include "audio_fx/AudioManager.h"
#include "audio_fx/VibrationController.h"
#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "board/GameFlowControl.h"
#include "board/GameSceneRefs.h"
#include "board/GameServices.h"
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "engine/tween/Tween.h"

#include <fstream>
#include <iterator>

namespace zeph {

bool& GameContext::Initialised() {
    static bool initialised = false;
    return initialised;
}

GameFlowControl& GameContext::FlowControl() {
    return GameFlowControl::Instance();
}
AudioManager& GameContext::Audio() {
    return AudioManager::Instance();
}
bool GameContext::IsFreePropLevel() {
    // The class name is qualified because inside GameContext the plain name finds the GameData()
    // accessor, which hides the class.
    return zeph::GameData::I().mLv == 2;
}
zeph::GameData& GameContext::GameData() {
    return zeph::GameData::I();
}
ConfigManager& GameContext::Config() {
    return ConfigManager::Instance();
}
IDataSave& GameContext::DataSave() {
    return GameServices::DataSave();
}
ISignInRecord& GameContext::TimeRecord() {
    return GameServices::SignIn();
}
IDailyTasks& GameContext::Tasks() {
    return GameServices::Tasks();
}
GameSceneRefs& GameContext::SceneRefs() {
    return GameSceneRefs::Instance();
}
QelNative::Vibrations::VibrationController& GameContext::Vibration() {
    return QelNative::Vibrations::VibrationController::Instance();
}
IGameTips& GameContext::Tips() {
    return GameServices::Tips();
}

void GameContext::Init() {
    Initialised() = true;
    ConfigManager::Init();
    IDataSave& save = GameServices::DataSave();
    save.Init();
    GameServices::SignIn().Init();
    GameServices::Tasks().Load();
    // Clearing the flag after the grant keeps the next start from topping the props up again.
    if (save.IsFirstGame()) {
        zeph::GameData::I().ResetPropData();
        save.ClearFirstGame();
    }
    // Runs after Load so that the new day's reset acts on the loaded tasks.
    if (GameServices::SignIn().IsFirstLoginToday()) GameServices::Tasks().Reset();
    // Settings below may replace this value in memory only; the save follows at the next win. With
    // 3 saved and a start level of 7, winning makes mLv 8 and SaveData stores 8.
    zeph::GameData::I().mLv = save.GetLv();
    // Tooling: a run may start at a chosen level, or play a level string from a file.
    if (const int start = engine::Settings::GetInt("game.startLevel", -1); start >= 0)
        zeph::GameData::I().mLv = start;
    if (const std::string file = engine::Settings::GetString("game.levelFile"); !file.empty()) {
        std::ifstream in(file, std::ios::binary);
        if (in.is_open()) {
            // The extra parentheses around the first iterator keep this from being parsed as a
            // function declaration.
            std::string map((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            while (!map.empty() && (map.back() == '\n' || map.back() == '\r')) map.pop_back();
            ConfigManager::UseFixtureMap(std::move(map));
        } else {
            engine::log::Error("GameContext: cannot read the level file {}", file);
        }
    }
    // 500 tweeners and 500 sequences.
    engine::Tweens::Reserve(1000);
}

}  // namespace zeph
