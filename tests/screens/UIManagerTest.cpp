#include "screens/UIManager.h"

#include "ScreensTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"

#include <string>
#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;

// A window that records its clicks and wakes.
class WinA : public engine::ComponentT<WinA> {
  public:
    // AddBtnListener is handed only a transform and no handler, so the click handler has to be
    // registered here under its name.
    static void RegisterMethods(engine::MethodTable<WinA>& t) { t.Add("OnBtnClick", &WinA::OnBtnClick); }
    void Awake() override { ++awakes; }
    void OnBtnClick(const engine::MessageArg& arg) { clicks.emplace_back(UIManager::ClickedName(arg)); }
    // Counts wakes, so that a test can tell a window that was only created from one that has been
    // shown.
    int awakes = 0;
    std::vector<std::string> clicks;
};
class WinB : public engine::ComponentT<WinB> {};
class Never : public engine::ComponentT<Never> {};

// Both anchors sit at the parent's corner, so x and y place the button in plain units and its size
// is 200 by 100. Tests click its centre: a button at (300, 300) is hit at (300 + 100, 300 + 50) =
// (400, 350).
engine::Button* AddButton(const std::string& name, engine::Transform* parent, float x, float y) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = engine::EnsureRectTransform(go);
    rt->Set({0, 0}, {0, 0}, {x, y}, {200, 100});
    go->AddComponent<engine::Image>();
    return go->AddComponent<engine::Button>();
}

class UIManagerTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The offsets and the scale of 2 are wrong for a full window on purpose: the fill test
        // passes only if the host resets them after making the copy.
        engine::Templates::Register("TestWinB", [](engine::Transform* parent) {
            GameObject* go = GameObject::Create("WinB", parent);
            auto* rt = engine::EnsureRectTransform(go);
            rt->Set({0, 0}, {1, 1}, {40, 40}, {-100, -100});
            go->transform()->SetLocalScale({2, 2, 2});
            go->AddComponent<WinB>();
            return go;
        });
        engine::Templates::Register("TestWinA", [](engine::Transform* parent) {
            GameObject* go = GameObject::Create("WinA", parent);
            engine::EnsureRectTransform(go)->StretchToParent();
            go->AddComponent<WinA>();
            AddButton("btn_1", go->transform(), 300, 300);
            return go;
        });
    }
    // The host on its own object under a canvas; `children` are made before it wakes.
    UIManager* MakeHost(bool hideOnStart, int children, int listed) {
        GameObject* canvas = MakeCanvas();
        GameObject* hostObject = MakeFull("UIRoot", canvas->transform());
        // Inactive while it is being built, so the component does not wake before its fields and
        // children are set; SetActive(true) below wakes it.
        hostObject->SetActive(false);
        auto* host = hostObject->AddComponent<UIManager>();
        host->hideOnStart = hideOnStart;
        host->mTemplateList = {"TestWinB", "TestWinA"};
        for (int i = 0; i < children; ++i) {
            GameObject* child = MakeFull("child" + std::to_string(i), hostObject->transform());
            // The first `listed` children go on the enter list, so with 3 children and 1 listed
            // only child0 is on it.
            if (i < listed) host->mEnterList.emplace_back(child);
        }
        hostObject->SetActive(true);
        return host;
    }
};

TEST_F(UIManagerTest, TemplateWindowIsMadeOnceAndFillsTheHost) {
    UIManager* host = MakeHost(false, 1, 0);
    EXPECT_EQ(UIManager::Instance(), host);
    // Counted after the host has woken, so the one child made beforehand is included and the
    // difference is the new window alone.
    const int before = host->transform()->ChildCount();
    WinB* first = host->GetWindow<WinB>(true);
    ASSERT_NE(first, nullptr);
    WinB* second = host->GetWindow<WinB>(true);
    EXPECT_EQ(first, second);
    EXPECT_EQ(host->transform()->ChildCount(), before + 1);
    engine::Transform* t = first->transform();
    EXPECT_EQ(t->Parent(), host->transform());
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1);
    auto* rt = first->gameObject()->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rt->offsetMin().x, 0);
    EXPECT_FLOAT_EQ(rt->offsetMax().y, 0);
    EXPECT_FLOAT_EQ(rt->rect().width, kScreenW);
    EXPECT_TRUE(host->IsWindowOpen<WinB>());
    // The template is found from the window type alone; no WinA has been made at this point.
    EXPECT_EQ(host->GetFromTemplate<WinA>(), "TestWinA");
}

