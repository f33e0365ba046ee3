#pragma once
// The two loader screens. Zeph::UILoader is the application's entry, in the first scene: it makes the
// persistent session object, loads the saved session, sets the log switch from the configuration,
// starts the device-information plugin and loads scene "Game" in the background, held back until its own
// bar is full (2 s of unpaused frames) and the online session says the game may start. UILoader is a
// second, plain loader: its bar follows the real load, with "Loading." dots, and no session steps.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/task/Task.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include <memory>
#include <string_view>

namespace zeph {

namespace Zeph {

class UILoader : public engine::ComponentT<UILoader> {
  public:
    static constexpr std::string_view kGameScene = "Game";
    // Units of bar per second of frame time: the bar fills in 2 s whatever the real load does.
    static constexpr float kFillRate = 50.0f;

    engine::Handle<engine::Image> uiBar;
    // Kept as a float on purpose: at 1/60 s the sum reaches 100 on frame 120 (a double would need 121).
    float loadProgress = 0.0f;
    std::shared_ptr<engine::AsyncOperation> sceneLoadOperation;
    bool loadCompleted = false;
    engine::Handle<engine::GameObject> logConsole;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Makes the session object "OSGameManager" unless one exists.
    static void EnsureSessionObject();
    engine::Task<> LoadGameScene();

  private:
    void SetDebugSwitch();
};

}  // namespace Zeph

class UILoader : public engine::ComponentT<UILoader> {
  public:
    engine::Handle<engine::Image> uiBar;
    engine::Handle<engine::Image> title;
    engine::Handle<engine::Text> loadingTxt;
    float dotTimer = 0.0f;

    void Start() override;
    void Update() override;

    engine::Task<> LoadGameScene();
    // The dots at a point of the 1.2 s cycle: "Loading." below 0.3 s, "Loading.." below 0.6 s,
    // "Loading..." below 0.9 s; from 0.9 s empty, meaning the text shown stays.
    [[nodiscard]] static std::string_view DotsAt(float seconds);
};

}  // namespace zeph
