/*
 * Loads the target scene in the background while a bar fills, then lets the scene take over.
 */
#include "screens/UIAsyLoading.h"

#include "board/UIlevel.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/graphics/Image.h"

#include <memory>

namespace zeph {

void UIAsyLoading::Start() {
    StartCoroutine(LoadTargetScene(UIlevel::LoadSceneName));
}

// The name is taken by value, so the coroutine keeps its own copy across frames.
engine::Routine UIAsyLoading::LoadTargetScene(std::string scene) {
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(scene);
    if (!load) {
        // Waiting on a load that never began would hold this screen for ever.
        if (scene == kFallbackScene) {
            engine::log::Error("UIAsyLoading: scene '{}' cannot be loaded; staying here", scene);
            co_return;
        }
        engine::log::Error("UIAsyLoading: scene '{}' cannot be loaded; loading '{}' instead", scene,
                           kFallbackScene);
        load = engine::SceneManager::LoadSceneAsync(kFallbackScene);
        if (!load) {
            engine::log::Error("UIAsyLoading: scene '{}' cannot be loaded either; staying here",
                               kFallbackScene);
            co_return;
        }
    }
    // Activation is held back so that the new scene cannot replace this screen before the bar is
    // full.
    load->allowSceneActivation = false;
    Show(0.0f);
    // The bar climbs one step a frame towards the real progress; at progress 0.5 it stops on
    // reaching 0.5 and polls again each frame.
    while (shown_ < 0.9f) {
        const float progress = load->progress();  // a held load stops at 0.9
        while (shown_ < progress) {
            Show(shown_ + kStep);
            co_await engine::WaitFrame{};
        }
        co_await engine::WaitFrame{};
    }
    // The last tenth is not measured: it fills step by step once the load is waiting.
    while (shown_ < 1.0f) {
        Show(shown_ + kStep);
        co_await engine::WaitFrame{};
    }
    load->allowSceneActivation = true;
}

void UIAsyLoading::Show(float value) {
    shown_ = value;
    if (engine::Image* bar = uiBar.Get()) bar->SetFillAmount(value);
}

}  // namespace zeph