TEST_F(UIManagerTest, HiddenCopyOfATemplateOnlyWindow) {
    UIManager* host = MakeHost(false, 0, 0);
    WinA* window = host->GetWindow<WinA>(false);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->gameObject()->ActiveSelf());
    EXPECT_FALSE(host->IsWindowOpen<WinA>());
    EXPECT_EQ(window->awakes, 0);  // it wakes when first shown
    host->GetWindow<WinA>(true);
    // Read through the first pointer, which shows that the second call woke the hidden copy and
    // did not make another.
    EXPECT_EQ(window->awakes, 1);
    EXPECT_TRUE(host->IsWindowOpen<WinA>());
}

TEST_F(UIManagerTest, WindowWithoutChildOrTemplateIsNullAndLoggedOnce) {
    UIManager* host = MakeHost(false, 0, 0);
    engine::log::Capture log;
    EXPECT_EQ(host->GetWindow<Never>(true), nullptr);
    EXPECT_EQ(host->GetWindow<Never>(false), nullptr);
    // Two failed lookups, one with show and one without, leave a single error between them.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_FALSE(host->IsWindowOpen<Never>());
}

TEST_F(UIManagerTest, HideOnStartKeepsOnlyTheEnterList) {
    struct Case {
        int children;
        int listed;
    };
    // With nothing listed all three children end up hidden; with one listed, child0 stays active
    // and the other two are hidden.
    for (const Case c : {Case{3, 0}, Case{3, 1}}) {
        SCOPED_TRACE(c.listed);
        UIManager* host = MakeHost(true, c.children, c.listed);
        for (int i = 0; i < c.children; ++i)
            EXPECT_EQ(host->transform()->GetChild(i)->gameObject()->ActiveSelf(), i < c.listed) << i;
        ASSERT_TRUE(host->mBlocker);
        EXPECT_FALSE(host->mBlocker->ActiveSelf());
        // Ends this round's objects, so the next round builds its host without the earlier one
        // still present.
        engine::PlayerLoop::Shutdown();
    }
}

TEST_F(UIManagerTest, BlockerCoversEverythingAndSwallowsTouches) {
    UIManager* host = MakeHost(false, 0, 0);
    GameObject* blocker = host->mBlocker.Get();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->Name(), "[Blocker]");
    EXPECT_EQ(blocker->transform()->Parent(), host->transform()->Parent());  // the canvas
    auto* canvas = blocker->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 29999);
    // Fully transparent: the blocker takes touches without changing what the player sees.
    EXPECT_FLOAT_EQ(blocker->GetComponent<engine::Image>()->color.a, 0);
    EXPECT_NE(blocker->GetComponent<engine::Button>(), nullptr);

    WinA* window = host->GetWindow<WinA>(true);
    UIManager::AddBtnListener(window->transform());
    Frames(1);
    host->LockUserTouch(1.5f);
    Frames(1);
    // The centre of btn_1, which is listened to already, so an empty click list can only come from
    // the lock.
    Click({400, 350});
    EXPECT_TRUE(window->clicks.empty());
    Frames(88);  // 1.5 s after the lock
    EXPECT_FALSE(blocker->ActiveSelf());
    Click({400, 350});
    EXPECT_EQ(window->clicks, std::vector<std::string>{"btn_1"});
}

TEST_F(UIManagerTest, ButtonListenerCoversHiddenButtonsButNotLaterOnes) {
    UIManager* host = MakeHost(false, 0, 0);
    WinA* window = host->GetWindow<WinA>(true);
    GameObject* hidden = AddButton("btn_2", window->transform(), 300, 600)->gameObject();
    hidden->SetActive(false);
    UIManager::AddBtnListener(window->transform());
    // Added after the listener call, so nothing listens to it, while btn_2 was already there and
    // counts although it was inactive.
    AddButton("btn_3", window->transform(), 300, 900);
    hidden->SetActive(true);
    Frames(1);
    Click({400, 650});
    // Lands on btn_3 and must leave no entry; the list below therefore goes from btn_2 straight to
    // btn_1, in click order.
    Click({400, 950});
    Click({400, 350});
    EXPECT_EQ(window->clicks, (std::vector<std::string>{"btn_2", "btn_1"}));
}

}  // namespace
}  // namespace zeph::testing
