// The testers' root in the window host: the floating test button, its panel (frame-rate readout and its
// toggle, the prop refresh, the ad panel) and the corner frame-rate counter. Its texts are plain English:
// only testers see them.

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "online/OSAdConfigProvider.h"
#include "screens/FPSWatcher.h"
#include "screens/ScreenBuild.h"
#include "screens/ScreenTemplates.h"
#include "screens/TestADUI.h"
#include "screens/UITestRoot.h"

#include <string>

namespace zeph {

using engine::GameObject;
using engine::Transform;
namespace sb = screen_build;

namespace {

engine::Button* Labelled(const std::string& name, Transform* parent, float x, float y, float w, float h,
                         const std::string& words, int size = 36) {
    engine::Button* button = sb::Btn(name, parent, x, y, w, h, "button");
    sb::Label(button->transform(), "label", words, size);
    return button;
}

// An on/off switch named `name`: a button-like rect with a check mark at its left that shows the state.
engine::Toggle* Switch(const std::string& name, Transform* parent, float x, float y, float w, float h,
                       const std::string& words) {
    engine::RectTransform* rect = sb::Rect(name, parent, x, y, w, h);
    sb::Picture(rect, "button");
    engine::Image* mark =
        sb::Picture(sb::Rect("checkmark", rect->transform(), -w / 2 + h / 2, 0, h * 0.5f, h * 0.5f), "",
                    {0.2f, 0.9f, 0.3f, 1});
    mark->raycastTarget = false;
    sb::Label(rect->transform(), "label", words, 36);
    auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
    toggle->graphic = mark;
    return toggle;
}

// The ad panel: one button per operation, named after it, two to a row, then the network toggle and the
// close button.
void BuildAdPanel(Transform* parent) {
    GameObject* holder = sb::Rect("TestAD", parent, 0, -170, 500, 100)->gameObject();
    auto* ads = holder->AddComponent<TestADUI>();
    Labelled("TestADButton", holder->transform(), 0, 0, 500, 100, "Ad tests");
    // Over the middle of the screen (the holder sits 70 below it).
    engine::RectTransform* panelRect = sb::Rect("ADPanel", holder->transform(), 0, 70, 1000, 1500);
    sb::Picture(panelRect, "", {0.12f, 0.12f, 0.16f, 0.96f});
    GameObject* panel = panelRect->gameObject();
    ads->panel = panel;
    int slot = 0;
    // The centre of the next slot, two to a row from the top.
    const auto next = [&slot]() -> engine::Vec2 {
        const engine::Vec2 at{slot % 2 == 0 ? -245.0f : 245.0f,
                              675.0f - static_cast<float>(slot / 2) * 125.0f};
        ++slot;
        return at;
    };
    for (std::string_view op : TestADUI::kButtonOperations) {
        const engine::Vec2 at = next();
        Labelled(std::string(op), panel->transform(), at.x, at.y, 470, 105, std::string(op), 30);
    }
    const engine::Vec2 at = next();
    Switch("ChangeAD", panel->transform(), at.x, at.y, 470, 105, "MAX network");
    const engine::Vec2 close = next();
    Labelled("Close", panel->transform(), close.x, close.y, 470, 105, "Close");
    panel->SetActive(false);
}

}  // namespace

GameObject* BuildTestRoot(Transform* parent) {
    const bool debug = OSAdConfigProvider::Instance().IsDebug();
    GameObject* rootObject = sb::Full("UITestRoot", parent)->gameObject();
    rootObject->SetActive(false);
    Transform* root = rootObject->transform();

    engine::Button* btnTest = Labelled("btnTest", root, 0, 0, 160, 160, "Test");

    // The panel over the middle of the screen: the readout and its switch at the top, the buttons below.
    engine::RectTransform* panelRect = sb::Rect("TestPanel", root, 0, 100, 900, 800);
    sb::Picture(panelRect, "", {0.08f, 0.08f, 0.1f, 0.94f});
    Transform* panel = panelRect->transform();
    engine::Text* fpsText = sb::Caption(panel, "fpsText", 0, 310, 600, 90, 52, {1, 0, 0, 1});
    engine::Toggle* fpsTog = Switch("fpsTog", panel, 0, 200, 500, 90, "Frame rate");
    fpsTog->SetIsOnWithoutNotify(true);
    engine::Button* infinite = Labelled("btnInfiniteProp", panel, 0, 70, 500, 100, "Refresh props");
    Labelled("btnClose", panel, 0, -300, 500, 100, "Close");
    BuildAdPanel(panel);

    auto* test = rootObject->AddComponent<UITestRoot>();
    test->btnTest = btnTest->gameObject();
    test->TestPanel = panelRect->gameObject();
    test->fpsText = fpsText;
    test->fpsTog = fpsTog;
    test->InfinitePropText = infinite->GetComponentInChildren<engine::Text>();
    // The scene's debug switch is the app configuration's: testers' builds carry "Debug" on.
    test->isDebug = debug;

    // The corner counter only in debug set-ups; the test root owns the target frame rate.
    engine::RectTransform* cornerRect = sb::Rect("FPSWatcher", root, 0, 0, 100, 30);
    cornerRect->SetPivot({0, 1});
    cornerRect->Set({0, 1}, {0, 1}, {10, -10}, {100, 30});
    engine::Text* corner = sb::Label(cornerRect->transform(), "label", "", 40);
    corner->alignment = engine::Text::Anchor::UpperLeft;
    corner->wrap = false;
    auto* watcher = rootObject->AddComponent<FPSWatcher>();
    watcher->label = corner;
    watcher->showFPS = debug;
    watcher->SetTargetFrameRate = false;
    rootObject->SetActive(true);
    return rootObject;
}

}  // namespace zeph
