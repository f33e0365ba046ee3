// Every name and shape that a handler, a pool or a field looks up exists in the templates, and every
// window the game opens has a template that closes by hiding.

#include "QelBehaviour/SineBase.h"
#include "QelUI/UIPopAnimate.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "ScreensTestSupport.h"
#include "ads/WebViewWindow.h"
#include "cash/UIGuideTutorial.h"
#include "cash/UIPopBoxAd.h"
#include "cash/UIPopProductReferral.h"
#include "cash/UIRBGainRedBag.h"
#include "cash/UIRBWithdraw.h"
#include "cash/UIRBWithdrawCash.h"
#include "cash/UISwitchRegin.h"
#include "cash/UIWithdrawRecord.h"
#include "cash/UIWithdrawSuccess.h"
#include "engine/core/Templates.h"
#include "engine/ui/widgets/Button.h"
#include "progress/SignInItem.h"
#include "progress/TaskItem.h"
#include "progress/UIGameSignIn.h"
#include "progress/UIGameTask.h"
#include "screens/BallStrTip.h"
#include "screens/BallTip.h"
#include "screens/LaterWindows.h"
#include "screens/LvItem.h"
#include "screens/MapScrollView.h"
#include "screens/MsgTip.h"
#include "screens/Package.h"
#include "screens/ScreenTemplates.h"
#include "screens/UIAdLoadingTip.h"
#include "screens/UIGameAddBall.h"
#include "screens/UIGameAddProp.h"
#include "screens/UIGameFail.h"
#include "screens/UIGameMain.h"
#include "screens/UIGameOver.h"
#include "screens/UIGameSetting.h"
#include "screens/UIGameWin.h"
#include "screens/UIMain.h"
#include "screens/UIManager.h"
#include "screens/UIPopProhibit.h"
#include "screens/UIReceiveTip.h"
#include "screens/UIResetLogin.h"
#include "screens/UIRestartAPP.h"
#include "screens/UIUserSetting.h"
#include "screens/ZephUIGameMain.h"
#include "screens/ZephUIGameWin.h"

#include <string>
#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;

// Builds screen templates under an inactive holder and inspects the result without running a
// frame: which components exist, how many children they have, in what order and under which names.
// `Build` makes the copy, `HasButton` and `ExpectStars` check shapes that recur, and the tests
// read the remaining fields directly. Renaming an object in a template, or dropping or reordering
// its children, therefore fails here and not in a running screen. The last test asks the window
// host inside `UIRoot` for its own list of templates and builds each entry.
class TemplateContractTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Has to come before the first `Build`, which finds templates by their registered names.
        RegisterScreenTemplates();
        // Made after the base `SetUp`, which shuts the player loop down, and made anew for each
        // test, so built copies do not pile up between tests.
        holder = GameObject::Create("holder");
        holder->SetActive(false);  // nothing built here wakes
    }
    GameObject* Build(const char* name) {
        GameObject* built = engine::Templates::Instantiate(name, holder->transform());
        // Not fatal, because a function that returns a value cannot use `ASSERT_`. The failure
        // names the template, and the null still goes back to the caller.
        EXPECT_NE(built, nullptr) << name;
        return built;
    }
    static bool HasButton(GameObject* root, const std::string& name) {
        // Passing true includes inactive objects; everything built here sits under the inactive
        // holder. The name has to be on the object that carries the `Button`: a matching label
        // inside a button, or a plain object of that name, does not count.
        for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true))
            if (b->gameObject()->Name() == name) return true;
        return false;
    }
    // Three marks, each with a first child when `litChild`.
    static void ExpectStars(engine::Transform* root, bool litChild) {
        // Fatal checks leave this helper at once, so a null root or a wrong count never reaches
        // the child lookups below.
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(root->ChildCount(), 3);
        // Without `litChild`, the count of three is the whole check.
        if (!litChild) return;
        for (int i = 0; i < 3; ++i) EXPECT_GE(root->GetChild(i)->ChildCount(), 1) << i;
    }
    GameObject* holder = nullptr;
};

