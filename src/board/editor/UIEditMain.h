#pragma once
// UIEditMain: the level editor's grid panel. A 50-row board of cells on a UI canvas that the designer
// paints by pressing and dragging with the palette code the keyboard picks, scrolls a step at a time,
// and exchanges with other tools through the clipboard as a level string.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zeph::engine {
class Canvas;
class Text;
}  // namespace zeph::engine

namespace zeph {

class BhvEasyPool;
class EditorChess;
class UIlevel;

class UIEditMain : public engine::ComponentT<UIEditMain> {
  public:
    UIEditMain();

    int rowCount = 50;
    int colCount = 11;
    float cellSize = 96.29999542f;
    float rowFactor = 0.8660254f;
    engine::Vec3 gridOrigin{-527.0f, 2455.0f, 0.0f};
    std::unordered_map<std::string, engine::Handle<EditorChess>> cells;
    engine::Handle<BhvEasyPool> ballPool;
    std::vector<std::string> keyList;
    engine::Handle<engine::Transform> selectBg;
    engine::Handle<engine::Transform> btnGrid;
    engine::Handle<engine::Transform> boadGrid;
    engine::Handle<engine::Transform> topPos;
    engine::Handle<engine::Transform> downPos;
    int selectedIndex = 0;
    engine::Handle<engine::Canvas> rootCanvas;
    engine::Handle<UIlevel> uIlevel;
    engine::Handle<engine::Text> KeyCodeText;
    std::array<engine::KeyCode, 18> paletteKeys{};
    bool isMoving = false;
    // Where a refused paste says why, and a paste with unknown characters warns.
    engine::Handle<engine::Text> messageText;

    static constexpr float kScrollStep = 500.0f;
    static constexpr float kScrollSeconds = 0.5f;
    static constexpr float kLowestY = -1580.0f;
    static constexpr float kHighestY = 850.0f;

    void Start() override;
    void Update() override;

    // Writes `text` into the cells without clearing them first.
    void Init(std::string_view text);
    // Character i goes to the cell of key i; keys without a cell skip their character.
    void createLevel(std::string_view text);
    [[nodiscard]] static int BallColorToSwitchChildIndex(std::string_view code);
    // Replaces the grid with the clipboard's level string, once the text has passed the paste check.
    void ClickPasteBtn();
    void ClickCopyBtn();
    void ClickCleanBtn();
    void ClickMoveBtn(bool down);
    void ClickBackBtn();
    void ChooseSelectBg(int index);
    // Every cell object back to the pool.
    void Reset();
    [[nodiscard]] engine::Vec3 ToGetLocalPosFromXY(int row, int col) const;
    [[nodiscard]] std::string ToXYFromBallPos(engine::Vec2 point) const;
    void PaintCell(const std::string& key);

    // The grid's level string, as a copy puts it on the clipboard.
    [[nodiscard]] std::string LevelText() const;
    [[nodiscard]] static std::string HelpText();

  private:
    // Builds the cells once: at start, or at the first Init when the panel is shown and filled in the
    // same frame, before its start.
    void BuildGrid();
    void ReadPointer();
    void ReadKeys();
    void ShowMessage(const std::string& text);
    bool built_ = false;
};

}  // namespace zeph
