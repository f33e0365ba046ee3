// The small screen helpers in a running scene: the background fit, a button dragged with the finger, the
// model registry and the web-view controller.

#include "ScreensTestSupport.h"
#include "engine/platform/Platform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "screens/ButtonDragMove.h"
#include "screens/ModelDataManager.h"
#include "screens/SpriteAutoFIt.h"
#include "screens/WebViewController.h"

#include <string>

namespace zeph::testing {
namespace {

using engine::GameObject;

class SmallHelpersTest : public ScreensTest {
  protected:
    void TearDown() override {
        ModelDataManager::DeleteAllModel();
        engine::UI::SetScreenSize(static_cast<int>(kScreenW), static_cast<int>(kScreenH));
        ScreensTest::TearDown();
    }
};

TEST_F(SmallHelpersTest, BackgroundsCoverScreensOfOtherShapes) {
    struct Case {
        int w;
        int h;
        engine::Vec3 scale;
    };
    const Case cases[] = {
        {1080, 2340, {1, 1.21875f, 1}},  // narrower than 9:16: taller
        {1536, 2048, {1.33333f, 1, 1}},  // wider: stretched sideways
        {1080, 1920, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::UI::SetScreenSize(c.w, c.h);
        GameObject* canvas = MakeCanvas();
        GameObject* bg = MakeFull("bg", canvas->transform());
        GameObject* board = MakeFull("gameContainer", canvas->transform());
        bg->AddComponent<SpriteAutoFIt>();
        board->AddComponent<SpriteAutoFIt>();
        Frames(1);
        const engine::Vec3 s = bg->transform()->LocalScale();
        EXPECT_NEAR(s.x, c.scale.x, 1e-4f);
        EXPECT_NEAR(s.y, c.scale.y, 1e-4f);
        EXPECT_EQ(board->transform()->LocalScale(), engine::Vec3::One());
        engine::DestroyImmediate(canvas);
    }
}

TEST_F(SmallHelpersTest, ADraggedButtonFollowsTheFingerInInterfaceSpaceStaysOnScreenAndDoesNotClick) {
    GameObject* canvas = MakeCanvas();
    GameObject* go = GameObject::Create("testBtn", canvas->transform());
    engine::EnsureRectTransform(go)->Set({0, 0}, {0, 0}, {540, 960}, {200, 100});
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    go->AddComponent<ButtonDragMove>();
    Frames(1);

    // Input counts from the top left: the finger at (300, 400) there is (300, 1520) in the interface.
    engine::Input::InjectPress(0, {540, kScreenH - 960});
    Frames(1);
    // In small steps, as a finger moves: the button follows only while it is under the finger.
    for (int step = 1; step <= 40; ++step) {
        const float t = static_cast<float>(step) / 40;
        engine::Input::InjectMove(0,
                                  {540 + (300 - 540) * t, (kScreenH - 960) + (400 - (kScreenH - 960)) * t});
        Frames(1);
    }
    EXPECT_FALSE(button->interactable());
    const engine::Vec3 p = go->transform()->Position();
    EXPECT_FLOAT_EQ(p.x, 300);
    EXPECT_FLOAT_EQ(p.y, kScreenH - 400);
    EXPECT_FLOAT_EQ(p.z, 0);
    // Towards the top-left corner: the whole button stays on screen.
    for (int step = 1; step <= 30; ++step) {
        const float t = static_cast<float>(step) / 30;
        engine::Input::InjectMove(0, {300 - 290 * t, 400 - 390 * t});  // to (10, 10) from the top left
        Frames(1);
    }
    const engine::Vec3 q = go->transform()->Position();
    EXPECT_FLOAT_EQ(q.x, 100);
    EXPECT_FLOAT_EQ(q.y, kScreenH - 50);
    engine::Input::InjectRelease(0);
    Frames(1);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(clicks, 0);
    Click({q.x, q.y});  // a plain tap still clicks
    EXPECT_EQ(clicks, 1);
}

struct TaskModel : IModel {
    int value = 0;
    void Init() override { value = 1; }
};
struct ShopModel : IModel {
    void Init() override {}
};

TEST_F(SmallHelpersTest, ModelsAreMadeOnFirstAskKeptByNameAndNeverHandedOutAsAnotherType) {
    const std::shared_ptr<TaskModel> first = ModelDataManager::GetModel<TaskModel>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->value, 0);  // the registry never initialises a model
    first->value = 7;
    EXPECT_EQ(ModelDataManager::GetModel<TaskModel>(), first);
    EXPECT_TRUE(ModelDataManager::uiModels().contains("zeph::testing::(anonymous namespace)::TaskModel"));
    // Another type under that name: nothing, rather than a wrong cast.
    EXPECT_EQ(ModelDataManager::GetModel<ShopModel>(ModelDataManager::FullTypeName(typeid(TaskModel))),
              nullptr);
    ModelDataManager::AddModel<TaskModel>({}, std::make_shared<TaskModel>());  // the name exists: kept
    EXPECT_EQ(ModelDataManager::GetModel<TaskModel>()->value, 7);
    ModelDataManager::AddModel<ShopModel>("shop");
    ModelDataManager::AddModel<TaskModel>("other task");
    ModelDataManager::DeleteAllModel<TaskModel>();
    EXPECT_EQ(ModelDataManager::uiModels().size(), 1u);
    EXPECT_TRUE(ModelDataManager::uiModels().contains("shop"));
    ModelDataManager::DeleteModel("shop");
    EXPECT_TRUE(ModelDataManager::uiModels().empty());
}

TEST_F(SmallHelpersTest, TheWebViewOpensFullScreenOverItsHiddenWindowAndOnlyForWebAddresses) {
    engine::Platform::Reset();
    GameObject* canvas = MakeCanvas();
    GameObject* window = MakeFull("window", canvas->transform());
    auto* controller = window->AddComponent<WebViewController>();
    Frames(1);
    EXPECT_EQ(WebViewController::Instance, controller);
    controller->ShowWebView("");
    controller->ShowWebView("ftp://zeph.example/file");
    EXPECT_EQ(controller->CurrentView(), nullptr);
    controller->ShowWebView("https://zeph.example/privacy");
    webview::WebView* view = controller->CurrentView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Url(), "https://zeph.example/privacy");
    EXPECT_EQ(view->GetFrame(), (webview::Frame{0, 0, kScreenW, kScreenH}));
    // Hiding the window that opened it leaves the view up, as a native view would be.
    window->SetActive(false);
    Frames(1);
    EXPECT_TRUE(view->IsShowing());
    Click({kScreenW / 2, kScreenH / 2});
    EXPECT_EQ(engine::Platform::OpenedUrls(), std::vector<std::string>{"https://zeph.example/privacy"});
    engine::Platform::Reset();
}

}  // namespace
}  // namespace zeph::testing
