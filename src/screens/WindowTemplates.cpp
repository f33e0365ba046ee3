// The templates of the game screen: "UIRoot" (the window host with the head-up display, placed in scene
// "Game"), "UIGameMainFrame" (the outer frame, placed after the game manager so that its start follows
// the manager's), the level windows and the windows that later parts fill. Layout in
// pixels of the 1080 x 2400 reference screen; the names are the ones the handlers switch on.

#include "QelUI/UIBhvAmn.h"
#include "QelUI/UIPopAnimate.h"
#include "QelUI/UISwitchChild.h"
#include "audio_fx/AnimCallElement.h"
#include "board/ComboTip.h"
#include "board/UsePropGuide.h"
#include "engine/core/Templates.h"
#include "engine/scene/AtlasCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Outline.h"
#include "screens/LaterWindows.h"
#include "screens/ScreenBuild.h"
#include "screens/ScreenTemplates.h"
#include "screens/SessionPopupHost.h"
#include "screens/UIGameAddBall.h"
#include "screens/UIGameAddProp.h"
#include "screens/UIGameFail.h"
#include "screens/UIGameMain.h"
#include "screens/UIGameOver.h"
#include "screens/UIGameWin.h"
#include "screens/UIManager.h"
#include "screens/ZephUIGameMain.h"

#include <string>
#include <vector>

