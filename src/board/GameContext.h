#pragma once
// GameContext: the front door to the game's singletons, and the start-up sequence (level table, saved
// records, first-game props, a new day's tasks, the level to resume), run once per process.

namespace zeph {

class AudioManager;
class ConfigManager;
class GameData;
class GameFlowControl;
class GameSceneRefs;
class IDailyTasks;
class IDataSave;
class IGameTips;
class ISignInRecord;
namespace QelNative::Vibrations {
class VibrationController;
}

class GameContext {
  public:
    [[nodiscard]] static GameFlowControl& FlowControl();
    [[nodiscard]] static AudioManager& Audio();
    // The level on which props cost nothing (index 2).
    [[nodiscard]] static bool IsFreePropLevel();
    [[nodiscard]] static zeph::GameData& GameData();
    [[nodiscard]] static ConfigManager& Config();
    [[nodiscard]] static IDataSave& DataSave();
    [[nodiscard]] static ISignInRecord& TimeRecord();
    [[nodiscard]] static IDailyTasks& Tasks();
    [[nodiscard]] static GameSceneRefs& SceneRefs();
    [[nodiscard]] static QelNative::Vibrations::VibrationController& Vibration();
    [[nodiscard]] static IGameTips& Tips();

    [[nodiscard]] static bool IsInitialised() { return Initialised(); }
    static void Init();
    // Lets Init run again (tests).
    static void ResetForTests() { Initialised() = false; }

  private:
    static bool& Initialised();
};

}  // namespace zeph
