/*
 * Checks a level string before it moves on: from the clipboard into the field, from the field into
 * the grid panel, or from the field into the game scene. A refusal writes the same text to the log
 * and the label, then returns with the field, the panels and the static values untouched. Try-play
 * hands its level over through those static values, all set before the loading scene is requested.
 */
#include "board/UIlevel.h"

#include "board/LevelValidator.h"
#include "board/editor/EditorLevelText.h"
#include "board/editor/UIEditMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/InputField.h"

#include <fmt/format.h>

namespace zeph {

void UIlevel::ClickPasteBtn() {
    engine::InputField* field = inputField.Get();
    if (!field) return;
    const EditorLevelText::PasteCheck check =
        EditorLevelText::CheckPaste(engine::Clipboard::GetText(), LevelValidator::kTableLimit, "board");
    if (!check.ok) {
        engine::log::Warn("UIlevel: {}", check.message);
        ShowMessage(check.message);
        return;
    }
    // Unknown characters do not stop the paste: the text still goes in, and the message also
    // reaches the log.
    if (check.unknown > 0) engine::log::Warn("UIlevel: {}", check.message);
    ShowMessage(check.message);
    field->SetText(check.text);
}

void UIlevel::ClickCleanBtn() {
    if (engine::InputField* field = inputField.Get()) field->SetText("");
    ShowMessage("");
}

void UIlevel::ClickGoToEditorBtn() {
    // A missing field counts as empty text.
    const std::string text = inputField ? inputField->text() : std::string();
    if (text.size() > EditorLevelText::kKeyCount) {
        // Rows past the grid's 50 would be dropped without a word.
        const std::string message = fmt::format("Not opened: the level has {} characters, the grid holds {}",
                                                text.size(), EditorLevelText::kKeyCount);
        engine::log::Warn("UIlevel: {}", message);
        ShowMessage(message);
        return;
    }
    ShowMessage("");
    UIEditMain* grid = editMain.Get();
    if (grid) grid->gameObject()->SetActive(true);
    // An empty field shows the grid without calling Init.
    if (grid && !text.empty()) grid->Init(text);
    gameObject()->SetActive(false);
}

void UIlevel::ClickTryPlayBtn() {
    const std::string text = inputField ? inputField->text() : std::string();
    if (text.size() > LevelValidator::kTableLimit) {
        // The board has 80 rows: a longer string would be written past them.
        const std::string message =
            fmt::format("Not started: the level has {} characters, the board holds {}", text.size(),
                        LevelValidator::kTableLimit);
        engine::log::Warn("UIlevel: {}", message);
        ShowMessage(message);
        return;
    }
    // Stored ahead of the empty test, so trying an empty field overwrites the last level but
    // leaves TryPlayFlag and the scene as they were.
    LastEditBoard = text;
    if (text.empty()) return;
    TryPlayFlag = true;
    if (UIEditMain* grid = editMain.Get()) grid->Reset();
    LoadSceneName = "Game";
    engine::SceneManager::LoadScene("AsyLoading");
}

void UIlevel::ShowMessage(const std::string& text) {
    if (engine::Text* label = messageText.Get()) label->text = text;
}

}  // namespace zeph
