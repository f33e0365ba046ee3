// The templates of the cash layer: the gain popup "UIRBGainRedBag", the ad box "UIPopBoxAd" and the
// referral list "UIPopProductReferral" (windows of the host), the flying item "Pool/uiRBFlyItem" that the
// red-bag controller pools, and the cash layer placed over the windows: the red-bag controller with its
// effect root, the balance display in the top bar, the flying box and the toast host. The openers of the cash
// windows are installed here too.

#include "QelUI/UIPopAnimate.h"
#include "QelUI/UIRollNumber.h"
#include "QelUI/UISwitchChild.h"
#include "audio_fx/RBBhvParticle.h"
#include "audio_fx/UIParticleItem.h"
#include "audio_fx/UIRBFlyItem.h"
#include "cash/CashWindows.h"
#include "cash/CellReferralBar.h"
#include "cash/OSRpCtr.h"
#include "cash/RpInfoRoot.h"
#include "cash/TopRoot.h"
#include "cash/UIFlyTipRoot.h"
#include "cash/UIPopBoxAd.h"
#include "cash/UIPopProductReferral.h"
#include "cash/UIRBGainRedBag.h"
#include "cash/UIRBMsgTip.h"
#include "cash/UIRBTipsCtr.h"
#include "cash/WithdrawTips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "screens/ScreenBuild.h"
#include "screens/ScreenTemplates.h"
#include "screens/UIManager.h"
#include "screens/internal/CashWindowBuild.h"

