// The template of the practice balance's win window, "Zeph.UIGameWin": the grant as a rolling number,
// the button row (shown a second after the opening) and the close button. Layout in pixels of the
// 1080 x 2400 reference screen.

#include "QelUI/UIPopAnimate.h"
#include "QelUI/UIRollNumber.h"
#include "QelUI/UISwitchChild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "screens/ScreenBuild.h"
#include "screens/ScreenTemplates.h"
#include "screens/ZephUIGameWin.h"

namespace zeph {

using engine::GameObject;
using engine::RectTransform;
namespace sb = screen_build;

namespace {

const engine::UiColor kInk{0.23f, 0.16f, 0.35f, 1};

GameObject* BuildPracticeWin(engine::Transform* parent) {
    sb::Window w = sb::MakeWindow("Zeph.UIGameWin", parent, 900, 1100);
    auto* win = w.root->AddComponent<Zeph::UIGameWin>();
    sb::Picture(sb::Rect("ribbon", w.content, 0, 460, 800, 170), "ribbon");
    sb::Picture(sb::Rect("coin", w.content, 0, 220, 220, 220), "coin");
    engine::Text* grant = sb::Caption(w.content, "fRBText", 0, 20, 600, 110, 88, kInk);
    auto* roll = grant->gameObject()->AddComponent<UIRollNumber>();
    roll->textLabel = grant;
    roll->playAtStart = false;
    win->fRBText = roll;
    RectTransform* row = sb::Rect("btnNode", w.content, 0, -300, 800, 200);
    sb::Rect("none", row->transform(), 0, 0, 800, 200);
    GameObject* buttons = sb::Rect("buttons", row->transform(), 0, 0, 800, 200)->gameObject();
    sb::Btn("btnADGain", buttons->transform(), -200, 0, 340, 140, "button", "icon_video");
    sb::Btn("btnGain", buttons->transform(), 200, 0, 340, 140, "button", "coin");
    win->btnNode = row->gameObject()->AddComponent<UISwitchChild>();
    win->btnNode->parent = row->transform();
    sb::Btn("btnClose", w.content, 380, 480, 100, 100, "tile", "icon_close");
    w.root->SetActive(true);
    return w.root;
}

}  // namespace

void RegisterPracticeTemplates() {
    engine::Templates::Register("Zeph.UIGameWin", BuildPracticeWin);
}

}  // namespace zeph
