#pragma once
// The editor scene for tests: the game scene's world (it is where a try-play goes), the "Editor" scene
// loaded and its first frames run, clicks on its buttons by name through injected pointer input, and
// the cells of its grid.

#include "../GameSceneFixture.h"

#include "QelUI/UISwitchChild.h"
#include "board/UIlevel.h"
#include "board/editor/EditorChess.h"
#include "board/editor/EditorScene.h"
#include "board/editor/UIEditMain.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/InputField.h"

#include <string>
#include <string_view>

namespace zeph::testing {

class EditorTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        UIlevel::TryPlayFlag = false;
        UIlevel::LastEditBoard.clear();
        UIlevel::LoadSceneName = "Game";
        engine::Clipboard::SetText("");
        RegisterEditorScene();
    }
    void TearDown() override {
        UIlevel::TryPlayFlag = false;
        UIlevel::LastEditBoard.clear();
        UIlevel::LoadSceneName = "Game";
        engine::Clipboard::SetText("");
        GameSceneTest::TearDown();
    }
    static void LoadEditor() {
        engine::SceneManager::LoadScene("Editor");
        Frames(2);
    }
    // The scene object at `path` from a root ("EditorCanvas/UIlevel/EditorBtn"), or null.
    static engine::Transform* Find(std::string_view path) {
        const std::size_t slash = path.find('/');
        const std::string_view root = path.substr(0, slash);
        for (engine::Transform* t : engine::SceneManager::ActiveScene().Roots()) {
            if (t->gameObject()->Name() != root) continue;
            return slash == std::string_view::npos ? t : t->Find(path.substr(slash + 1));
        }
        return nullptr;
    }
    // The centre of a UI object in screen pixels, y up.
    static engine::Vec2 ScreenCentre(std::string_view path) {
        engine::Transform* t = Find(path);
        if (!t) {
            ADD_FAILURE() << "no object " << path;
            return {};
        }
        const engine::UiRect r = t->gameObject()->GetComponent<engine::RectTransform>()->WorldBounds();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Presses and releases pointer 0 at a UI point (y up) on two frames.
    static void ClickAt(engine::Vec2 at) {
        const float h = engine::UI::ScreenSize().y;
        engine::Input::InjectPress(0, {at.x, h - at.y});
        Frames(1);
        engine::Input::InjectRelease(0);
        Frames(1);
    }
    static void Click(std::string_view path) { ClickAt(ScreenCentre(path)); }

    static UIlevel& Entry() { return *Find("EditorCanvas/UIlevel")->gameObject()->GetComponent<UIlevel>(); }
    static UIEditMain& Grid() {
        return *Find("EditorCanvas/UIEditMain")->gameObject()->GetComponent<UIEditMain>();
    }
    static engine::InputField& Field() { return *Entry().inputField; }
    // Opens the grid panel from the entry panel with what its field holds.
    static void OpenGrid() { Click("EditorCanvas/UIlevel/EditorBtn"); }

    static EditorChess& Cell(const std::string& key) {
        auto it = Grid().cells.find(key);
        EXPECT_NE(it, Grid().cells.end()) << key;
        return *it->second;
    }
    static std::string Code(const std::string& key) { return Cell(key).BallStr; }
    static int Picture(const std::string& key) { return Cell(key).switchChild->index(); }
    static std::string EntryMessage() { return Label("EditorCanvas/UIlevel/MessageText"); }
    static std::string GridMessage() { return Label("EditorCanvas/UIEditMain/TopBar/MessageText"); }
    static std::string Label(std::string_view path) {
        return Find(path)->gameObject()->GetComponent<engine::Text>()->text;
    }
    static constexpr const char* kGridBar = "EditorCanvas/UIEditMain/TopBar/";
};

}  // namespace zeph::testing