TEST_F(TemplateContractTest, HandlersFindTheirButtons) {
    struct Case {
        // The key passed to `Build`; the buttons listed beside it may sit at any depth below that
        // template's root.
        const char* templateName;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {"UIRoot", {"btn_1", "btn_2", "btn_3", "btn_4", "exchangeBtn", "pausebtn", "boxBtn", "qipao"}},
        {"UIGameMainFrame", {"btnSet", "box", "btnMoreGame"}},
        {"UIGameWin", {"mapBtn", "nextBtn", "rewardBtn", "btnMore"}},
        {"UIGameFail", {"mapBtn", "againBtn"}},
        {"UIGameAddBall", {"closeBtn", "advBtn"}},
        {"UIGameAddProp", {"closeBtn", "noneedBtn", "advBtn"}},
        {"UIGameOver", {"btnReplay"}},
        {"UIReceiveTip", {"btnClose"}},
        {"UIGameSetting", {"scMusic", "scSound", "scShake", "mapBtn", "continueBtn", "btnClose"}},
        {"UIUserSetting", {"scMusic", "scSound", "scShake", "privacyBtn", "serviceBtn", "closeBtn"}},
        {"UIGameTask", {"btnClose", "box0", "box1", "box2", "box3"}},
        {"UIGameSignIn", {"btnClose", "SignInBtn"}},
        {"UIMain", {"gameBtn", "iconBtn", "taskBtn", "signInBtn", "moreBtn", "cashBtn"}},
        {"UIPopScore", {"star1", "star2", "star3", "star4", "star5"}},
    };
    for (const Case& c : cases) {
        GameObject* root = Build(c.templateName);
        // A template that cannot be built ends the test, while a missing button is just recorded,
        // so one run reports all the absent names of a template.
        ASSERT_NE(root, nullptr);
        for (const std::string& name : c.buttons)
            EXPECT_TRUE(HasButton(root, name)) << c.templateName << ": " << name;
    }
}

TEST_F(TemplateContractTest, DisplayFieldsAndShapesAreFilled) {
    GameObject* root = Build("UIRoot");
    ASSERT_NE(root, nullptr);
    // The display has no template of its own here: it is looked for inside `UIRoot`, at any depth.
    auto* hud = root->GetComponentInChildren<UIGameMain>(true);
    ASSERT_NE(hud, nullptr);
    // Four props run through the display: text, switch and button must exist for each index from 0
    // to 3.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(hud->txtPropArr[i]) << i;
        EXPECT_TRUE(hud->childPropArr[i]) << i;
        EXPECT_EQ(hud->childPropArr[i]->GetMaxIndex(), 2) << i;
    }
    EXPECT_EQ(hud->PropBtnTrans->ChildCount(), 4);
    // Position and name have to agree: child 0 is "btn_1" and child 3 is "btn_4". Reordering the
    // buttons fails even when all four names are present.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(hud->PropBtnTrans->GetChild(i)->gameObject()->Name(), "btn_" + std::to_string(i + 1));
    // Each mark on the display needs a child of its own; the win and fail windows below need just
    // the three marks.
    ExpectStars(hud->starRoot.Get(), true);
    // Walks the addresses of the fields, which works because they all share one type. Fields of
    // other types are checked together in the statement after this loop.
    for (const auto* h : {&hud->exchangeBtnTrans, &hud->paokouTrans, &hud->nextBallTrans,
                          &hud->TopBorderTrans, &hud->ViewTopTrans, &hud->CancelTrans, &hud->RemoveTrans,
                          &hud->ExchangePos_1, &hud->ExchangePos_2, &hud->CupsUITrans, &hud->RandomBallBtn})
        EXPECT_TRUE(*h);
    // One combined check: a failure means that at least one of these fields is empty, without
    // telling which.
    EXPECT_TRUE(hud->LvText && hud->ScoreText && hud->BallNumText && hud->imgStarPg && hud->propBtnRoot &&
                hud->cupsRoot && hud->m_ShootBallGuide && hud->m_ShootRefringenceBallGuide &&
                hud->m_UsePropGuide);
    auto* host = root->GetComponentInChildren<UIManager>(true);
    ASSERT_NE(host, nullptr);
    // The display must be a direct child of the host, not just somewhere below it.
    EXPECT_EQ(hud->transform()->Parent(), host->transform());
    ASSERT_EQ(host->mEnterList.size(), 1u);
    // The entry has to point at the display inside this built copy. A reference still leading to
    // another object would fail although it is not null.
    EXPECT_EQ(host->mEnterList[0].Get(), hud->gameObject());
    // `Zeph::UIGameMain` is a different class from the `UIGameMain` checked above and has its own
    // template. It is looked up on the template's root object.
    auto* frame = Build("UIGameMainFrame")->GetComponent<Zeph::UIGameMain>();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->box && frame->trsGameMainRoot);

    GameObject* win = Build("UIGameWin");
    auto* w = win->GetComponent<UIGameWin>();
    ExpectStars(w->starRoot.Get(), false);
    // The second star group must match the first in size, three children each, so that one star
    // index fits both.
    EXPECT_EQ(w->starpsRoot->ChildCount(), 3);
    EXPECT_EQ(w->uISwitchChild->GetMaxIndex(), 2);
    EXPECT_TRUE(w->LvText && w->ScoreText && w->coinNumText && w->_animCall && w->pop);
    auto* f = Build("UIGameFail")->GetComponent<UIGameFail>();
    ExpectStars(f->starRoot.Get(), false);
    EXPECT_EQ(f->starpsRoot->ChildCount(), 3);
    auto* prop = Build("UIGameAddProp")->GetComponent<UIGameAddProp>();
    EXPECT_EQ(prop->propState->GetMaxIndex(), 4);
    auto* ball = Build("UIGameAddBall")->GetComponent<UIGameAddBall>();
    EXPECT_TRUE(ball->advText_1 && ball->advText_2 && ball->rewardNumTxt);
}

