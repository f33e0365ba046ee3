// The session's pop-ups: the restart prompt, the prohibit window, the loading overlay and the re-login
// pop-up. Their texts are word-table keys, shown in the current language.

#include "QelUI/UIPopAnimate.h"
#include "engine/core/Templates.h"
#include "i18n/I18NText.h"
#include "i18n/TextKeys.h"
#include "screens/ScreenBuild.h"
#include "screens/ScreenTemplates.h"
#include "screens/UIAdLoadingTip.h"
#include "screens/UIPopProhibit.h"
#include "screens/UIResetLogin.h"
#include "screens/UIRestartAPP.h"

#include <string>

namespace zeph {

using engine::GameObject;
using engine::Transform;
namespace sb = screen_build;

namespace {

// A label of the word-table key `key`, kept in the current language.
// Ink of the texts on a panel; button labels stay white on the button.
constexpr engine::UiColor kInk{0.36f, 0.22f, 0.12f, 1};

engine::Text* Words(Transform* parent, const std::string& name, float x, float y, float w, float h,
                    std::string_view key, int size, bool wrap = false, engine::UiColor colour = kInk) {
    engine::Text* text = sb::Label(sb::Rect(name, parent, x, y, w, h)->transform(), "label",
                                   "$" + std::string(key), size, colour);
    text->wrap = wrap;
    text->gameObject()->AddComponent<I18NText>();
    return text;
}

// A button with a background and a word-table label.
engine::Button* WordsButton(const std::string& name, Transform* parent, float x, float y,
                            std::string_view key) {
    engine::Button* button = sb::Btn(name, parent, x, y, 420, 130, "button");
    Words(button->transform(), "txt", 0, 0, 380, 110, key, 48, false, engine::UiColor::White());
    return button;
}

// A full-screen window, hidden while built, with a dark backdrop and a panel: the pop animation's parts.
struct PopWindow {
    GameObject* window;
    engine::RectTransform* content;
    UIPopAnimate* pop;
};

PopWindow MakePopWindow(const char* name, Transform* parent, float panelHeight) {
    GameObject* window = sb::Full(name, parent)->gameObject();
    window->SetActive(false);
    engine::Image* dark = sb::Backdrop(window->transform());
    auto* content = sb::Rect("content", window->transform(), 0, 0, 900, panelHeight);
    sb::Picture(content, "panel");
    auto* pop = window->AddComponent<UIPopAnimate>();
    pop->darkImage = dark;
    pop->content = content->gameObject();
    pop->isAutoStartAnimate = false;
    pop->isAutoEndAnimate = false;
    pop->isFadeOutDisable = true;
    return {window, content, pop};
}

GameObject* RestartApp(Transform* parent) {
    PopWindow w = MakePopWindow("UIRestartAPP", parent, 720);
    Transform* c = w.content->transform();
    Words(c, "title", 0, 250, 800, 100, text_keys::restart_title, 60);
    Words(c, "tip", 0, 40, 780, 260, text_keys::restart_tip, 44, true);
    WordsButton("btnGain", c, 0, -230, text_keys::restart_btn);
    auto* window = w.window->AddComponent<UIRestartAPP>();
    window->pop = w.pop;
    w.window->SetActive(true);
    return w.window;
}

GameObject* PopProhibit(Transform* parent) {
    PopWindow w = MakePopWindow("UIPopProhibit", parent, 720);
    Transform* c = w.content->transform();
    Words(c, "title", 0, 250, 800, 100, text_keys::prohibit_title, 60);
    Words(c, "tip", 0, 40, 780, 260, text_keys::prohibit_tip, 44, true);
    engine::Button* close = WordsButton("btnClose", c, 0, -230, text_keys::prohibit_btn);
    auto* window = w.window->AddComponent<UIPopProhibit>();
    window->pop = w.pop;
    engine::Handle<UIPopProhibit> handle(window);
    close->onClick.AddListener([handle] {
        if (UIPopProhibit* p = handle.Get()) p->Close();
    });
    w.window->SetActive(true);
    return w.window;
}

GameObject* ResetLogin(Transform* parent) {
    PopWindow w = MakePopWindow("UIResetLogin", parent, 560);
    Transform* c = w.content->transform();
    Words(c, "tip", 0, 80, 780, 260, text_keys::reset_login_tip, 44, true);
    engine::Button* close = WordsButton("btnClose", c, 0, -160, text_keys::reset_login_btn);
    auto* window = w.window->AddComponent<UIResetLogin>();
    window->pop = w.pop;
    engine::Handle<UIResetLogin> handle(window);
    close->onClick.AddListener([handle] {
        if (UIResetLogin* p = handle.Get()) p->Close();
    });
    w.window->SetActive(true);
    return w.window;
}

// No pop animation: the overlay shows and hides its object. The backdrop takes the touches meanwhile.
GameObject* AdLoadingTip(Transform* parent) {
    GameObject* window = sb::Full("UIAdLoadingTip", parent)->gameObject();
    window->SetActive(false);
    sb::Picture(sb::Full("dark", window->transform()), "", {0, 0, 0, 0.45f});
    auto* panel = sb::Rect("panel", window->transform(), 0, 0, 560, 200);
    sb::Picture(panel, "panel");
    Words(panel->transform(), "tip", 0, 0, 520, 160, text_keys::loading_tip, 48);
    window->AddComponent<UIAdLoadingTip>();
    return window;
}

}  // namespace

void RegisterSessionTemplates() {
    engine::Templates::Register("UIRestartAPP", RestartApp);
    engine::Templates::Register("UIPopProhibit", PopProhibit);
    engine::Templates::Register("UIAdLoadingTip", AdLoadingTip);
    engine::Templates::Register("UIResetLogin", ResetLogin);
}

}  // namespace zeph
