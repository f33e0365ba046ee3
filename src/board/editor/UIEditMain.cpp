/*
 * Runs the grid panel. Cells taken from a pool are kept in a map under "row_column" keys, while
 * keyList holds the keys in level-string order, including those that have no cell. Painting goes
 * from the pointer through grid coordinates to a key, and from there to the cell's code and
 * picture; pasting and copying walk keyList instead. Palette buttons and keys both set
 * selectedIndex, which the next painted cell uses.
 */
#include "board/editor/UIEditMain.h"

#include "QelUI/UISwitchChild.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "board/UIlevel.h"
#include "board/editor/EditorChess.h"
#include "board/editor/EditorLevelText.h"
#include "board/editor/EditorPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Clipboard.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/Text.h"

#include <algorithm>

namespace zeph {

using engine::Vec2;
using engine::Vec3;

UIEditMain::UIEditMain() {
    const auto& keys = EditorPalette::Keys();
    // ReadKeys pairs paletteKeys[i] with entry i of EditorPalette::Keys, so the two must stay in
    // the same order.
    for (std::size_t i = 0; i < keys.size(); ++i) paletteKeys[i] = keys[i].key;
}

void UIEditMain::Start() {
    // Does nothing when Init has already built the grid, so a level loaded before Start is kept.
    BuildGrid();
    ChooseSelectBg(0);
    if (engine::Text* help = KeyCodeText.Get()) help->text = HelpText();
}

void UIEditMain::BuildGrid() {
    if (built_) return;
    // Set before the pool and the grid are checked, so a build that finds one of them absent warns
    // once and is not tried again.
    built_ = true;
    BhvEasyPool* pool = ballPool.Get();
    engine::Transform* grid = boadGrid.Get();
    if (!pool || !grid) {
        engine::log::Warn("UIEditMain: no cell pool or grid to build the cells in");
    } else {
        // Hidden while it fills: a shown grid would lay out all its cells again at each one added.
        engine::GameObject* gridObject = grid->gameObject();
        // Remembered so that a grid that was hidden before the build stays hidden after it.
        const bool shown = gridObject->ActiveSelf();
        gridObject->SetActive(false);
        for (int row = 1; row <= rowCount; ++row) {
            for (int col = 1; col <= colCount; ++col) {
                if (row % 2 == 0 && col == colCount) continue;
                engine::GameObject* go = pool->Get();
                auto* cell = go ? go->GetComponent<EditorChess>() : nullptr;
                if (!cell) {
                    engine::log::Warn("UIEditMain: the cell pool gave no cell");
                    continue;
                }
                cell->BallStr = "0";
                const std::string key = std::to_string(row) + "_" + std::to_string(col);
                cells[key] = cell;
                go->transform()->SetParent(grid, false);
                // The position is local to the grid, so it is set after the parent.
                engine::SetLastingLocalPosition(go->transform(), ToGetLocalPosFromXY(row, col));
                go->SetName(key);
            }
        }
        gridObject->SetActive(shown);
    }
    // Unlike the map, this list also has the even rows' last column, so that a key's index equals
    // the index of its character in a level string.
    keyList.clear();
    for (int row = 1; row <= rowCount; ++row)
        for (int col = 1; col <= colCount; ++col)
            keyList.push_back(std::to_string(row) + "_" + std::to_string(col));
}

// ---- each frame

void UIEditMain::Update() {
    // This tests the held state, not the click, so a drag paints the cell under the pointer in
    // each frame.
    if (engine::Input::GetMouseButton(0)) {
        // Markers and canvas points are screen pixels with y up; the input's pointer is y down.
        const engine::ScreenPoint at = engine::Input::MousePosition();
        // On a screen 2400 high, a pointer 100 below the top edge becomes y = 2300.
        const Vec2 screen{at.x, engine::UI::ScreenSize().y - at.y};
        const engine::Transform* top = topPos.Get();
        const engine::Transform* down = downPos.Get();
        // Rows scrolled behind the bars are still there, so a press on a bar or the palette must
        // not reach them.
        if ((top && screen.y > top->Position().y) || (down && screen.y < down->Position().y)) return;
        auto* rect = boadGrid ? boadGrid->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        Vec2 local;
        if (rect && rect->ScreenPointToLocal(screen, local)) PaintCell(ToXYFromBallPos(local));
    }
    ReadKeys();
}

void UIEditMain::ReadKeys() {
    const auto& keys = EditorPalette::Keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!engine::Input::GetKeyUp(paletteKeys[i])) continue;
        ChooseSelectBg(EditorPalette::Choose(keys[i], selectedIndex));
        return;
    }
}