namespace zeph {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::UiColor;

namespace sb = screen_build;

namespace {

const UiColor kInk{0.23f, 0.16f, 0.35f, 1};
const UiColor kGold{1.0f, 0.84f, 0.3f, 1};

}  // namespace

// The returned Text sits on the inner object "label", not on the one called name; code that needs
// the text under its own name renames it, as ReferralLine does. The text starts empty.
engine::Text* Caption(Transform* parent, const char* name, float x, float y, float w, float h, int size,
                      UiColor colour) {
    return sb::Label(sb::Rect(name, parent, x, y, w, h)->transform(), "label", "", size, colour);
}

engine::Text* PlainCaption(Transform* parent, const char* name, float x, float y, float w, float h, int size,
                           UiColor colour) {
    engine::Text* text = Caption(parent, name, x, y, w, h, size, colour);
    // Tags in the string then show as written and don't change the style.
    text->supportRichText = false;
    return text;
}

namespace {

// The handles of UIRBGainRedBag are filled first and the root is switched on as the last step, so
// the popup doesn't start with half its parts.
GameObject* BuildGainPopup(Transform* parent) {
    sb::Window w = sb::MakeWindow("UIRBGainRedBag", parent, 860, 1080);
    auto* popup = w.root->AddComponent<UIRBGainRedBag>();
    popup->pop = w.pop;
    sb::Picture(sb::Rect("ribbon", w.content, 0, 470, 780, 160), "ribbon");
    GameObject* gain = sb::Rect("trsGain", w.content, 0, 180, 780, 420)->gameObject();
    engine::Image* bag = sb::Picture(sb::Rect("redbag", gain->transform(), 0, 90, 220, 220), "redbag");
    popup->spRB = bag->sprite;
    engine::Text* coins = Caption(gain->transform(), "txtGain", 0, -70, 600, 100, 80, kInk);
    auto* roll = coins->gameObject()->AddComponent<UIRollNumber>();
    roll->textLabel = coins;
    // The label is still empty at start; the amount comes later, when the popup is opened with its
    // reply.
    roll->playAtStart = false;
    popup->txtGain = roll;
    popup->txtMoney = Caption(gain->transform(), "txtMoney", 0, -170, 600, 80, 52, kInk);
    popup->txtMoney->font = "NotoSansCJK-Bold";  // it has the "≈" the Latin faces lack
    popup->trsGain = gain;
    // Has the same place and size as trsGain (0, 180 and 780 x 420), so showing both at once would
    // draw one over the other.
    GameObject* fgain = sb::Rect("trsFGain", w.content, 0, 180, 780, 420)->gameObject();
    engine::Text* fcoins = Caption(fgain->transform(), "txtFGain", 0, 0, 600, 100, 80, kInk);
    auto* froll = fcoins->gameObject()->AddComponent<UIRollNumber>();
    froll->textLabel = fcoins;
    froll->playAtStart = false;
    popup->txtFGain = froll;
    popup->trsFGain = fgain;
    GameObject* bottom = sb::Rect("trsGoBottom", w.content, 0, -300, 800, 360)->gameObject();
    RectTransform* offer = sb::Rect("uISwitchChild", bottom->transform(), 0, 90, 800, 150);
    // The order of the children counts, because UISwitchChild picks one by index: this empty child
    // comes first and stands for no ad button, btnAd comes second. A child added before them would
    // shift the choice.
    sb::Rect("noOffer", offer->transform(), 0, 0, 10, 10);
    GameObject* ad =
        sb::Btn("btnAd", offer->transform(), 0, 0, 420, 140, "button", "icon_video")->gameObject();
    popup->btnAd = ad;
    popup->uISwitchChild = offer->gameObject()->AddComponent<UISwitchChild>();
    popup->uISwitchChild->parent = offer->transform();
    sb::Btn("btnGain", bottom->transform(), 0, -90, 360, 130, "button", "coin");
    popup->trsGoBottom = bottom;
    popup->closeBtn = sb::Btn("closeBtn", w.content, 370, 480, 100, 100, "tile", "icon_close")->gameObject();
    w.root->SetActive(true);
    return w.root;
}

// A product line: its button is the whole line, with the icon, title and description.
GameObject* ReferralLine(const char* nameText, Transform* parent, float y, float w, float h) {
    engine::Button* button = sb::Btn(nameText, parent, 0, y, w, h, "tile");
    Transform* line = button->transform();
    // The formula keeps the icon 25 from the line's left edge at any height. With w 800 and h 240
    // the centre is -400 + 120 + 10 = -270 and the size 210, so its left edge is at -375; with h
    // 170 they are -305 and 140, again -375. The icon takes no raycast, so a tap on it goes to the
    // line's button.
    sb::Picture(sb::Rect("icon", line, -w / 2 + h / 2 + 10, 0, h - 30, h - 30), "")->raycastTarget = false;
    engine::Text* title = Caption(line, "name", 70, h / 4, w - h - 40, h / 2 - 10, 40);
    // Caption put the text on a child called "label"; the rename lets it be found as "name". The
    // description below gets the same treatment.
    title->gameObject()->SetName("name");
    title->alignment = engine::Text::Anchor::MiddleLeft;
    engine::Text* desc = Caption(line, "description", 70, -h / 5, w - h - 40, h / 2 - 10, 26);
    desc->gameObject()->SetName("description");
    desc->alignment = engine::Text::Anchor::MiddleLeft;
    // Added last, when the icon and both texts are already in place under the line.
    button->gameObject()->AddComponent<CellReferralBar>();
    return button->gameObject();
}

// One large line, bigBar, is fixed above the list; the list itself starts empty, and preGo is the
// pattern for its lines.
GameObject* BuildReferral(Transform* parent) {
    sb::Window w = sb::MakeWindow("UIPopProductReferral", parent, 900, 1400);
    auto* popup = w.root->AddComponent<UIPopProductReferral>();
    popup->pop = w.pop;
    sb::Picture(sb::Rect("ribbon", w.content, 0, 620, 800, 150), "ribbon");
    popup->bigBar = ReferralLine("bigBar", w.content, 400, 800, 240)->GetComponent<CellReferralBar>();
    RectTransform* list = sb::Rect("content", w.content, 0, -160, 800, 800);
    auto* layout = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 20;
    // With height neither expanded nor controlled, each line keeps its own 170. With the spacing
    // of 20, four lines take 4 * 170 + 3 * 20 = 740 of the list's 800, and a fifth would run past
    // its end.
    layout->childForceExpandHeight = false;
    layout->childControlHeight = false;
    popup->content = list->transform();
    // Hangs beside the list and not in it, so the layout group doesn't count the pattern as a
    // line. It is switched off, so a copy has to be switched on to show.
    GameObject* line = ReferralLine("preGo", w.content, 0, 800, 170);
    line->SetActive(false);
    popup->preGo = line;
    engine::Button* close = sb::Btn("btnClose", w.content, 390, 620, 100, 100, "tile", "icon_close");
    // The listener keeps a handle, so a click that arrives after the popup is gone does nothing.
    engine::Handle<UIPopProductReferral> self(popup);
    close->onClick.AddListener([self] {
        if (UIPopProductReferral* p = self.Get()) p->Close();
    });
    w.root->SetActive(true);
    return w.root;
}

GameObject* BuildBoxAd(Transform* parent) {
    sb::Window w = sb::MakeWindow("UIPopBoxAd", parent, 800, 960);
    auto* box = w.root->AddComponent<UIPopBoxAd>();
    box->pop = w.pop;
    sb::Picture(sb::Rect("ribbon", w.content, 0, 420, 740, 160), "ribbon");
    // Shares the centre 0, 120 with the red bag, so the effect plays around it. It is made before
    // the bag, which makes it the earlier sibling.
    GameObject* circle = sb::Rect("psCircle", w.content, 0, 120, 10, 10)->gameObject();
    circle->AddComponent<engine::ParticleSystem>();
    auto* item = circle->AddComponent<UIParticleItem>();
    item->endType = UIParticleItem::kHide;
    box->psCircle = item;
    sb::Picture(sb::Rect("redbag", w.content, 0, 120, 300, 300), "redbag");
    sb::Btn("btnAd", w.content, 0, -200, 440, 150, "button", "icon_video");
    // The box holds this wrapper and not the button, so hiding or showing goClose takes btnNo with
    // it.
    GameObject* close = sb::Rect("goClose", w.content, 0, -370, 600, 120)->gameObject();
    sb::Btn("btnNo", close->transform(), 0, 0, 300, 100, "tile", "icon_close");
    box->goClose = close;
    w.root->SetActive(true);
    return w.root;
}

GameObject* BuildFlyItem(Transform* parent) {
    GameObject* root = sb::Rect("uiRBFlyItem", parent, 0, 0, 10, 10)->gameObject();
    // Switched off before the component is added and on again at the end, so that UIRBFlyItem
    // wakes with its fields set. Added to an active object, it would wake inside AddComponent with
    // cloneObject still empty. The other builders here that switch their object off first do it
    // for the same reason.
    root->SetActive(false);
    GameObject* copy = sb::Rect("item", root->transform(), 0, 0, 96, 96)->gameObject();
    sb::Picture(engine::EnsureRectTransform(copy), "redbag")->raycastTarget = false;
    // This is the pattern the emitter clones, so it stays hidden itself, even after the root is
    // switched on.
    copy->SetActive(false);
    auto* emitter = root->AddComponent<UIRBFlyItem>();
    emitter->cloneObject = copy;
    emitter->isPool = true;
    emitter->initCacheSize = 7;
    root->SetActive(true);
    return root;
}

// Builds the balance display under the top bar and links it to the controller. The parts that
// appear only at times, the fly tip and the withdraw tip, are left switched off.
void BuildBalance(Transform* top, OSRpCtr* ctr) {
    GameObject* display = sb::Rect("RpInfoRoot", top, 0, 0, 520, 120)->gameObject();
    display->SetActive(false);
    sb::Picture(engine::EnsureRectTransform(display), "bar_bg");
    RectTransform* bag = sb::Rect("trsFRedBagRoot", display->transform(), -200, 0, 100, 100);
    sb::Picture(bag, "redbag")->raycastTarget = false;
    auto* info = display->AddComponent<RpInfoRoot>();
    info->isPos = true;
    info->isRefWithdraw = true;
    info->trsFRedBagRoot = bag->transform();
    info->txtFRB = Caption(display->transform(), "txtFRB", -10, 0, 260, 90, 54);
    info->moneyStyleTex = Caption(display->transform(), "moneyStyleTex", 130, 0, 120, 60, 30, kGold);
    sb::Btn("btnWithdraw", display->transform(), 215, 0, 80, 80, "button", "icon_plus");
    // Placed at -200, 0 like the bag, so the burst comes out of the bag's picture.
    GameObject* bomb = sb::Rect("goMoneyBomb", display->transform(), -200, 0, 10, 10)->gameObject();
    bomb->AddComponent<engine::ParticleSystem>();
    info->goMoneyBomb = bomb->AddComponent<RBBhvParticle>();
    GameObject* tip = sb::Rect("goFlyTipRoot", display->transform(), -10, 70, 260, 70)->gameObject();
    auto* fly = tip->AddComponent<UIFlyTipRoot>();
    fly->txtInfo = sb::Label(tip->transform(), "txtInfo", "", 44, kGold);
    tip->SetActive(false);
    info->goFlyTipRoot = fly;
    // Below the practice balance (at -140 under the display), so neither covers the other.
    GameObject* withdrawTip = sb::Rect("goWithdrawTip", display->transform(), 0, -250, 480, 70)->gameObject();
    // A light backing, so the tip's dark red words and its ink figures read.
    sb::Picture(engine::EnsureRectTransform(withdrawTip), "panel");
    auto* withdrawTips = withdrawTip->AddComponent<WithdrawTips>();
    // The two lines are 34 high with centres at 16 and -16, so together they reach from 33 to -33
    // and stay inside the 70-high panel, which ends at 35 and -35.
    withdrawTips->curDifferenceMoney =
        Caption(withdrawTip->transform(), "curDifferenceMoney", 0, 16, 460, 34, 26, kInk);
    withdrawTips->curWithdraw = Caption(withdrawTip->transform(), "curWithdraw", 0, -16, 460, 34, 26, kInk);
    info->goWithdrawTip = withdrawTips;
    withdrawTip->SetActive(false);
    // A null ctr is allowed; the display is then built without a controller. Otherwise controller
    // and display share the same bag transform, so both mean one spot on screen.
    if (ctr) ctr->trsRedBagRoot = bag->transform();
    // This sets only the display's own flag. Under BuildCashLayer the layer above is still off, so
    // the display wakes when the layer is switched on, after the controller's fields are filled.
    display->SetActive(true);
}

void BuildFlyingBox(Transform* parent) {
    GameObject* rootObject = sb::Full("TopRoot", parent)->gameObject();
    rootObject->SetActive(false);
    auto* top = rootObject->AddComponent<TopRoot>();
    // The two points have no picture; they only mark places at the left and right, 920 apart at
    // height 700. The box below starts on the first one, so a change to that point must be made in
    // both lines.
    top->flyRBNodePos_1 = sb::Rect("flyRBNodePos_1", rootObject->transform(), -460, 700, 10, 10)->transform();
    top->flyRBNodePos_2 = sb::Rect("flyRBNodePos_2", rootObject->transform(), 460, 700, 10, 10)->transform();
    engine::Button* box = sb::Btn("flyRbBtn", rootObject->transform(), -460, 700, 170, 170, "tile", "redbag");
    top->FlyRBNode = box->transform();
    rootObject->SetActive(true);
}

}  // namespace

// Builds the toast host with one message tip, kept switched off as goMsgTip, and the point trsRoot
// at height 300.
GameObject* BuildToastHost(Transform* parent) {
    GameObject* hostObject = sb::Full("UIRBTipsCtr", parent)->gameObject();
    hostObject->SetActive(false);
    auto* host = hostObject->AddComponent<UIRBTipsCtr>();
    RectTransform* root = sb::Rect("trsRoot", hostObject->transform(), 0, 300, 10, 10);
    host->trsRoot = root->transform();
    GameObject* tip = sb::Rect("UIRBMsgTip", hostObject->transform(), 0, 0, 720, 60)->gameObject();
    tip->SetActive(false);
    sb::Picture(engine::EnsureRectTransform(tip), "", UiColor{0, 0, 0, 0.7f})->raycastTarget = false;
    engine::Text* text = sb::Label(tip->transform(), "txtInfo", "", 24);
    RectTransform* textRect = engine::EnsureRectTransform(text->gameObject());
    // Anchors that meet in the centre make the text's size independent of the tip's 720 x 60, so
    // the height set next is the real one and the fitter is free to set the width.
    textRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    textRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 43);
    auto* fitter = text->gameObject()->AddComponent<engine::ContentSizeFitter>();
    // Only the width follows the text; the height stays at the 43 set above.
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* msg = tip->AddComponent<UIRBMsgTip>();
    msg->txtInfo = text;
    msg->fitter = fitter;
    host->goMsgTip = tip;
    hostObject->SetActive(true);
    return hostObject;
}

