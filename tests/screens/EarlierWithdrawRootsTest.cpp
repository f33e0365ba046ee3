// The components of the earlier withdrawal screens in a running scene: what Open shows and hides, the
// practice one's rules and description, and their buttons reaching the object's click handler.

#include "ScreensTestSupport.h"
#include "cash/UIFWithdrawCashRoot.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "online/AppConst.h"

#include <string>
#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;

// The click handler the screen's layout puts beside the component: counts what it hears.
class ClickHandler : public engine::ComponentT<ClickHandler> {
  public:
    int heard = 0;
    void OnBtnClick(const engine::MessageArg&) { ++heard; }
    static void RegisterMethods(engine::MethodTable<ClickHandler>& t) {
        t.Add("OnBtnClick", &ClickHandler::OnBtnClick);
    }
};

class EarlierWithdrawRootsTest : public ScreensTest {
  protected:
    GameObject* Part(const std::string& name, engine::Transform* parent) {
        GameObject* go = MakeFull(name, parent ? parent : root->transform());
        go->AddComponent<engine::Image>();
        return go;
    }
    // A button under the root, clicked once the binding takes clicks: whether the handler heard it.
    bool ButtonReachesTheHandler() {
        GameObject* go = Part("btnGain", nullptr);
        auto* button = go->AddComponent<engine::Button>();
        auto* handler = root->AddComponent<ClickHandler>();
        Frames(1);  // Start binds the buttons
        Frames(8);  // past the binding's first tenth of a second
        button->onClick.Invoke();
        return handler->heard == 1;
    }
    static bool Shown(const GameObject* go) { return go->ActiveSelf(); }

    GameObject* root = nullptr;
};

TEST_F(EarlierWithdrawRootsTest, ThePracticeRootShowsTheBalanceAndHidesTheRulesWhenAToggleIsOn) {
    for (bool toggleOn : {false, true}) {
        SCOPED_TRACE(toggleOn);
        SetUp();
        root = MakeFull("UIFWithdrawCashRoot", MakeCanvas()->transform());
        auto* cash = root->AddComponent<UIFWithdrawCashRoot>();
        GameObject* balance = Part("goBalanceRoot", nullptr);
        GameObject* content = Part("goContent", nullptr);
        GameObject* extra = Part("trsExtraWithdrawRoot", nullptr);
        cash->goBalanceRoot = balance;
        cash->goContent = content;
        cash->trsExtraWithdrawRoot = extra;
        // Two toggles; the second one counts as well.
        Part("first", content->transform())->AddComponent<engine::Toggle>();
        Part("second", content->transform())->AddComponent<engine::Toggle>()->SetIsOn(toggleOn);
        std::vector<GameObject*> rules;
        for (auto* rule : {&cash->goRuleSpecial, &cash->goRuleOne, &cash->goRuleRoot, &cash->goRuleTwo,
                           &cash->goRuleThree}) {
            rules.push_back(Part("rule" + std::to_string(rules.size()), nullptr));
            *rule = rules.back();
        }
        GameObject* desc = MakeFull("txtDesc", root->transform());
        cash->txtDesc = desc->AddComponent<engine::Text>();
        cash->txtDesc->text = "left from before";
        EXPECT_TRUE(ButtonReachesTheHandler());

        cash->Open(true);
        EXPECT_TRUE(Shown(root));
        EXPECT_TRUE(Shown(balance));
        EXPECT_FALSE(Shown(content));
        EXPECT_FALSE(Shown(extra));
        for (const GameObject* rule : rules) EXPECT_EQ(Shown(rule), !toggleOn) << rule->Name();
        EXPECT_EQ(cash->txtDesc->text, AppConst::WithdrawDesc);
        Frames(1);

        cash->Open(false);
        EXPECT_FALSE(Shown(root));
        EXPECT_TRUE(Shown(balance)) << "only the object is hidden";
        TearDown();
    }
}

TEST_F(EarlierWithdrawRootsTest, ThePlainRootShowsItselfWithItsContentAndBalanceHidden) {
    root = MakeFull("UIWithdrawCashRootOld", MakeCanvas()->transform());
    auto* cash = root->AddComponent<UIWithdrawCashRootOld>();
    GameObject* content = Part("goContent", nullptr);
    GameObject* balance = Part("goBalanceRoot", nullptr);
    cash->goContent = content;
    cash->goBalanceRoot = balance;
    EXPECT_TRUE(ButtonReachesTheHandler());

    cash->Open(false);
    EXPECT_FALSE(Shown(root));
    EXPECT_TRUE(Shown(content)) << "hiding touches only the object";
    cash->Open(true);
    EXPECT_TRUE(Shown(root));
    EXPECT_FALSE(Shown(content));
    EXPECT_FALSE(Shown(balance));
    Frames(1);
    EXPECT_FALSE(Shown(content));
}

}  // namespace
}  // namespace zeph::testing