TEST_F(TemplateContractTest, DailyRewardWindowsCarryTheirParts) {
    auto* task = Build("UIGameTask")->GetComponent<UIGameTask>();
    ASSERT_NE(task, nullptr);
    // The window's own references come first; the box row and the pooled line are then taken apart
    // through them.
    EXPECT_TRUE(task->pop && task->TaskList && task->taskPool && task->barImg && task->Scroll &&
                task->finishTaskText);
    ASSERT_TRUE(task->boxTrans);
    // Four cells, matching the buttons "box0" to "box3" that the handler test looks for. The check
    // is fatal because the loop below indexes them.
    ASSERT_EQ(task->boxTrans->ChildCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::Transform* cell = task->boxTrans->GetChild(i);
        // Fatal, since the next lines go through these children without asking again.
        ASSERT_TRUE(cell->Find("Num") && cell->Find("Icon") && cell->Find("Light"));
        EXPECT_NE(cell->Find("Num")->gameObject()->GetComponentInChildren<engine::Text>(true), nullptr);
        // The switch has to be on the "Icon" object itself, while the `SineBase` checked below
        // belongs to that object's first child.
        auto* icon = cell->Find("Icon")->gameObject()->GetComponent<UISwitchChild>();
        ASSERT_NE(icon, nullptr);
        ASSERT_EQ(icon->GetMaxIndex(), 2);
        EXPECT_NE(cell->Find("Icon")->GetChild(0)->gameObject()->GetComponent<SineBase>(), nullptr);
    }
    // A pooled line finds its parts by these names.
    GameObject* line = task->taskPool->cloneObject.Get();
    // This is the object the pool copies, so its shape is checked once here without spawning a
    // line.
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->GetComponent<TaskItem>(), nullptr);
    // "barBack/bar" is a path: the bar lies inside "barBack", whereas the other names are looked
    // up directly under the line.
    for (const char* part : {"title", "rewardNum", "barBack/bar", "barStr", "btnTrans", "reward"})
        EXPECT_NE(line->transform()->Find(part), nullptr) << part;
    engine::Transform* states = line->transform()->Find("btnTrans");
    // One child per task state, picked by the index constants of `TaskItem`. Adding or reordering
    // a state in the template means changing those constants too.
    ASSERT_EQ(states->ChildCount(), 3);
    // Here the button must be on the state object itself; for the claimed state the search below
    // covers its children as well.
    EXPECT_NE(states->GetChild(TaskItem::kClaimableChild)->gameObject()->GetComponent<engine::Button>(),
              nullptr);
    EXPECT_NE(states->GetChild(TaskItem::kRunningChild)->gameObject()->GetComponent<engine::Button>(),
              nullptr);
    // The claimed state carries no button: a claimed task cannot be tapped.
    EXPECT_TRUE(states->GetChild(TaskItem::kClaimedChild)
                    ->gameObject()
                    ->GetComponentsInChildren<engine::Button>(true)
                    .empty());

    auto* signIn = Build("UIGameSignIn")->GetComponent<UIGameSignIn>();
    ASSERT_NE(signIn, nullptr);
    ASSERT_TRUE(signIn->pop && signIn->dayRoot);
    // The template and `kDays` must change together: one cell per day, no more and no fewer.
    ASSERT_EQ(signIn->dayRoot->ChildCount(), UIGameSignIn::kDays);
    for (int day = 0; day < UIGameSignIn::kDays; ++day) {
        SCOPED_TRACE(day);
        auto* cell = signIn->dayRoot->GetChild(day)->gameObject()->GetComponent<SignInItem>();
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->dayText && cell->sine && cell->receiveMask && cell->SignInBtn &&
                    cell->rewardParent && cell->IconNum && cell->SignInEnd);
        // The last day is left out: its reward parent must exist like the others, but no icon
        // switch is required on it.
        if (day < UIGameSignIn::kDays - 1) {
            auto* icons = cell->rewardParent->gameObject()->GetComponent<UISwitchChild>();
            ASSERT_NE(icons, nullptr);
            EXPECT_EQ(icons->GetMaxIndex(), 4);
        }
    }
}

