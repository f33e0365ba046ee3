#include "QelUI/ButtonClickBinder.h"
#include "QelUiTest.h"
#include "engine/ui/widgets/Button.h"

#include <string>
#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;

// A window's one click handler: records the name of each button it hears of.
class ClickWindow : public engine::ComponentT<ClickWindow> {
  public:
    std::vector<std::string> heard;
    void OnBtnClick(const engine::MessageArg& arg) {
        auto* const* object = arg.Get<engine::Object*>();
        auto* button = object ? dynamic_cast<engine::Button*>(*object) : nullptr;
        heard.push_back(button ? button->gameObject()->Name() : "?");
    }
    static void RegisterMethods(engine::MethodTable<ClickWindow>& t) {
        t.Add("OnBtnClick", &ClickWindow::OnBtnClick);
    }
};

class ButtonClickBinderTest : public QelUiTest {
  protected:
    void SetUp() override {
        QelUiTest::SetUp();
        GameObject* canvas = MakeCanvas();
        window = MakeRect("window", canvas->transform(), 540, 960, 1080, 1920)->gameObject();
        handler = window->AddComponent<ClickWindow>();
    }
    engine::Button* AddButton(const std::string& name, float x, float y,
                              engine::Transform* parent = nullptr) {
        engine::Image* image = MakeImage(name, parent ? parent : window->transform(), x, y, 200, 100);
        return image->gameObject()->AddComponent<engine::Button>();
    }
    GameObject* window = nullptr;
    ClickWindow* handler = nullptr;
};

// The binding waits 0.1 s of game time before it takes clicks: a click landing 10 ms before that is
// lost, one landing 10 ms after it reaches the handler. Frames of 10 ms put the clicks there.
TEST_F(ButtonClickBinderTest, ClicksReachTheWindowHandlerFromAfterTheFirstTenthOfASecond) {
    struct Case {
        int releaseMs;
        std::size_t heard;
    };
    for (const Case& c : {Case{90, 0}, Case{110, 1}}) {
        SCOPED_TRACE(c.releaseMs);
        SetUp();
        AddButton("btnClose", 200, 200);
        ButtonClickBinder::Bind(window->transform());
        Frames(c.releaseMs / 10 - 2, 0.01);  // then the press frame and the release frame
        Press({200, 200});
        Frames(1, 0.01);
        Release();
        Frames(1, 0.01);
        EXPECT_EQ(handler->heard.size(), c.heard);
        // A click lost in the window stays lost; the next one is heard.
        Frames(10, 0.01);
        Click({200, 200});
        EXPECT_EQ(handler->heard, std::vector<std::string>(c.heard + 1, "btnClose"));
    }
}

TEST_F(ButtonClickBinderTest, OneMessagePerClickWithATenthOfASecondLockOut) {
    AddButton("advBtn", 200, 200);
    ButtonClickBinder::Bind(window->transform());
    Frames(7);
    struct Case {
        int framesBetween;  // between the two clicks' releases, 1/60 s each
        std::size_t messages;
    };
    for (const Case& c : std::vector<Case>{{3, 1}, {9, 2}}) {  // 50 ms and 150 ms apart
        handler->heard.clear();
        Click({200, 200});
        Frames(c.framesBetween - 2);
        Click({200, 200});
        EXPECT_EQ(handler->heard.size(), c.messages) << c.framesBetween << " frames apart";
        Frames(20);
    }
}

TEST_F(ButtonClickBinderTest, InactiveButtonsAreBoundAndLateOnesAreNot) {
    engine::Button* hidden = AddButton("mapBtn", 200, 200);
    hidden->gameObject()->SetActive(false);
    ButtonClickBinder::Bind(window->transform());
    Frames(7);
    AddButton("late", 700, 700);
    hidden->gameObject()->SetActive(true);
    Frames(1);
    Click({200, 200});
    Click({700, 700});
    EXPECT_EQ(handler->heard, std::vector<std::string>{"mapBtn"});
}

TEST_F(ButtonClickBinderTest, DestroyedButtonEndsItsLoopQuietly) {
    engine::Button* button = AddButton("btnClose", 200, 200);
    AddButton("other", 700, 700);
    ButtonClickBinder::Bind(window->transform());
    Frames(7);
    engine::log::Capture capture;
    engine::Destroy(button->gameObject());
    Frames(3);
    Click({700, 700});
    EXPECT_EQ(handler->heard, std::vector<std::string>{"other"});
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace zeph::testing