// ---- cells

void UIEditMain::Init(std::string_view text) {
    // The cells and keyList must exist first: with an empty keyList, createLevel would write
    // nothing.
    BuildGrid();
    createLevel(text);
}

void UIEditMain::createLevel(std::string_view text) {
    // Characters beyond the last key are ignored. Cells beyond a shorter text keep what they held,
    // which is why ClickPasteBtn cleans the grid before it calls this.
    const std::size_t n = std::min(text.size(), keyList.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto it = cells.find(keyList[i]);
        // Character 22, for example, belongs to key 2_11, which has no cell, so it is skipped
        // without shifting the characters after it.
        if (it == cells.end()) continue;
        EditorChess* cell = it->second.Get();
        if (!cell) continue;
        cell->BallStr.assign(1, text[i]);
        if (UISwitchChild* pictures = cell->switchChild.Get())
            pictures->SetIndex(BallColorToSwitchChildIndex(cell->BallStr));
    }
}

int UIEditMain::BallColorToSwitchChildIndex(std::string_view code) {
    return EditorPalette::IndexOf(code);
}

void UIEditMain::PaintCell(const std::string& key) {
    auto it = cells.find(key);
    if (it == cells.end() || !it->second) return;
    EditorChess* cell = it->second.Get();
    cell->BallStr = EditorPalette::CodeOf(selectedIndex);
    // The picture comes from the index, not from the code just stored: index 33 stores "0" but
    // shows the cloud placeholder, and looking up "0" would give picture 0.
    if (UISwitchChild* pictures = cell->switchChild.Get()) pictures->SetIndex(selectedIndex);
}

std::string UIEditMain::LevelText() const {
    std::vector<std::string_view> codes;
    codes.reserve(EditorLevelText::kCellCount);
    for (const std::string& key : keyList) {
        auto it = cells.find(key);
        // Keys without a cell add nothing here, because Copy writes the filler for them itself.
        if (it == cells.end() || !it->second) continue;
        codes.emplace_back(it->second->BallStr);
    }
    return EditorLevelText::Copy(codes);
}

// ---- buttons

void UIEditMain::ClickPasteBtn() {
    const EditorLevelText::PasteCheck check =
        EditorLevelText::CheckPaste(engine::Clipboard::GetText(), EditorLevelText::kKeyCount, "grid");
    if (!check.ok) {
        // The grid may hold unsaved work: a text that is not a level string leaves it as it is.
        engine::log::Warn("UIEditMain: {}", check.message);
        ShowMessage(check.message);
        return;
    }
    if (check.unknown > 0) engine::log::Warn("UIEditMain: {}", check.message);
    // After a paste without unknown characters the message is empty, which clears the one left by
    // an earlier attempt.
    ShowMessage(check.message);
    ClickCleanBtn();
    createLevel(check.text);
}

void UIEditMain::ClickCopyBtn() {
    engine::Clipboard::SetText(LevelText());
}

void UIEditMain::ClickCleanBtn() {
    for (auto& [key, handle] : cells) {
        EditorChess* cell = handle.Get();
        if (!cell) continue;
        cell->BallStr = "0";
        if (UISwitchChild* pictures = cell->switchChild.Get()) pictures->SetIndex(0);
    }
}