TEST_F(TemplateContractTest, TheMapHasItsPageTemplatesAndBackground) {
    auto* home = Build("UIMain")->GetComponent<UIMain>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->LvText && home->taskTip && home->signInTip);
    engine::RecyclingListView* list = home->mLevelListView.Get();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->bottomToTop);
    ASSERT_EQ(list->itemTemplates.size(), 3u);
    // Pages in list order with their number of level items: 7 + 6 + 6 = 19 over the three
    // templates. The order counts, because entry 0 must be "package_1".
    const std::pair<const char*, int> pages[] = {{"package_1", 7}, {"package_2", 6}, {"package_3", 6}};
    for (std::size_t p = 0; p < 3; ++p) {
        GameObject* page = list->itemTemplates[p].Get();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Name(), pages[p].first);
        // `ActiveSelf` reads the page's own flag, so the inactive holder does not satisfy this:
        // the template itself has to be switched off.
        EXPECT_FALSE(page->ActiveSelf());
        auto* package = page->GetComponent<Package>();
        ASSERT_TRUE(package && package->trsLvRoot) << pages[p].first;
        // Fatal with the page's name, as the loop below fetches exactly this many children.
        ASSERT_EQ(package->trsLvRoot->ChildCount(), pages[p].second) << pages[p].first;
        for (int i = 0; i < pages[p].second; ++i) {
            auto* item = package->trsLvRoot->GetChild(i)->gameObject()->GetComponent<LvItem>();
            ASSERT_NE(item, nullptr) << pages[p].first << " " << i;
            EXPECT_TRUE(item->fiItemState && item->nowLevel && item->txtLv && item->starRoot);
            // Three pictures, so state indexes 0 to 2 each have one.
            EXPECT_EQ(item->fiItemState->sprites.size(), 3u);
            ExpectStars(item->starRoot->transform(), false);
        }
    }
    auto* background = list->GetComponent<MapScrollView>();
    ASSERT_TRUE(background && background->_pool && background->_pool->cloneObject);
    // Both must hold the very same scroll object; otherwise the background would follow a
    // different scroll from the level list.
    EXPECT_EQ(background->scrollView.Get(), list->scroll.Get());
}

TEST_F(TemplateContractTest, TipPoolsCarryTheirTips) {
    struct Case {
        const char* pool;
        // The component type differs from row to row, so each row brings its own test. A lambda
        // without captures converts to this plain function pointer.
        bool (*has)(GameObject*);
    };
    const Case cases[] = {
        {"UIMsgTip", [](GameObject* t) { return t->GetComponent<MsgTip>() != nullptr; }},
        {"UIBallStrTip", [](GameObject* t) { return t->GetComponent<BallStrTip>() != nullptr; }},
        {"UIBallTip", [](GameObject* t) { return t->GetComponent<BallTip>() != nullptr; }},
    };
    for (const Case& c : cases) {
        GameObject* pool = Build(c.pool);
        ASSERT_NE(pool, nullptr);
        // The copy must keep the template's exact name, with nothing added to it on instantiation.
        EXPECT_EQ(pool->Name(), c.pool);
        auto* bhv = pool->GetComponent<BhvEasyPool>();
        ASSERT_NE(bhv, nullptr) << c.pool;
        // Fatal, because the row's test below looks into the object the pool copies.
        ASSERT_TRUE(bhv->cloneObject) << c.pool;
        EXPECT_TRUE(c.has(bhv->cloneObject.Get())) << c.pool;
    }
}

