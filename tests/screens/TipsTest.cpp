/*
 * Checks two kinds of pop-up against scenes built in code: the short tips that TipManager shows
 * from pools, and the UIReceiveTip window that lays out received items. The tip tests run through
 * one manager singleton and one root; they step frames and then look at which children of that
 * root are still active. The window tests call Init with a list of items and read back the single
 * display or the pooled copies. Both fixtures build their objects under an inactive parent and
 * activate it last, once the component fields are wired. Times are counted in frames of 1/60 s.
 */
#include "QelUtils/MyRandom.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "QelUtils/pools/EasyPoolMgr.h"
#include "ScreensTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "screens/BallStrTip.h"
#include "screens/BallTip.h"
#include "screens/MsgTip.h"
#include "screens/TipManager.h"
#include "screens/UIReceiveTip.h"
#include "screens/signInAwardItem.h"

namespace zeph::testing {
namespace {

using engine::GameObject;

class TipsTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        canvas = MakeCanvas();
        root = MakeFull("ZeroRoot", canvas->transform());
        GameObject* pools = GameObject::Create("Pools", canvas->transform());
        // Inactive until the templates, their labels and the pool manager are in place, so nothing
        // under it starts half wired.
        pools->SetActive(false);
        GameObject* pool = GameObject::Create("UIMsgTip", pools->transform());
        GameObject* tip = GameObject::Create("MsgTip", pool->transform());
        engine::EnsureRectTransform(tip);
        auto* msg = tip->AddComponent<MsgTip>();
        GameObject* label = GameObject::Create("txtInfo", tip->transform());
        engine::EnsureRectTransform(label);
        msg->txtInfo = label->AddComponent<engine::Text>();
        pool->AddComponent<BhvEasyPool>()->Init(tip, 1);
        AddBallPool<BallTip>(pools, TipManager::kBallPool);
        AddBallPool<BallStrTip>(pools, TipManager::kBallStrPool);
        pools->AddComponent<EasyPoolMgr>();
        pools->SetActive(true);
        // Both roots are the same object, so Shown() finds toasts and ball tips alike.
        TipManager::Instance().SetRoots(root->transform(), root->transform());
    }
    void TearDown() override {
        // The manager is a singleton that holds this scene's roots; dropped here, it cannot carry
        // them into the next test.
        TipManager::Destroy();
        ScreensTest::TearDown();
    }
    // A ball tip template with one label, in a pool that keeps one ready: a second tip is a copy.
    template <typename Tip>
    static void AddBallPool(GameObject* pools, std::string_view name) {
        GameObject* pool = GameObject::Create(std::string(name), pools->transform());
        GameObject* tip = GameObject::Create("Tip", pool->transform());
        engine::EnsureRectTransform(tip);
        GameObject* label = GameObject::Create("txtInfo", tip->transform());
        engine::EnsureRectTransform(label);
        tip->AddComponent<Tip>()->txtInfo = label->AddComponent<engine::Text>();
        pool->AddComponent<BhvEasyPool>()->Init(tip, 1);
    }
    // Reads the label through the hierarchy, not through the tip's own txtInfo. A copy whose
    // txtInfo still pointed at its template's label would therefore show up as a wrong text.
    // Relies on the label being the first child.
    static std::string LabelOf(GameObject* tip) {
        return tip->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
    }
    // SetUp adds no CanvasGroup to the templates and there is no null check here, so use it only
    // on a tip that has gained one by being shown.
    static float Alpha(GameObject* tip) { return tip->GetComponent<engine::CanvasGroup>()->alpha; }
    // Active children of the root in sibling order. The tests rely on that order: the earlier tip
    // comes first.
    std::vector<GameObject*> Shown() const {
        std::vector<GameObject*> out;
        for (int i = 0; i < root->transform()->ChildCount(); ++i) {
            GameObject* go = root->transform()->GetChild(i)->gameObject();
            if (go->ActiveSelf()) out.push_back(go);
        }
        return out;
    }

    GameObject* canvas = nullptr;
    GameObject* root = nullptr;
};

