// The practice balance's templates: its win window "Zeph.UIGameWin" (the grant as a rolling number,
// the button row shown a second after the opening, the close button), its withdraw window
// "UIFRBWithdraw" and its widget under the cash layer's top row. Layout in pixels of the 1080 x 2400
// reference screen.

#include "QelUI/UIPopAnimate.h"
#include "QelUI/UIRollNumber.h"
#include "QelUI/UISwitchChild.h"
#include "audio_fx/RBBhvParticle.h"
#include "cash/CashWindows.h"
#include "cash/FRBInfoRoot.h"
#include "cash/UIFRBWithdraw.h"
#include "cash/UIFlyTipRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "screens/ScreenBuild.h"
#include "screens/ScreenTemplates.h"
#include "screens/UIManager.h"
#include "screens/ZephUIGameWin.h"

namespace zeph {

using engine::GameObject;
using engine::RectTransform;
namespace sb = screen_build;

namespace {

const engine::UiColor kInk{0.23f, 0.16f, 0.35f, 1};
const engine::UiColor kGold{1.0f, 0.84f, 0.3f, 1};

// A bar toward the goal: its back and a filled image over it, filled from the left.
engine::Image* Bar(engine::Transform* parent, float x, float y, float w, float h) {
    // The fill is a child of the back with the same size and no offset, so at full amount it
    // covers the back entirely.
    RectTransform* back = sb::Rect("barBack", parent, x, y, w, h);
    sb::Picture(back, "bar_bg");
    engine::Image* fill = sb::Picture(sb::Rect("bar", back->transform(), 0, 0, w, h), "bar_fill");
    fill->raycastTarget = false;
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    // Starts empty; the window or widget that keeps the returned image sets the amount.
    fill->SetFillAmount(0);
    return fill;
}

GameObject* BuildPracticeWin(engine::Transform* parent) {
    sb::Window w = sb::MakeWindow("Zeph.UIGameWin", parent, 900, 1100);
    // The window component comes first so that the parts made below can be stored in its fields as
    // they appear.
    auto* win = w.root->AddComponent<Zeph::UIGameWin>();
    sb::Picture(sb::Rect("ribbon", w.content, 0, 460, 800, 170), "ribbon");
    sb::Picture(sb::Rect("coin", w.content, 0, 220, 220, 220), "coin");
    engine::Text* grant = sb::Caption(w.content, "fRBText", 0, 20, 600, 110, 88, kInk);
    auto* roll = grant->gameObject()->AddComponent<UIRollNumber>();
    // The rolling number writes into the caption on its own object, and the window keeps the
    // UIRollNumber rather than the text.
    roll->textLabel = grant;
    roll->playAtStart = false;
    win->fRBText = roll;
    RectTransform* row = sb::Rect("btnNode", w.content, 0, -300, 800, 200);
    // An empty child placed before "buttons": the row's switch can show it to have no buttons on
    // screen while the row itself stays active. Keep these two in this order.
    sb::Rect("none", row->transform(), 0, 0, 800, 200);
    GameObject* buttons = sb::Rect("buttons", row->transform(), 0, 0, 800, 200)->gameObject();
    // Centres at -200 and 200 with a width of 340 span -370 to -30 and 30 to 370, which leaves 60
    // between the buttons and fits the 800 row.
    sb::Btn("btnADGain", buttons->transform(), -200, 0, 340, 140, "button", "icon_video");
    sb::Btn("btnGain", buttons->transform(), 200, 0, 340, 140, "button", "coin");
    win->btnNode = row->gameObject()->AddComponent<UISwitchChild>();
    // The switch works on the row's own children, so anything else parented to the row would
    // become one more state.
    win->btnNode->parent = row->transform();
    sb::Btn("btnClose", w.content, 380, 480, 100, 100, "tile", "icon_close");
    w.root->SetActive(true);
    return w.root;
}

GameObject* BuildPracticeWithdraw(engine::Transform* parent) {
    sb::Window w = sb::MakeWindow("UIFRBWithdraw", parent, 860, 900);
    auto* window = w.root->AddComponent<UIFRBWithdraw>();
    window->pop = w.pop;
    sb::Picture(sb::Rect("ribbon", w.content, 0, 360, 760, 150), "ribbon");
    sb::Picture(sb::Rect("cash", w.content, 0, 150, 200, 200), "coin");
    // The bar and its caption are stored in the window's fields, while the two buttons below are
    // only made under their names and get no listener here.
    window->bar = Bar(w.content, 0, -40, 640, 60);
    window->barTxt = sb::Caption(w.content, "barTxt", 0, -130, 640, 80, 56, kInk);
    sb::Btn("btnGain", w.content, 0, -300, 380, 140, "button", "coin");
    sb::Btn("btnInComplete", w.content, 360, 380, 100, 100, "tile", "icon_close");
    w.root->SetActive(true);
    return w.root;
}

}  // namespace

GameObject* BuildPracticeWidget(engine::Transform* top) {
    GameObject* widget = sb::Rect("FRBInfoRoot", top, 0, -140, 520, 110)->gameObject();
    // Stays inactive while components are added and fields filled, and is switched on at the end,
    // so the widget is not active half wired.
    widget->SetActive(false);
    sb::Picture(engine::EnsureRectTransform(widget), "bar_bg");
    auto* info = widget->AddComponent<FRBInfoRoot>();
    RectTransform* target = sb::Rect("trsFRedBagRoot", widget->transform(), -200, 0, 90, 90);
    sb::Picture(target, "coin")->raycastTarget = false;
    // The coin's transform is kept as well as drawn, giving the widget a fixed point at x = -200;
    // the particle object below sits on the same spot.
    info->trsFRedBagRoot = target->transform();
    info->txtFRB = sb::Caption(widget->transform(), "txtFRB", -40, 12, 240, 70, 46);
    info->bar = Bar(widget->transform(), -10, -34, 300, 18);
    sb::Btn("btnWithdraw", widget->transform(), 205, 0, 80, 80, "button", "icon_plus");
    GameObject* bomb = sb::Rect("goMoneyBomb", widget->transform(), -200, 0, 10, 10)->gameObject();
    // The particle system is added before the RBBhvParticle that shares its object.
    bomb->AddComponent<engine::ParticleSystem>();
    info->goMoneyBomb = bomb->AddComponent<RBBhvParticle>();
    GameObject* tip = sb::Rect("goFlyTipRoot", widget->transform(), -40, 70, 260, 70)->gameObject();
    auto* fly = tip->AddComponent<UIFlyTipRoot>();
    fly->txtInfo = sb::Label(tip->transform(), "txtInfo", "", 44, kGold);
    // Hidden until something shows it; its text is empty at this point too.
    tip->SetActive(false);
    info->goFlyTipRoot = fly;
    widget->SetActive(true);
    return widget;
}

void InstallPracticeWindows() {
    CashWindows::Current().openPracticeWithdraw = [] {
        // The host is looked up when the opener is called, not when it is installed, so the order
        // of set-up does not matter. Without a host, or when no window comes back, the call does
        // nothing.
        UIManager* host = UIManager::Instance();
        if (UIFRBWithdraw* window = host ? host->OpenWindow<UIFRBWithdraw>(true) : nullptr) window->Init();
    };
}

void RegisterPracticeTemplates() {
    // Only the builder functions are handed over; no window is built here. Each name is also the
    // one its builder gives to MakeWindow, so change both together.
    engine::Templates::Register("Zeph.UIGameWin", BuildPracticeWin);
    engine::Templates::Register("UIFRBWithdraw", BuildPracticeWithdraw);
}

}  // namespace zeph
