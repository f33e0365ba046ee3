#include "screens/AsyLoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/CameraComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "screens/ScreenBuild.h"
#include "screens/UIAsyLoading.h"

namespace zeph {
namespace {

using namespace zeph::engine;
namespace sb = screen_build;

void BuildAsyLoading(Scene&) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<CameraComponent>()->backgroundColour = {0.10f, 0.12f, 0.26f, 1.0f};

    GameObject* canvasObject = GameObject::Create("LoadingCanvas");
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 2400.0f};
    scaler->matchWidthOrHeight = 0.5f;
    Transform* ui = canvasObject->transform();

    GameObject* screen = sb::Full("UIAsyLoading", ui)->gameObject();
    sb::Picture(sb::Full("bg", screen->transform()), "", {0.10f, 0.12f, 0.26f, 1});
    sb::Label(sb::Rect("title", screen->transform(), 0, 120, 800, 100)->transform(), "label", "Loading", 60);
    RectTransform* frame = sb::Rect("barBg", screen->transform(), 0, -40, 800, 56);
    sb::Picture(frame, "bar_bg");
    Image* bar = sb::Picture(sb::Rect("uiBar", frame->transform(), 0, 0, 780, 40), "bar_fill");
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.0f);
    screen->AddComponent<UIAsyLoading>()->uiBar = bar;
}

}  // namespace

void RegisterAsyLoadingScene() {
    SceneManager::RegisterScene("AsyLoading", BuildAsyLoading);
}

}  // namespace zeph
