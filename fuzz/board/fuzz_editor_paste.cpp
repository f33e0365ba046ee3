// Pastes arbitrary bytes from the clipboard into the level editor's grid, built in a headless editor
// scene. A text the paste check refuses must leave the grid as it was; a text it takes must copy back
// as the grid holds it: its first 550 characters, each even row's 11th as "0", up to the last ball.
#include "board/UIlevel.h"
#include "board/editor/EditorLevelText.h"
#include "board/editor/EditorScene.h"
#include "board/editor/UIEditMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/RenderSystem.h"
#include "engine/ui/UI.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace zeph;

UIEditMain* TheGrid() {
    static UIEditMain* grid = [] {
        engine::log::SetEnabled(false);
        engine::RenderSystemDef def;
        def.target = engine::RenderTargetKind::Null;
        engine::RenderSystem::Init(def);
        engine::UI::SetScreenSize(1080, 2400);
        RegisterEditorScene();
        engine::SceneManager::LoadScene("Editor");
        engine::PlayerLoop::RunFrame(1.0 / 60.0);
        UIEditMain* found = nullptr;
        for (engine::Transform* root : engine::SceneManager::ActiveScene().Roots())
            if (engine::Transform* t = root->Find("UIEditMain"))
                found = t->gameObject()->GetComponent<UIEditMain>();
        if (!found) std::abort();
        found->gameObject()->SetActive(true);
        engine::PlayerLoop::RunFrame(1.0 / 60.0);  // the grid builds its cells
        if (found->cells.size() != EditorLevelText::kCellCount) std::abort();
        return found;
    }();
    return grid;
}

std::string Expected(std::string text) {
    text.resize(std::min(text.size(), EditorLevelText::kKeyCount));
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!EditorLevelText::HasCell(i)) text[i] = '0';
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (text.size() % 22 == 21) text += '0';
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    UIEditMain* grid = TheGrid();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string before = grid->LevelText();
    engine::Clipboard::SetText(text);
    // The check sees what the clipboard gives back, as the paste reads it.
    const std::string held = engine::Clipboard::GetText();
    const EditorLevelText::PasteCheck check =
        EditorLevelText::CheckPaste(held, EditorLevelText::kKeyCount, "grid");
    grid->ClickPasteBtn();
    const std::string after = grid->LevelText();
    if (!check.ok && after != before) std::abort();
    if (check.ok && after != Expected(check.text)) std::abort();
    return 0;
}
