/*
 * Both loaders start the scene load with activation held back and release it once their bar is
 * full. The first splits the work: a coroutine leaves the operation in a member, and Update fills
 * the bar by time and then activates the scene through that member. The second keeps the operation
 * inside one coroutine that also moves the bar, while its Update cycles the dots.
 */
#include "screens/UILoader.h"

#include "device_analytics/DeviceInfoBridge.h"
#include "device_analytics/ThinkingAnalyticsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/Wait.h"
#include "engine/time/Time.h"
#include "online/DeviceInfoArrival.h"
#include "online/OSAdConfigProvider.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"

#include <string>

namespace zeph {

namespace log = engine::log;
using engine::Task;

namespace Zeph {

void UILoader::Awake() {
    EnsureSessionObject();
    OSDataManager::Instance().Init();
}

void UILoader::EnsureSessionObject() {
    OSGameManager::EnsureSessionObject();
}

void UILoader::Start() {
    SetDebugSwitch();
    DeviceInfoArrival::Install();
    DeviceNative::DeviceInfoBridge::Init();
    LoadGameScene().Forget(Watch());
}

void UILoader::SetDebugSwitch() {
    const bool debug = OSAdConfigProvider::Instance().IsDebug();
    // Debug off quiets the log but keeps errors: a failure must stay visible in a release build too.
    log::SetMinimumLevel(debug ? engine::LogLevel::Debug : engine::LogLevel::Error);
    if (engine::GameObject* console = logConsole.Get()) console->SetActive(debug);
}

Task<> UILoader::LoadGameScene() {
    sceneLoadOperation = engine::SceneManager::LoadSceneAsync(kGameScene);
    if (!sceneLoadOperation) co_return;
    sceneLoadOperation->allowSceneActivation = false;
    co_await engine::async::NextFrame();
}

void UILoader::Update() {
    OSGameManager* session = OSGameManager::I();
    // A pause freezes the bar where it stands. With no session the bar still fills, but the start
    // test below holds the scene back.
    if ((session != nullptr && session->isPauseGame) || loadCompleted) return;
    if (loadProgress < 100.0f) loadProgress += engine::Time::DeltaTime() * kFillRate;
    if (engine::Image* bar = uiBar.Get()) bar->SetFillAmount(loadProgress / 100.0f);
    if (loadProgress >= 100.0f && session != nullptr && session->isStartGame) {
        // The flag ends further updates, so the activation and the analytics event happen once.
        loadCompleted = true;
        if (sceneLoadOperation) sceneLoadOperation->allowSceneActivation = true;
        if (ThinkingAnalyticsManager* analytics = ThinkingAnalyticsManager::I())
            analytics->TrackEnterGameSceneEvent();
    }
}

}  // namespace Zeph

void UILoader::Start() {
    // Multi-touch needs no switching off: the engine's UI follows a single pointer.
    if (engine::Image* picture = title.Get()) picture->SetNativeSize();
    LoadGameScene().Forget(Watch());
}

std::string_view UILoader::DotsAt(float seconds) {
    if (seconds < 0.3f) return "Loading.";
    if (seconds < 0.6f) return "Loading..";
    if (seconds < 0.9f) return "Loading...";
    return {};
}

void UILoader::Update() {
    dotTimer += engine::Time::DeltaTime();
    const std::string_view dots = DotsAt(dotTimer);
    // An empty view leaves the text alone, so three dots show from 0.6 s until the reset at 1.2 s,
    // twice as long as one or two dots.
    if (engine::Text* text = loadingTxt.Get(); text && !dots.empty()) text->text = std::string(dots);
    if (dotTimer >= 1.2f) dotTimer = 0.0f;
}

Task<> UILoader::LoadGameScene() {
    float shown = 0.0f;
    std::shared_ptr<engine::AsyncOperation> operation =
        engine::SceneManager::LoadSceneAsync(Zeph::UILoader::kGameScene);
    if (!operation) co_return;
    operation->allowSceneActivation = false;
    // The bar chases the reported progress by frame time, so reaching 0.9 takes about 0.9 s even
    // if the scene loads at once. Once it has caught up, the outer wait yields a frame instead of
    // spinning.
    while (shown < 0.9f) {
        const float progress = operation->progress();
        while (shown < progress) {
            shown += engine::Time::DeltaTime();
            if (engine::Image* bar = uiBar.Get()) bar->SetFillAmount(shown);
            co_await engine::async::NextFrame();
        }
        co_await engine::async::NextFrame();
    }
    // The last tenth goes by frame count: from 0.9, steps of 0.01 take about 10 frames.
    while (shown < 1.0f) {
        shown += 0.01f;
        if (engine::Image* bar = uiBar.Get()) bar->SetFillAmount(shown);
        co_await engine::async::NextFrame();
    }
    operation->allowSceneActivation = true;
}

}  // namespace zeph