TEST_F(TipsTest, ToastsOverlapAndEachReturnsToThePoolAfterItsOwnLife) {
    TipManager::Instance().ShowMessage("first");
    Frames(30);
    TipManager::Instance().ShowMessage("second");
    ASSERT_EQ(Shown().size(), 2u);
    // Still readable after the toast's life ends, because the pool keeps the object and only
    // deactivates it.
    GameObject* first = Shown()[0];
    EXPECT_EQ(first->transform()->LocalPosition().x, Shown()[1]->transform()->LocalPosition().x);
    Frames(84);  // 1.9 s after the first
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(Shown().size(), 1u);
    // The second toast has now had 84 + 30 = 114 frames, the same 1.9 s after which the first was
    // gone.
    Frames(30);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(TipsTest, AToastReusedWhileTheLastFadeRunsStaysVisible) {
    TipManager::Instance().ShowMessage("first");
    Frames(117);  // 1.95 s: back in the pool, its fade not yet over
    ASSERT_TRUE(Shown().empty());
    TipManager::Instance().ShowMessage("again");
    ASSERT_EQ(Shown().size(), 1u);
    GameObject* tip = Shown()[0];
    // Time for a leftover fade to act: if it still ran on the reused toast, alpha would have
    // dropped below 1 by now.
    Frames(10);
    EXPECT_FLOAT_EQ(Alpha(tip), 1.0f);
    EXPECT_EQ(tip->GetComponent<MsgTip>()->txtInfo->text, "again");
    Frames(60);  // 1.17 s in: rising, not fading yet
    EXPECT_FLOAT_EQ(Alpha(tip), 1.0f);
    EXPECT_GT(tip->transform()->LocalPosition().y, 100);
}

TEST_F(TipsTest, OverlappingBallTipsEachShowTheirOwnText) {
    struct Case {
        const char* name;
        void (TipManager::*show)(const std::string&, engine::Vec3);
    };
    for (const Case& c :
         {Case{"score", &TipManager::ShowBallScore}, Case{"text", &TipManager::ShowBallText}}) {
        SCOPED_TRACE(c.name);
        (TipManager::Instance().*c.show)("+10", {0, 0, 0});
        (TipManager::Instance().*c.show)("+20", {0, 0, 0});
        // Both tips are alive at once from a pool that keeps one ready, so at least one is a fresh
        // copy and must write to its own label.
        const std::vector<GameObject*> shown = Shown();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(LabelOf(shown[0]), "+10");
        EXPECT_EQ(LabelOf(shown[1]), "+20");
        Frames(90);  // both back in their pool
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(TipsTest, ToastWithoutItsSceneIsSkippedWithALine) {
    // Discards the roots given in SetUp; the next Instance() starts without any.
    TipManager::Destroy();
    engine::log::Capture log;
    TipManager::Instance().ShowMessage("nowhere");
    EXPECT_TRUE(log.HasPart("tip skipped"));
    EXPECT_TRUE(Shown().empty());
}

// A full row spans four slots around x = 0: (0 - 1.5) * 130 = -195 up to (3 - 1.5) * 130 = 195. A
// fifth item starts the second row at the left slot, -195, and is not centred on its own; that row
// lies 120 lower, the height of 80 plus 40.
TEST(UIReceiveTipLayout, RowsOfFourCentredOnThePool) {
    // Items 100 wide and 80 high: slots 130 apart.
    struct Case {
        int i;
        int count;
        float x;
        float y;
    };
    for (const Case c : {Case{0, 1, 0, 0}, Case{0, 4, -195, 0}, Case{3, 4, 195, 0}, Case{0, 5, -195, 0},
                         Case{4, 5, -195, -120}, Case{3, 5, 195, 0}}) {
        const engine::Vec3 slot = UIReceiveTip::SlotOf(c.i, c.count, 100, 80);
        EXPECT_FLOAT_EQ(slot.x, c.x) << c.i << " of " << c.count;
        EXPECT_FLOAT_EQ(slot.y, c.y) << c.i << " of " << c.count;
    }
}

class UIReceiveTipTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // A fixed seed makes whatever is drawn from MyRandom repeat from run to run.
        MyRandom::SetSeed(7);
        GameObject* canvas = MakeCanvas();
        GameObject* window = MakeFull("UIReceiveTip", canvas->transform());
        window->SetActive(false);
        tip = window->AddComponent<UIReceiveTip>();
        GameObject* box = GameObject::Create("boxTrans", window->transform());
        engine::EnsureRectTransform(box)->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {200, 200});
        GameObject* single = GameObject::Create("singleTrans", window->transform());
        engine::EnsureRectTransform(single);
        MakeItem(single->transform());
        GameObject* pool = GameObject::Create("itemPool", window->transform());
        engine::EnsureRectTransform(pool)->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {0, 0});
        GameObject* item = MakeItem(pool->transform());
        auto* bhv = pool->AddComponent<BhvEasyPool>();
        // Four ready, so the test with five items also needs the pool to go beyond its initial
        // stock.
        bhv->Init(item, 4);
        tip->itemPool = bhv;
        tip->boxTrans = box;
        tip->singleTrans = single;
        window->SetActive(true);
    }
    // The 100 x 80 size matches the layout test, so the same 130 spacing applies to the flights.
    static GameObject* MakeItem(engine::Transform* parent) {
        GameObject* item = GameObject::Create("item", parent);
        engine::EnsureRectTransform(item)->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 80});
        auto* view = item->AddComponent<signInAwardItem>();
        GameObject* num = GameObject::Create("iconNum", item->transform());
        view->iconNum = num->AddComponent<engine::Text>();
        GameObject* icon = GameObject::Create("Icon", item->transform());
        // The order matters: the tests expect child 1 for Laser, 2 for Colouring and 3 for Flash.
        for (const char* n : {"bomb", "laser", "colour", "flash"}) GameObject::Create(n, icon->transform());
        view->Icon = icon->AddComponent<UISwitchChild>();
        return item;
    }
    UIReceiveTip* tip = nullptr;
};