template <class W>
void ExpectTemplate(UIManager& host, const char* name) {
    // The window type alone selects the template, and an empty string means that none was found.
    // `name` is there to label the failure and is not compared with the result.
    const std::string found = host.GetFromTemplate<W>();
    EXPECT_FALSE(found.empty()) << name;
}

TEST_F(TemplateContractTest, EveryWindowTheGameOpensHasATemplateThatClosesByHiding) {
    GameObject* root = Build("UIRoot");
    // The host comes from the built `UIRoot`, so the lookups below use the template list that
    // ships in that template.
    auto* host = root->GetComponentInChildren<UIManager>(true);
    ExpectTemplate<UIGameWin>(*host, "UIGameWin");
    ExpectTemplate<UIGameFail>(*host, "UIGameFail");
    ExpectTemplate<UIGameAddBall>(*host, "UIGameAddBall");
    ExpectTemplate<UIGameAddProp>(*host, "UIGameAddProp");
    ExpectTemplate<UIGameOver>(*host, "UIGameOver");
    ExpectTemplate<UIGameSetting>(*host, "UIGameSetting");
    ExpectTemplate<UIUserSetting>(*host, "UIUserSetting");
    ExpectTemplate<UIMain>(*host, "UIMain");
    ExpectTemplate<UIGameSignIn>(*host, "UIGameSignIn");
    ExpectTemplate<UIGameTask>(*host, "UIGameTask");
    ExpectTemplate<UIReceiveTip>(*host, "UIReceiveTip");
    ExpectTemplate<UIPopBoxAd>(*host, "UIPopBoxAd");
    ExpectTemplate<UIRBGainRedBag>(*host, "UIRBGainRedBag");
    // Two window classes are called `UIGameWin`; the label "Zeph." tells this one from the first
    // entry in a failure.
    ExpectTemplate<Zeph::UIGameWin>(*host, "Zeph.UIGameWin");
    ExpectTemplate<UIPopProductReferral>(*host, "UIPopProductReferral");
    ExpectTemplate<UIWithdrawSuccess>(*host, "UIWithdrawSuccess");
    ExpectTemplate<UIWithdrawRecord>(*host, "UIWithdrawRecord");
    ExpectTemplate<UISwitchRegin>(*host, "UISwitchRegin");
    ExpectTemplate<UIAdLoadingTip>(*host, "UIAdLoadingTip");
    ExpectTemplate<UIPopProhibit>(*host, "UIPopProhibit");
    ExpectTemplate<UIRestartAPP>(*host, "UIRestartAPP");
    ExpectTemplate<UIResetLogin>(*host, "UIResetLogin");
    ExpectTemplate<UIRBWithdrawCash>(*host, "UIRBWithdrawCash");
    ExpectTemplate<UIRBWithdraw>(*host, "UIRBWithdraw");
    ExpectTemplate<UIGuideTutorial>(*host, "UIGuideTutorial");
    ExpectTemplate<WebViewWindow>(*host, "WebViewWindow");
    // Runs over the host's own list and not over the types above, so a window added to that list
    // is checked here without touching this test.
    for (const std::string& name : host->mTemplateList) {
        // A listed name must also be a registered template, which the lookup by type alone does
        // not show.
        GameObject* window = Build(name.c_str());
        ASSERT_NE(window, nullptr) << name;
        // The overlay, the guide and the web-ad window show and hide their objects, with no pop animation.
        if (name == "UIAdLoadingTip" || name == "UIGuideTutorial" || name == "WebViewWindow") continue;
        // Looked up on the window's root object; a pop animation on some child would not count.
        auto* pop = window->GetComponent<UIPopAnimate>();
        ASSERT_NE(pop, nullptr) << name;
        // With this set, closing hides the window and keeps the object, which can then be shown
        // again.
        EXPECT_TRUE(pop->isFadeOutDisable) << name;
        // Neither the opening nor the closing animation may run by itself.
        EXPECT_FALSE(pop->isAutoStartAnimate) << name;
        EXPECT_FALSE(pop->isAutoEndAnimate) << name;
    }
}

}  // namespace
}  // namespace zeph::testing