void UIEditMain::ClickMoveBtn(bool down) {
    engine::Transform* grid = boadGrid.Get();
    // One scroll runs at a time. The target is worked out from the current position, so a click in
    // the middle of a move would leave the grid between two steps.
    if (isMoving || !grid) return;
    const float y = grid->LocalPosition().y;
    // The limit is checked against the position before the step: down needs y above kLowestY, and
    // up needs it below kHighestY.
    if (down ? !(y > kLowestY) : !(y < kHighestY)) return;
    isMoving = true;
    // The tween can outlast the editor, so its completion looks the editor up through a handle.
    engine::Handle<UIEditMain> self = this;
    engine::TweenFx::DOLocalMoveY(grid, y + (down ? -kScrollStep : kScrollStep), kScrollSeconds)
        .OnComplete([self] {
            if (UIEditMain* editor = self.Get()) editor->isMoving = false;
        });
}

void UIEditMain::ClickBackBtn() {
    if (UIlevel* entry = uIlevel.Get()) entry->gameObject()->SetActive(true);
    gameObject()->SetActive(false);
}

void UIEditMain::ChooseSelectBg(int index) {
    // The choice is stored even when the frame cannot be moved, since painting needs only the
    // index.
    selectedIndex = index;
    engine::Transform* frame = selectBg.Get();
    engine::Transform* buttons = btnGrid.Get();
    if (!frame || !buttons || index < 0 || index >= buttons->ChildCount()) return;
    // The frame becomes a child of the chosen button, so a zero local position places it there.
    frame->SetParent(buttons->GetChild(index), false);
    engine::SetLastingLocalPosition(frame, Vec3{});
}

void UIEditMain::Reset() {
    BhvEasyPool* pool = ballPool.Get();
    for (auto& [key, handle] : cells)
        if (EditorChess* cell = handle.Get(); cell && pool) pool->Put(cell->gameObject());
    cells.clear();
}

void UIEditMain::ShowMessage(const std::string& text) {
    if (engine::Text* label = messageText.Get()) label->text = text;
}

// ---- geometry

Vec3 UIEditMain::ToGetLocalPosFromXY(int row, int col) const {
    // Measured from gridOrigin.x, column 1 is centred half a cell in on odd rows and a whole cell
    // in on even ones, which staggers the rows by half a cell.
    const float first = row % 2 == 1 ? cellSize / 2 : cellSize;
    return {gridOrigin.x + first + cellSize * static_cast<float>(col - 1),
            gridOrigin.y - cellSize / 2 - cellSize * static_cast<float>(row - 1) * rowFactor, 0.0f};
}

std::string UIEditMain::ToXYFromBallPos(Vec2 point) const {
    const double size = cellSize;
    const double rowPitch = size * static_cast<double>(rowFactor);
    const double x = static_cast<double>(point.x) - static_cast<double>(gridOrigin.x);
    // Reverses the y formula of ToGetLocalPosFromXY: with the half cell removed, the centre of row
    // 1 gives 0 and each further row adds one pitch, so rounding picks the nearest row.
    int row = engine::RoundToInt((static_cast<double>(gridOrigin.y) - point.y - size / 2) / rowPitch) + 1;
    const bool odd = row % 2 != 0;
    int col = 0;
    if (odd) {
        col = std::min(engine::RoundToInt((x - size / 2) / size) + 1, colCount);
    } else {
        col = engine::RoundToInt((x - size) / size) + 1;
        // An even row ends one column earlier, so with 11 columns a point at its right edge goes
        // to column 10.
        if (col >= colCount) col = colCount - 1;
    }
    col = std::max(col, 1);
    row = std::clamp(row, 1, rowCount);
    return std::to_string(row) + "_" + std::to_string(col);
}

// The text is fixed: it names keys from the default table and does not follow changes to
// paletteKeys.
std::string UIEditMain::HelpText() {
    return "键位    (两下切换云朵)\n"
           "红色 A  黄色 E 蓝色 D 紫色 F 绿色 C \n"
           "炸弹 Z 石头 X \n"
           "冰块 V 双色 W 激光 S \n"
           "转色 1 闪电 2 数字 3 箭头 4 彩色 5 \n"
           "占位符 空格 \n"
           "随机 （暂无）\n"
           "云朵占位符 Q (作用等同于空白占位符)";
}

}  // namespace zeph