TEST_F(UIReceiveTipTest, OneItemShowsTheSingleDisplayWithoutFlight) {
    tip->Init({ItemData(PropType::Flash, 2)});
    EXPECT_TRUE(tip->singleTrans->ActiveSelf());
    EXPECT_FALSE(tip->boxTrans->ActiveSelf());
    auto* view = tip->singleTrans->GetComponentInChildren<signInAwardItem>(true);
    EXPECT_EQ(view->iconNum->text, "x2");
    EXPECT_EQ(view->Icon->index(), 3);
    EXPECT_TRUE(tip->ShownItems().empty());
    EXPECT_FALSE(engine::Tweens::IsTweening(UIReceiveTip::kTweenId));
}

TEST_F(UIReceiveTipTest, FiveItemsFlyIntoTwoRowsAndAReopenReturnsThemFirst) {
    const std::vector<ItemData> five(5, ItemData(PropType::Bomb, 1));
    tip->Init(five);
    ASSERT_EQ(tip->ShownItems().size(), 5u);
    EXPECT_TRUE(tip->boxTrans->ActiveSelf());
    EXPECT_FALSE(tip->singleTrans->ActiveSelf());
    Frames(5);
    // A copy of the handles, since the next Init replaces the window's list.
    const std::vector<engine::Handle<GameObject>> first = tip->ShownItems();
    // Reopened after 5 frames, about 0.08 s, while the 0.3 s flights are still under way.
    tip->Init({ItemData(PropType::Laser, 3), ItemData(PropType::Colouring, 1)});
    EXPECT_EQ(tip->ShownItems().size(), 2u);
    int inactive = 0;
    for (const auto& h : first) inactive += h->ActiveSelf() ? 0 : 1;
    // All five go back before the new two are taken: 5 - 2 = 3 stay inactive. Taking first would
    // have needed other objects and left all five inactive.
    EXPECT_EQ(inactive, 3);  // two were taken again
    Frames(40);              // two flights of 0.3 s
    const engine::Vec3 a = tip->ShownItems()[0]->transform()->LocalPosition();
    const engine::Vec3 b = tip->ShownItems()[1]->transform()->LocalPosition();
    // Two items centre on the pool: (0 - 0.5) * 130 = -65 and (1 - 0.5) * 130 = 65.
    EXPECT_NEAR(a.x, -65, 0.5);
    EXPECT_NEAR(b.x, 65, 0.5);
    EXPECT_NEAR(a.y, 0, 0.5);
    EXPECT_NEAR(tip->ShownItems()[1]->transform()->LocalScale().x, 1, 1e-4);
    // Each pooled copy shows its own item, not its template's.
    const struct {
        const char* count;
        int icon;
    } shown[] = {{"x3", 1}, {"x1", 2}};
    for (std::size_t i = 0; i < 2; ++i) {
        auto* view = tip->ShownItems()[i]->GetComponent<signInAwardItem>();
        ASSERT_NE(view, nullptr);
        // A copy's iconNum must point into the copy itself; a reference left on the template would
        // fail here even if the text happened to match.
        EXPECT_TRUE(view->iconNum->transform()->IsChildOf(view->transform()));
        EXPECT_EQ(view->iconNum->text, shown[i].count);
        EXPECT_EQ(view->Icon->GetActiveChild(), view->Icon->transform()->GetChild(shown[i].icon));
    }
}

}  // namespace
}  // namespace zeph::testing
