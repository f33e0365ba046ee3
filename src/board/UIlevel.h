#pragma once
// UIlevel: the level editor's entry panel, a text field holding a level string with buttons to paste,
// clear, open it in the grid panel and play it. Its static values carry a tried-out level into the game
// scene: whether a level from the editor is being tried, its string, and the scene the loading screen
// opens next. Nothing clears them: once a level has been tried, the run stays in try-play.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace zeph::engine {
class InputField;
class Text;
}  // namespace zeph::engine

namespace zeph {

class UIEditMain;

class UIlevel : public engine::ComponentT<UIlevel> {
  public:
    static inline bool TryPlayFlag = false;
    static inline std::string LastEditBoard;
    static inline std::string LoadSceneName = "Game";

    engine::Handle<engine::InputField> inputField;
    engine::Handle<UIEditMain> editMain;
    // Where a refused paste, editor or try-play says why.
    engine::Handle<engine::Text> messageText;

    // Fills the field from the clipboard once the text has passed the paste check.
    void ClickPasteBtn();
    void ClickCleanBtn();
    // Shows the grid panel with the field's level (at most the grid's 550 characters).
    void ClickGoToEditorBtn();
    // Tries the field's level out (at most the board's 880 characters) through the loading scene.
    void ClickTryPlayBtn();

  private:
    void ShowMessage(const std::string& text);
};

}  // namespace zeph