namespace zeph {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::UiColor;
namespace sb = screen_build;

namespace {

constexpr float kH = 2400;  // the reference screen's height
const UiColor kInk{0.23f, 0.16f, 0.35f, 1};

// A marker of the board's anchors: a small rect placed from the bottom-left corner.
RectTransform* Marker(const char* name, Transform* parent, float x, float y) {
    auto* rt = engine::EnsureRectTransform(GameObject::Create(name, parent));
    rt->SetPivot({0.5f, 0.5f});
    rt->Set({0, 0}, {0, 0}, {x, y}, {10, 10});
    return rt;
}

// A rect placed from the bottom-left corner of its parent, by its centre.
RectTransform* At(const char* name, Transform* parent, float x, float y, float w, float h) {
    auto* rt = engine::EnsureRectTransform(GameObject::Create(name, parent));
    rt->Set({0, 0}, {0, 0}, {x, y}, {w, h});
    return rt;
}

engine::Text* Caption(Transform* parent, const char* name, float x, float y, float w, float h, int size,
                      UiColor colour = UiColor::White()) {
    return sb::Label(sb::Rect(name, parent, x, y, w, h)->transform(), "label", "", size, colour);
}

// Three star marks under `root`, each with its lit picture as first child (with a pop of scale).
void StarMarks(Transform* root, float spacing, float size, bool litFirstChild) {
    for (int i = 0; i < 3; ++i) {
        RectTransform* mark =
            sb::Rect("star" + std::to_string(i), root, (static_cast<float>(i) - 1) * spacing, 0, size, size);
        if (litFirstChild) {
            // The unlit star is the mark itself; its first child, the lit one, draws over it.
            sb::Picture(mark, "star_empty");
            sb::Picture(sb::Rect("lit", mark->transform(), 0, 0, size, size), "star_filled");
        } else {
            sb::Picture(mark, "star_filled");
        }
        GameObject* pops = litFirstChild ? mark->transform()->GetChild(0)->gameObject() : mark->gameObject();
        auto* amn = pops->AddComponent<UIBhvAmn>();
        amn->bhvItemArr.push_back({UIBhvAmnActionType::Scale,
                                   false,
                                   {1.6f, 1.6f, 1},
                                   {1, 1, 1},
                                   UIBhvAmnJoinType::Join,
                                   engine::Ease::Linear,
                                   0.3f,
                                   1});
    }
}

using screen_build::MakeWindow;
using screen_build::Window;

GameObject* Done(GameObject* root) {
    root->SetActive(true);
    return root;
}

// ---- the head-up display

GameObject* BuildHud(Transform* parent) {
    GameObject* hud = sb::Full("UIGameMain", parent)->gameObject();
    hud->SetActive(false);
    Transform* t = hud->transform();
    auto* main = hud->AddComponent<UIGameMain>();

    // The board's anchors, where the board sits on the reference screen (the camera shows 23 units).
    main->TopBorderTrans = Marker("TopBorderTrans", t, 540, kH * (0.5f + 8.4f / 23))->transform();
    main->ViewTopTrans = Marker("ViewTopTrans", t, 540, kH * (0.5f + 8.2f / 23))->transform();
    main->paokouTrans = Marker("paokouTrans", t, 540, 330)->transform();
    main->nextBallTrans = Marker("nextBallTrans", t, 380, 250)->transform();
    main->ExchangePos_1 = Marker("ExchangePos_1", t, 460, 380)->transform();
    main->ExchangePos_2 = Marker("ExchangePos_2", t, 460, 200)->transform();
    main->CancelTrans = Marker("CancelTrans", t, 540, 430)->transform();
    main->RemoveTrans = Marker("RemoveTrans", t, 900, 250)->transform();
    main->CupsUITrans = Marker("CupsUITrans", t, 540, 560)->transform();
    main->propBtnMovePos = Marker("propBtnMovePos", t, 540, 90)->transform();

    // The top bar: level, score, star bar and its marks. Its middle column belongs to the cash layer
    // (uiTop: the red-bag balance, and the practice balance under it while earning), so the level
    // title and the score stand in the left column and the star bar in the right; the texts shrink to
    // fit a long word.
    RectTransform* top = At("topBar", t, 540, kH - 150, 1000, 260);
    sb::Picture(top, "tile");
    main->LvText = Caption(top->transform(), "LvText", -382, 45, 220, 70, 44);
    main->ScoreText = Caption(top->transform(), "ScoreText", -382, -45, 220, 70, 44, {1, 0.9f, 0.5f, 1});
    for (engine::Text* label : {main->LvText.Get(), main->ScoreText.Get()}) {
        label->resizeTextForBestFit = true;
        label->resizeTextMinSize = 24;
        label->resizeTextMaxSize = 44;
        label->wrap = false;
    }
    constexpr float barWidth = 200;
    RectTransform* barBg = sb::Rect("starBar", top->transform(), 375, -10, barWidth + 12, 30);
    sb::Picture(barBg, "bar_bg");
    engine::Image* fill =
        sb::Picture(sb::Rect("imgStarPg", barBg->transform(), 0, 0, barWidth, 20), "bar_fill");
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    main->imgStarPg = fill;
    RectTransform* stars = sb::Rect("starRoot", barBg->transform(), 0, 0, barWidth, 64);
    // The marks stand at the three thresholds of the bar (0.3, 0.7, 1 of its width).
    StarMarks(stars->transform(), 0, 64, true);
    for (int i = 0; i < 3; ++i) {
        const float at[] = {0.3f, 0.7f, 1.0f};
        stars->transform()->GetChild(i)->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition(
            {(at[i] - 0.5f) * barWidth, 0});
    }
    main->starRoot = stars->transform();

    engine::Button* pause = sb::Btn("pausebtn", t, 0, 0, 120, 120, "tile", "icon_pause");
    pause->GetComponent<RectTransform>()->Set({0, 1}, {0, 1}, {90, -330}, {120, 120});
    engine::Button* box = sb::Btn("boxBtn", t, 0, 0, 130, 130, "tile", "redbag");
    box->GetComponent<RectTransform>()->Set({1, 1}, {1, 1}, {-90, -330}, {130, 130});
    engine::Image* bubble = sb::Picture(sb::Rect("qipao", box->transform(), 50, 60, 70, 50), "tile");
    bubble->gameObject()->AddComponent<engine::Button>();
    sb::Picture(sb::Rect("icon", bubble->transform(), 0, 0, 44, 30), "icon_video")->raycastTarget = false;

    // Balls left, by the launcher.
    RectTransform* balls = At("ballNum", t, 700, 250, 160, 80);
    sb::Picture(balls, "tile");
    main->BallNumText = sb::Label(balls->transform(), "BallNumText", "0", 48);

    // The swap button sits on the next-ball slot.
    engine::Button* swap = sb::Btn("exchangeBtn", t, 0, 0, 130, 130, "tile", "icon_swap");
    swap->GetComponent<RectTransform>()->Set({0, 0}, {0, 0}, {380, 250}, {130, 130});
    swap->GetComponent<engine::Image>()->color = {1, 1, 1, 0.35f};
    main->exchangeBtnTrans = swap->transform();

    // The prop panel: four buttons, each with its count and a switch of "+" (none) and the count.
    RectTransform* panel = At("propBtnRoot", t, 540, 90, 1040, 160);
    main->propBtnRoot = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    main->PropBtnTrans = panel->transform();
    const char* icons[] = {"prop_bomb", "prop_laser", "prop_colouring", "prop_flash"};
    for (int i = 0; i < 4; ++i) {
        engine::Button* b = sb::Btn("btn_" + std::to_string(i + 1), panel->transform(),
                                    (static_cast<float>(i) - 1.5f) * 250, 0, 150, 150, icons[i]);
        RectTransform* badge = sb::Rect("count", b->transform(), 52, -52, 70, 60);
        GameObject* none = sb::Rect("none", badge->transform(), 0, 0, 70, 60)->gameObject();
        sb::Picture(none->GetComponent<RectTransform>(), "tile");
        sb::Picture(sb::Rect("plus", none->transform(), 0, 0, 36, 36), "icon_plus")->raycastTarget = false;
        GameObject* have = sb::Rect("have", badge->transform(), 0, 0, 70, 60)->gameObject();
        sb::Picture(have->GetComponent<RectTransform>(), "tile")->raycastTarget = false;
        main->txtPropArr[static_cast<std::size_t>(i)] = sb::Label(have->transform(), "txtProp", "0", 38);
        auto* sw = badge->gameObject()->AddComponent<UISwitchChild>();
        sw->parent = badge->transform();  // set now: the template is read before it wakes
        main->childPropArr[static_cast<std::size_t>(i)] = sw;
    }
    RectTransform* cups = At("cupsRoot", t, 540, 560, 1000, 120);
    main->cupsRoot = cups->gameObject()->AddComponent<engine::CanvasGroup>();
    main->cupsRoot->blocksRaycasts = false;

    // Hints of the first three levels, a combo banner and the unused random-ball button.
    const char* hints[] = {"m_ShootBallGuide", "m_ShootRefringenceBallGuide", "m_UsePropGuide"};
    const float hintY[] = {900, 1100, 260};
    for (int i = 0; i < 3; ++i) {
        RectTransform* hint = At(hints[i], t, 540, hintY[i], 620, 110);
        // Hints and the banner lie over the board: they take no presses, so the aim still gets them.
        sb::Picture(hint, "ribbon")->raycastTarget = false;
        hint->gameObject()->SetActive(false);
    }
    main->m_ShootBallGuide = t->Find("m_ShootBallGuide")->gameObject();
    main->m_ShootRefringenceBallGuide = t->Find("m_ShootRefringenceBallGuide")->gameObject();
    main->m_UsePropGuide = t->Find("m_UsePropGuide")->gameObject();
    // Level 2's hint lifts the prop panel into itself while it shows; any press puts the panel back.
    auto* propGuide = main->m_UsePropGuide->AddComponent<UsePropGuide>();
    propGuide->PropBtnTrans = panel->transform();
    propGuide->PropBtnTransPanel = t;
    propGuide->PropBtnTransPanel_Guide = main->m_UsePropGuide->transform();
    AddPropGuideText(propGuide);
    AddShootGuides(main->m_ShootBallGuide.Get(), main->m_ShootRefringenceBallGuide.Get());
    BuildComboBanner(t);
    // The combo tip: banner n is the picture "combo_n" with its words; it pops in over the board and
    // goes by itself.
    RectTransform* combo = At("comboTip", t, 540, 1400, 640, 160);
    engine::Image* banner = sb::Picture(combo, "combo_0");
    banner->raycastTarget = false;
    auto* tip = combo->gameObject()->AddComponent<ComboTip>();
    tip->trsTip = combo->transform();
    tip->atlas = engine::AtlasCache::Load("art/screens");
    tip->atlasNameTemplate = "combo_*";
    engine::Text* words = sb::Label(combo->transform(), "words", "", 64);
    words->gameObject()->AddComponent<engine::Outline>()->effectColor = kInk;
    tip->tipText = words;
    tip->tipWordKeys = {"balltip_2", "balltip_3", "balltip_4"};  // "Great!", "Excellent!", "Amazing!"
    tip->showSeconds = 1.5f;
    combo->gameObject()->SetActive(false);
    main->comboTip = combo->gameObject();
    main->RandomBallBtn = sb::Btn("RandomBallBtn", t, 0, -600, 120, 120, "tile")->transform();
    return hud;
}

// The outer frame: settings, box and more games.
GameObject* BuildFrame(Transform* parent) {
    GameObject* frame = sb::Full("UIGameMainFrame", parent)->gameObject();
    auto* outer = frame->AddComponent<Zeph::UIGameMain>();
    outer->trsGameMainRoot = frame->transform();
    engine::Button* set = sb::Btn("btnSet", frame->transform(), 0, 0, 110, 110, "tile", "icon_gear");
    // Clear of the board: settings and more games in the bottom corners, the box beside the display's.
    set->GetComponent<RectTransform>()->Set({0, 0}, {0, 0}, {90, 250}, {110, 110});
    engine::Button* box = sb::Btn("box", frame->transform(), 0, 0, 100, 100, "tile", "redbag");
    box->GetComponent<RectTransform>()->Set({1, 1}, {1, 1}, {-230, -325}, {100, 100});
    outer->box = box->gameObject();
    engine::Button* more = sb::Btn("btnMoreGame", frame->transform(), 0, 0, 110, 110, "tile", "icon_more");
    more->GetComponent<RectTransform>()->Set({1, 0}, {1, 0}, {-90, 250}, {110, 110});
    return frame;
}

// ---- the level windows

GameObject* BuildWin(Transform* parent) {
    Window w = MakeWindow("UIGameWin", parent, 940, 1300);
    auto* win = w.root->AddComponent<UIGameWin>();
    win->pop = w.pop;
    sb::Picture(sb::Rect("ribbon", w.content, 0, 560, 820, 170), "ribbon");
    win->LvText = Caption(w.content, "LvText", 0, 570, 700, 90, 60);
    RectTransform* stars = sb::Rect("starRoot", w.content, 0, 330, 700, 200);
    StarMarks(stars->transform(), 230, 180, false);
    win->starRoot = stars->transform();
    RectTransform* effects = sb::Rect("starpsRoot", w.content, 0, 330, 700, 200);
    for (int i = 0; i < 3; ++i)
        sb::Rect("ps" + std::to_string(i), effects->transform(), (static_cast<float>(i) - 1) * 230, 0, 10,
                 10);
    win->starpsRoot = effects->transform();
    win->ScoreText = Caption(w.content, "ScoreText", 0, 130, 600, 90, 72, kInk);
    RectTransform* state = sb::Rect("uISwitchChild", w.content, 0, -120, 800, 200);
    GameObject* offer = sb::Rect("offer", state->transform(), 0, 0, 800, 200)->gameObject();
    sb::Btn("rewardBtn", offer->transform(), -170, 0, 300, 130, "button", "icon_video");
    sb::Btn("btnMore", offer->transform(), 170, 0, 300, 130, "button", "coin");
    GameObject* paid = sb::Rect("paid", state->transform(), 0, 0, 800, 200)->gameObject();
    sb::Picture(sb::Rect("coin", paid->transform(), -150, 0, 110, 110), "coin");
    win->coinNumText = Caption(paid->transform(), "coinNumText", 60, 0, 360, 100, 64, kInk);
    win->uISwitchChild = state->gameObject()->AddComponent<UISwitchChild>();
    win->uISwitchChild->parent = state->transform();
    sb::Btn("mapBtn", w.content, -210, -450, 300, 130, "button", "icon_map");
    sb::Btn("nextBtn", w.content, 210, -450, 300, 130, "button", "icon_next");
    win->_animCall = w.root->AddComponent<AnimCallElement>();
    GameObject* confetti = sb::Rect("_confettiBlastRainbow", w.content, 0, 500, 10, 10)->gameObject();
    win->_confettiBlastRainbow = confetti->AddComponent<engine::ParticleSystem>();
    GameObject* amn = sb::Rect("UIGameWinAmn", w.content, 0, 0, 10, 10)->gameObject();
    amn->AddComponent<UIGameWinAmn>();
    return Done(w.root);
}

GameObject* BuildFail(Transform* parent) {
    Window w = MakeWindow("UIGameFail", parent, 900, 1100);
    auto* fail = w.root->AddComponent<UIGameFail>();
    fail->pop = w.pop;
    sb::Picture(sb::Rect("ribbon", w.content, 0, 460, 800, 170), "ribbon");
    fail->LvText = Caption(w.content, "LvText", 0, 470, 700, 90, 60);
    RectTransform* stars = sb::Rect("starRoot", w.content, 0, 180, 700, 200);
    StarMarks(stars->transform(), 230, 170, false);
    fail->starRoot = stars->transform();
    RectTransform* effects = sb::Rect("starpsRoot", w.content, 0, 180, 700, 200);
    for (int i = 0; i < 3; ++i)
        sb::Rect("ps" + std::to_string(i), effects->transform(), (static_cast<float>(i) - 1) * 230, 0, 10,
                 10);
    fail->starpsRoot = effects->transform();
    sb::Btn("mapBtn", w.content, -210, -330, 300, 130, "button", "icon_map");
    sb::Btn("againBtn", w.content, 210, -330, 300, 130, "button", "icon_replay");
    return Done(w.root);
}

GameObject* BuildAddBall(Transform* parent) {
    Window w = MakeWindow("UIGameAddBall", parent, 880, 900);
    auto* add = w.root->AddComponent<UIGameAddBall>();
    add->pop = w.pop;
    add->advText_1 = Caption(w.content, "advText_1", 0, 300, 760, 90, 52, kInk);
    // The balls' own picture, from the board's atlas.
    engine::Image* ball = sb::Picture(sb::Rect("ball", w.content, -80, 100, 180, 180), "ball");
    if (auto sprite = engine::AtlasCache::GetSprite("art/board", "ball_4"))
        ball->sprite = std::make_shared<const engine::Sprite>(std::move(*sprite));
    add->rewardNumTxt = Caption(w.content, "rewardNumTxt", 120, 100, 200, 120, 80, kInk);
    add->advText_2 = Caption(w.content, "advText_2", 0, -70, 760, 70, 40, kInk);
    sb::Btn("advBtn", w.content, 0, -250, 420, 140, "button", "icon_video");
    sb::Btn("closeBtn", w.content, 390, 400, 100, 100, "tile", "icon_close");
    return Done(w.root);
}

GameObject* BuildAddProp(Transform* parent) {
    Window w = MakeWindow("UIGameAddProp", parent, 880, 900);
    auto* add = w.root->AddComponent<UIGameAddProp>();
    add->pop = w.pop;
    add->advText_1 = Caption(w.content, "advText_1", 0, 300, 760, 90, 52, kInk);
    RectTransform* state = sb::Rect("propState", w.content, 0, 60, 240, 240);
    for (const char* icon : {"prop_bomb", "prop_laser", "prop_colouring", "prop_flash"})
        sb::Picture(sb::Rect(icon, state->transform(), 0, 0, 240, 240), icon);
    add->propState = state->gameObject()->AddComponent<UISwitchChild>();
    add->propState->parent = state->transform();
    sb::Btn("advBtn", w.content, 0, -200, 420, 140, "button", "icon_video");
    sb::Btn("noneedBtn", w.content, 0, -350, 260, 90, "tile", "icon_close");
    sb::Btn("closeBtn", w.content, 390, 400, 100, 100, "tile", "icon_close");
    return Done(w.root);
}

GameObject* BuildOver(Transform* parent) {
    Window w = MakeWindow("UIGameOver", parent, 880, 900);
    auto* over = w.root->AddComponent<UIGameOver>();
    over->pop = w.pop;
    over->winTip = Caption(w.content, "winTip", 0, 300, 760, 90, 52, kInk);
    over->hightScore = Caption(w.content, "hightScore", 0, 150, 760, 70, 44, kInk);
    over->currentScore = Caption(w.content, "currentScore", 0, 50, 760, 70, 44, kInk);
    over->maxTip = Caption(w.content, "maxTip", 0, -50, 760, 70, 36, kInk);
    sb::Btn("btnReplay", w.content, 0, -250, 380, 140, "button", "icon_replay");
    return Done(w.root);
}

// A minimal window of a later part: its component and a close button.
template <class T>
GameObject* BuildLater(const char* name, Transform* parent) {
    Window w = MakeWindow(name, parent, 800, 700);
    w.root->AddComponent<T>();
    sb::Btn("btnClose", w.content, 330, 280, 100, 100, "tile", "icon_close");
    return Done(w.root);
}

// The window host with every window template, the display (active at load) and the outer frame.
GameObject* BuildRoot(Transform* parent) {
    GameObject* root = sb::Full("UIRoot", parent)->gameObject();
    root->SetActive(false);
    GameObject* hostObject = sb::Full("UIManager", root->transform())->gameObject();
    auto* host = hostObject->AddComponent<UIManager>();
    host->hideOnStart = true;
    GameObject* hud = BuildHud(hostObject->transform());
    host->mEnterList.emplace_back(hud);
    host->mTemplateList = {"UIGameWin",           "UIGameFail",    "UIGameAddBall", "UIGameAddProp",
                           "UIGameOver",          "UIGameSetting", "UIUserSetting", "UIMain",
                           "UIGameSignIn",        "UIReceiveTip",  "UIPopBoxAd",    "UIRBGainRedBag",
                           "UIPopProductReferral"};
    host->mTemplateList.emplace_back("UIGameTask");
    host->mTemplateList.emplace_back("Zeph.UIGameWin");
    host->mTemplateList.emplace_back("UIFRBWithdraw");
    for (const char* window : {"UIWithdrawSuccess", "UIWithdrawRecord", "UISwitchRegin"})
        host->mTemplateList.emplace_back(window);
    // The withdrawal windows the cash layer opens.
    for (const char* name : {"UIRBWithdrawCash", "UIRBWithdraw", "UIGuideTutorial"})
        host->mTemplateList.emplace_back(name);
    host->mTemplateList.emplace_back("UIPopScore");
    host->mTemplateList.emplace_back("WebViewWindow");
    // The session's pop-ups open here once scene "Game" holds the host; its toasts use the game's roots.
    for (const char* popup : {"UIAdLoadingTip", "UIPopProhibit", "UIRestartAPP", "UIResetLogin"})
        host->mTemplateList.emplace_back(popup);
    hostObject->AddComponent<SessionPopupHost>();
    BuildCashLayer(root->transform());
    BuildTestRoot(root->transform());
    hud->SetActive(true);
    root->SetActive(true);
    return root;
}

}  // namespace

void RegisterScreenTemplates() {
    RegisterTipTemplates();
    RegisterSessionTemplates();
    engine::Templates::Register("UIRoot", BuildRoot);
    engine::Templates::Register("UIGameMainFrame", BuildFrame);
    engine::Templates::Register("UIGameWin", BuildWin);
    engine::Templates::Register("UIGameFail", BuildFail);
    engine::Templates::Register("UIGameAddBall", BuildAddBall);
    engine::Templates::Register("UIGameAddProp", BuildAddProp);
    engine::Templates::Register("UIGameOver", BuildOver);
    RegisterSettingTemplates();
    RegisterHomeTemplates();
    RegisterHintTemplates();
    RegisterProgressTemplates();
    RegisterCashTemplates();
    RegisterWithdrawResultTemplates();
    RegisterPracticeTemplates();
    RegisterWebAdTemplates();
}

}  // namespace zeph