// The controller is added first because BuildBalance writes into it, and the layer stays off until
// all parts are linked. The order of the children is also the drawing order: effects go over the
// top bar and the flying box, and toasts go over the effects.
GameObject* BuildCashLayer(Transform* parent) {
    GameObject* layer = sb::Full("CashLayer", parent)->gameObject();
    layer->SetActive(false);
    auto* ctr = layer->AddComponent<OSRpCtr>();
    // The true makes the search accept inactive objects, which it needs here since the layer
    // itself has just been switched off.
    ctr->canvasGame = layer->GetComponentInParent<engine::Canvas>(true);
    RectTransform* top = sb::Rect("uiTop", layer->transform(), 0, 1080, 1000, 160);
    ctr->uiTop = top->transform();
    BuildBalance(top->transform(), ctr);
    BuildPracticeWidget(top->transform());
    BuildFlyingBox(layer->transform());
    ctr->trsEffectRoot = sb::Full("EffectRoot", layer->transform())->transform();
    BuildToastHost(layer->transform());
    layer->SetActive(true);
    return layer;
}

// Stores builders by name; no object is made until a template is asked for.
void RegisterCashTemplates() {
    engine::Templates::Register("UIRBGainRedBag", BuildGainPopup);
    engine::Templates::Register("UIPopBoxAd", BuildBoxAd);
    engine::Templates::Register("UIPopProductReferral", BuildReferral);
    // The key is joined from the controller's own constants, so the name registered here changes
    // together with them.
    engine::Templates::Register(std::string(OSRpCtr::kPoolFolder) + "/" + std::string(OSRpCtr::kPoolName),
                                BuildFlyItem);
    engine::Templates::Register("CashLayer", BuildCashLayer);
    RegisterWithdrawTemplates();
}

void InstallCashWindows() {
    CashWindows& windows = CashWindows::Current();
    // The host is looked up at each call and not at installation, so this may be installed before
    // a UIManager exists. Without a host, or if the window doesn't open, the call does nothing and
    // the reply isn't shown.
    windows.openGainPopup = [](const std::optional<RewardResponseData>& reply) {
        UIManager* host = UIManager::Instance();
        if (UIRBGainRedBag* popup = host ? host->OpenWindow<UIRBGainRedBag>(true) : nullptr)
            popup->Open(1, 0, reply);
    };
    InstallWithdrawWindows();
    InstallPracticeWindows();
}

}  // namespace zeph
