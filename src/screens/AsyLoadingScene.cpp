/*
 * Registers the builder of the "AsyLoading" scene and makes that scene in code, a camera and a
 * canvas with the loading screen under it. Objects are made from parent to child, since each
 * helper takes the parent to hang the new one on. The link to the running code is uiBar: the
 * builder leaves the bar empty and hands it to UIAsyLoading.
 */
#include "screens/AsyLoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/AtlasCache.h"
#include "engine/scene/CameraComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "screens/ScreenBuild.h"
#include "screens/UIAsyLoading.h"

#include <memory>

#include <memory>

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
    // The frame is 800 x 56 and the bar inside it 776 x 36, which leaves a margin of 12 at each
    // side and 10 above and below.
    RectTransform* frame = sb::Rect("barBg", screen->transform(), 0, -40, 800, 56);
    sb::Picture(frame, "bar_bg");
    // A fill without caps: a rounded bar sprite would squeeze its end into the filled part.
    Image* bar = sb::Picture(sb::Rect("uiBar", frame->transform(), 0, 0, 776, 36), "");
    // Without the atlas sprite the bar keeps what Picture gave it, and the fill settings below
    // still apply.
    if (auto fill = AtlasCache::GetSprite("art/editor", "loading_fill"))
        bar->sprite = std::make_shared<const Sprite>(std::move(*fill));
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
