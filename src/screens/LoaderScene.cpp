#include "screens/LoaderScene.h"

#include "QelUtils/pools/EasyPoolMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/scene/CameraComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "screens/LogConsole.h"
#include "screens/ScreenBuild.h"
#include "screens/ScreenTemplates.h"
#include "screens/SessionPopupHost.h"
#include "screens/TipManager.h"
#include "screens/UILoader.h"
#include "screens/UIManager.h"

#include <string>

namespace zeph {

using engine::GameObject;
using engine::Transform;
namespace sb = screen_build;

namespace {

GameObject* LogConsoleObject(Transform* parent) {
    auto* panel = sb::Rect("logConsole", parent, 0, 760, 1040, 720);
    GameObject* go = panel->gameObject();
    go->SetActive(false);  // the loader shows it when the configuration's debug flag is on
    sb::Picture(panel, "", {0, 0, 0, 0.6f})->raycastTarget = false;
    engine::Text* text =
        sb::Label(sb::Rect("lines", panel->transform(), 0, 0, 1000, 690)->transform(), "label", "", 26);
    text->bold = false;
    text->wrap = true;
    text->supportRichText = false;  // log lines are shown as written
    text->language = "ZH";          // the session's lines are partly Chinese; its face draws Latin too
    text->alignment = engine::Text::Anchor::LowerLeft;
    go->AddComponent<LogConsole>()->output = text;
    return go;
}

void BuildLoader(engine::Scene&) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::CameraComponent>();

    GameObject* canvasObject = GameObject::Create("UI Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 2400.0f};
    scaler->matchWidthOrHeight = 0.5f;
    Transform* ui = canvasObject->transform();

    GameObject* screen = sb::Full("UILoader", ui)->gameObject();
    screen->SetActive(false);  // the loader wakes with its fields set
    sb::Picture(sb::Full("background", screen->transform()), "", {0.13f, 0.16f, 0.32f, 1});
    sb::Label(sb::Rect("title", screen->transform(), 0, 300, 900, 240)->transform(), "label", "zeph", 180,
              {1, 0.86f, 0.35f, 1});
    auto* barBack = sb::Rect("barBg", screen->transform(), 0, -700, 820, 64);
    sb::Picture(barBack, "bar_bg");
    // A plain quad: a filled sprite would cut the art's rounded ends into steps.
    engine::Image* bar =
        sb::Picture(sb::Rect("uiBar", barBack->transform(), 0, 0, 796, 44), "", {1, 0.72f, 0.2f, 1});
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->fillOrigin = 0;
    bar->SetFillAmount(0.0f);
    auto* loader = screen->AddComponent<Zeph::UILoader>();
    loader->uiBar = bar;
    loader->logConsole = LogConsoleObject(screen->transform());

    // The window host over the loader, then the toasts over every window.
    GameObject* hostObject = sb::Full("UIRoot", ui)->gameObject();
    hostObject->SetActive(false);
    auto* host = hostObject->AddComponent<UIManager>();
    host->mTemplateList = {"UIAdLoadingTip", "UIPopProhibit", "UIRestartAPP", "UIResetLogin"};
    Transform* toastRoot = sb::Rect("ZeroRoot", ui, 0, 0, 0, 0)->transform();
    hostObject->AddComponent<SessionPopupHost>()->toastRoot = toastRoot;
    // The session's notices (login, strategy, ads) show here as the game's toasts, over every window.
    BuildToastHost(ui);

    GameObject* pools = GameObject::Create("EasyPoolMgr");
    engine::Templates::Instantiate(std::string(TipManager::kMsgPool), pools->transform());
    pools->AddComponent<EasyPoolMgr>();

    hostObject->SetActive(true);
    screen->SetActive(true);
}

}  // namespace

void RegisterLoaderScene() {
    RegisterTipTemplates();
    RegisterSessionTemplates();
    engine::SceneManager::RegisterScene(std::string(kLoaderScene), BuildLoader);
}

}  // namespace zeph
