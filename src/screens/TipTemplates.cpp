// The tip pools ("UIMsgTip", "UIBallStrTip", "UIBallTip") and the received-items window.

#include "QelUI/UIPopAnimate.h"
#include "QelUI/UISwitchChild.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Outline.h"
#include "i18n/I18NText.h"
#include "i18n/TextKeys.h"
#include "screens/BallStrTip.h"
#include "screens/BallTip.h"
#include "screens/MsgTip.h"
#include "screens/ScreenBuild.h"
#include "screens/ScreenTemplates.h"
#include "screens/UIReceiveTip.h"

namespace zeph {

using engine::GameObject;
using engine::Transform;
namespace sb = screen_build;

namespace {

// A pool object of `name` whose hidden first child is the template `tip`.
GameObject* Pool(const char* name, Transform* parent, GameObject* (*tip)(Transform*)) {
    GameObject* pool = GameObject::Create(name, parent);
    // The rect transform is ensured before the template is built, so the template has a rect
    // parent to be laid out in.
    engine::EnsureRectTransform(pool);
    GameObject* clone = tip(pool->transform());
    // Init comes last, when the template is complete with its graphics, its component and that
    // component's references.
    pool->AddComponent<BhvEasyPool>()->Init(clone, 3);
    return pool;
}

// The text rect is 340 wide and centred on the 400 wide background, which leaves a margin of 30 on
// each side.
GameObject* MsgTipObject(Transform* parent) {
    auto* rt = sb::Rect("MsgTip", parent, 0, 0, 400, 90);
    // Touches pass through the toast to what lies beneath it.
    rt->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    auto* msg = rt->gameObject()->AddComponent<MsgTip>();
    engine::Image* bg = sb::Picture(sb::Rect("bg", rt->transform(), 0, 0, 400, 90), "tile");
    bg->raycastTarget = false;
    msg->background = bg;
    engine::Text* text =
        sb::Label(sb::Rect("txtInfo", rt->transform(), 0, 0, 340, 90)->transform(), "label", "", 40);
    msg->txtInfo = text;
    return rt->gameObject();
}

// Builds a score tip from an outlined text alone, without a background. The outline has to exist,
// with its colour, before BallTip wakes.
GameObject* BallTipObject(Transform* parent) {
    auto* rt = sb::Rect("BallTip", parent, 0, 0, 200, 80);
    rt->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    engine::Text* text = sb::Label(rt->transform(), "txtInfo", "", 52, {1, 0.95f, 0.55f, 1});
    auto* outline = text->gameObject()->AddComponent<engine::Outline>();
    outline->effectColor = {0.55f, 0.25f, 0.05f, 1};
    // The tip reads its outline's colour when it wakes: the field is set before that.
    rt->gameObject()->SetActive(false);
    // Added to an active object, the component would wake at once, before txtInfo is assigned;
    // here it wakes at the SetActive(true) below.
    rt->gameObject()->AddComponent<BallTip>()->txtInfo = text;
    rt->gameObject()->SetActive(true);
    return rt->gameObject();
}

// Built like the score tip, but the outline's colour is a constant of BallStrTip and the component
// is added while the object is active, so txtInfo is assigned after the component exists.
GameObject* BallStrTipObject(Transform* parent) {
    auto* rt = sb::Rect("BallStrTip", parent, 0, 0, 320, 80);
    rt->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    engine::Text* text = sb::Label(rt->transform(), "txtInfo", "", 48);
    text->gameObject()->AddComponent<engine::Outline>()->effectColor = BallStrTip::kOutline;
    rt->gameObject()->AddComponent<BallStrTip>()->txtInfo = text;
    return rt->gameObject();
}

// Builds one reward cell. ReceiveTip uses it both for the single large item and as the pattern of
// its pool, so a change here shows in both.
GameObject* RewardItem(const char* name, Transform* parent) {
    auto* rt = sb::Rect(name, parent, 0, 0, 150, 170);
    auto* view = rt->gameObject()->AddComponent<signInAwardItem>();
    auto* icons = sb::Rect("Icon", rt->transform(), 0, 20, 130, 130);
    // The pictures lie on top of one another in the same rect. Their order fixes the child
    // indexes, from 0 for prop_bomb to 3 for prop_flash, so a reordering changes which picture an
    // index means.
    for (const char* sprite : {"prop_bomb", "prop_laser", "prop_colouring", "prop_flash"})
        sb::Picture(sb::Rect(sprite, icons->transform(), 0, 0, 130, 130), sprite);
    view->Icon = icons->gameObject()->AddComponent<UISwitchChild>();
    // The number spans y -90 to -50 and the icon -45 to 85, so the two do not overlap.
    view->iconNum =
        sb::Label(sb::Rect("iconNum", rt->transform(), 0, -70, 150, 40)->transform(), "label", "x1", 36);
    return rt->gameObject();
}

// The window is built inactive and switched on at the end, so its components wake with their
// references in place. A reference added to this function must be assigned before that last
// SetActive(true).
GameObject* ReceiveTip(Transform* parent) {
    GameObject* window = sb::Full("UIReceiveTip", parent)->gameObject();
    window->SetActive(false);
    engine::Image* dark = sb::Backdrop(window->transform());
    auto* content = sb::Rect("content", window->transform(), 0, 0, 900, 900);
    auto* tip = window->AddComponent<UIReceiveTip>();
    engine::RectTransform* ribbon = sb::Rect("ribbon", content->transform(), 0, 360, 700, 120);
    sb::Picture(ribbon, "ribbon");
    // The label starts with a text key behind a "$", not with words to show, and I18NText is added
    // to the same object.
    engine::Text* title = sb::Label(ribbon->transform(), "title", "$" + std::string(text_keys::receive), 52);
    title->wrap = false;
    title->gameObject()->AddComponent<I18NText>();
    auto* box = sb::Rect("boxTrans", content->transform(), 0, -250, 220, 220);
    sb::Picture(box, "redbag");
    auto* single = sb::Rect("singleTrans", content->transform(), 0, 40, 300, 300);
    // At 1.6 the 150 x 170 cell measures 240 x 272 and still fits the 300 x 300 holder.
    RewardItem("item", single->transform())->transform()->SetLocalScale({1.6f, 1.6f, 1});
    auto* pool = sb::Rect("itemPool", content->transform(), 0, 120, 0, 0);
    GameObject* item = RewardItem("item", pool->transform());
    item->SetActive(false);  // the pool's pattern is not shown itself
    auto* easy = pool->gameObject()->AddComponent<BhvEasyPool>();
    easy->Init(item, 4);
    engine::Button* close =
        sb::Btn("btnClose", content->transform(), 0, -400, 300, 110, "button", "icon_close");
    auto* pop = window->AddComponent<UIPopAnimate>();
    pop->darkImage = dark;
    pop->content = content->gameObject();
    pop->isAutoStartAnimate = false;
    pop->isAutoEndAnimate = false;
    pop->isFadeOutDisable = true;
    tip->pop = pop;
    tip->itemPool = easy;
    tip->boxTrans = box->gameObject();
    tip->singleTrans = single->gameObject();
    // The button's listener holds a handle rather than the raw pointer, so a click that comes
    // after the window is destroyed does nothing.
    engine::Handle<UIReceiveTip> handle(tip);
    close->onClick.AddListener([handle] {
        if (UIReceiveTip* t = handle.Get()) t->ClickCloseBtn();
    });
    window->SetActive(true);
    return window;
}

}  // namespace

// The three pool names must equal the pool constants in TipManager, which asks for its tips by
// them. The lambdas supply the name and the builder that Pool needs, while ReceiveTip already
// takes just a parent.
void RegisterTipTemplates() {
    engine::Templates::Register("UIMsgTip", [](Transform* p) { return Pool("UIMsgTip", p, MsgTipObject); });
    engine::Templates::Register("UIBallStrTip",
                                [](Transform* p) { return Pool("UIBallStrTip", p, BallStrTipObject); });
    engine::Templates::Register("UIBallTip",
                                [](Transform* p) { return Pool("UIBallTip", p, BallTipObject); });
    engine::Templates::Register("UIReceiveTip", ReceiveTip);
}

}  // namespace zeph
