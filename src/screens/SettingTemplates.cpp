// The templates of the two settings windows: "UIGameSetting" (the pause window of a level) and
// "UIUserSetting" (switches, links, languages and version). Layout in pixels of the 1080 x 2400 reference
// screen; the button names are the ones the windows' click handlers switch on.

#include "QelUI/UIPopAnimate.h"
#include "QelUI/UISwitchChild.h"
#include "engine/core/Templates.h"
#include "engine/ui/widgets/Dropdown.h"
#include "screens/ScreenBuild.h"
#include "screens/ScreenTemplates.h"
#include "screens/UIGameSetting.h"
#include "screens/UIUserSetting.h"

namespace zeph {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::UiColor;
namespace sb = screen_build;

namespace {

const UiColor kInk{0.23f, 0.16f, 0.35f, 1};

// A switch row: a caption and a button named `name` whose switch shows child 0 (on) or 1 (off).
UISwitchChild* SwitchRow(const char* name, const char* caption, Transform* parent, float y) {
    sb::Label(sb::Rect(std::string(name) + "Caption", parent, -150, y, 360, 110)->transform(), "label",
              caption, 50, kInk);
    engine::Button* button = sb::Btn(name, parent, 200, y, 240, 110, "tile");
    RectTransform* state = sb::Rect("state", button->transform(), 0, 0, 240, 110);
    GameObject* on = sb::Rect("on", state->transform(), 0, 0, 240, 110)->gameObject();
    sb::Picture(on->GetComponent<RectTransform>(), "button")->raycastTarget = false;
    sb::Picture(sb::Rect("icon", on->transform(), 0, 0, 80, 80), "icon_sound_on")->raycastTarget = false;
    GameObject* off = sb::Rect("off", state->transform(), 0, 0, 240, 110)->gameObject();
    sb::Picture(off->GetComponent<RectTransform>(), "button_pressed")->raycastTarget = false;
    sb::Picture(sb::Rect("icon", off->transform(), 0, 0, 80, 80), "icon_sound_off")->raycastTarget = false;
    auto* sw = button->gameObject()->AddComponent<UISwitchChild>();
    sw->parent = state->transform();  // set now: the template is read before it wakes
    return sw;
}

GameObject* BuildGameSetting(Transform* parent) {
    sb::Window w = sb::MakeWindow("UIGameSetting", parent, 860, 1000);
    auto* settings = w.root->AddComponent<UIGameSetting>();
    settings->pop = w.pop;
    settings->scMusic = SwitchRow("scMusic", "Music", w.content, 260);
    settings->scSound = SwitchRow("scSound", "Sound", w.content, 110);
    settings->scShake = SwitchRow("scShake", "Vibration", w.content, -40);
    sb::Btn("mapBtn", w.content, -190, -300, 300, 130, "button", "icon_map");
    sb::Btn("continueBtn", w.content, 190, -300, 300, 130, "button", "icon_next");
    sb::Btn("btnClose", w.content, 380, 450, 100, 100, "tile", "icon_close");
    w.root->SetActive(true);
    return w.root;
}

GameObject* BuildUserSetting(Transform* parent) {
    sb::Window w = sb::MakeWindow("UIUserSetting", parent, 860, 1300);
    auto* settings = w.root->AddComponent<UIUserSetting>();
    settings->pop = w.pop;
    settings->scMusic = SwitchRow("scMusic", "Music", w.content, 440);
    settings->scSound = SwitchRow("scSound", "Sound", w.content, 290);
    settings->scShake = SwitchRow("scShake", "Vibration", w.content, 140);

    // The language list: its caption shows the chosen label; the template selects the first.
    RectTransform* box = sb::Rect("dropdown", w.content, 0, -30, 600, 110);
    sb::Picture(box, "tile");
    auto* list = box->gameObject()->AddComponent<engine::Dropdown>();
    list->captionText = sb::Label(box->transform(), "caption", "English", 46);
    list->itemHeight = 100;
    list->itemFontSize = 44;
    list->itemTextColor = kInk;
    list->options.push_back({"English", nullptr, "EN"});
    settings->dropdown = list;

    sb::Label(sb::Btn("privacyBtn", w.content, -190, -250, 320, 110, "button")->transform(), "label",
              "Privacy", 40);
    sb::Label(sb::Btn("serviceBtn", w.content, 190, -250, 320, 110, "button")->transform(), "label", "Terms",
              40);
    settings->txtVersion =
        sb::Label(sb::Rect("txtVersion", w.content, 0, -420, 600, 70)->transform(), "label", "", 36, kInk);
    sb::Btn("closeBtn", w.content, 380, 600, 100, 100, "tile", "icon_close");
    w.root->SetActive(true);
    return w.root;
}

}  // namespace

void RegisterSettingTemplates() {
    engine::Templates::Register("UIGameSetting", BuildGameSetting);
    engine::Templates::Register("UIUserSetting", BuildUserSetting);
}

}  // namespace zeph
