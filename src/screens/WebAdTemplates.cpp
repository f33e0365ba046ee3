// The interactive web ad's window "WebViewWindow": the node its web views go under, and a strip over the
// bottom tenth of the screen, which the web view leaves free, with the close button. A dark backdrop
// keeps the game below from taking presses while the window is open.

#include "ads/GamifyManager.h"
#include "ads/WebViewWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "screens/ScreenBuild.h"
#include "screens/ScreenTemplates.h"
#include "screens/UIManager.h"

namespace zeph {

namespace sb = screen_build;

namespace {

engine::GameObject* BuildWebViewWindow(engine::Transform* parent) {
    engine::GameObject* root = sb::Full("WebViewWindow", parent)->gameObject();
    root->SetActive(false);
    sb::Backdrop(root->transform());
    auto* window = root->AddComponent<WebViewWindow>();
    window->NodeParent = sb::Full("NodeParent", root->transform())->gameObject();
    engine::RectTransform* strip = sb::Full("closeStrip", root->transform());
    strip->Set({0, 0}, {1, 1 - WebViewWindow::kHeightShare}, {0, 0}, {0, 0});
    sb::Picture(strip, "", {0.16f, 0.12f, 0.24f, 1});
    sb::Btn("btnClose", strip->transform(), 0, 0, 140, 140, "tile", "icon_close");
    root->SetActive(true);
    return root;
}

}  // namespace

void RegisterWebAdTemplates() {
    engine::Templates::Register("WebViewWindow", BuildWebViewWindow);
}

void InstallWebAdWindow() {
    GamifyManager::WindowOpener() = []() -> WebViewWindow* {
        UIManager* host = UIManager::Instance();
        return host ? host->OpenWindow<WebViewWindow>(true) : nullptr;
    };
}

}  // namespace zeph
