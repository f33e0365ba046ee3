/*
 * Turns a comma-separated text of digits into child positions centred on the component. The text
 * is split into rows, rotated if asked, and reduced to one offset per filled cell. LoadFromData
 * keeps these offsets, clones the first child until there are enough, and leaves the placing and
 * hiding to UpdateDisplay.
 */
#include "QelUI/UIGridPattern.h"

#include "QelUtils/ArrayTool.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace zeph {

using engine::GameObject;
using engine::Transform;

namespace {

// A comma closes the current row and the last character closes the final one, so "11,01" gives
// {1,1} and {0,1}. A trailing comma adds no extra row, while two commas in a row leave an empty
// one between them. Empty text gives no rows.
template <class Cell, class Read>
std::vector<std::vector<Cell>> SplitRows(const std::string& text, Read read) {
    std::vector<std::vector<Cell>> rows;
    std::vector<Cell> row;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ',') {
            rows.push_back(std::move(row));
            // Clearing brings the moved-from vector back to a known empty state before it is
            // filled again.
            row.clear();
            continue;
        }
        row.push_back(read(text[i]));
        if (i + 1 == text.size()) {
            rows.push_back(std::move(row));
            row.clear();
        }
    }
    return rows;
}

}  // namespace

std::vector<std::vector<int>> UIGridPattern::ConvertToIntArray2D(const std::string& patternText) {
    // A character that is not a digit reads as 0, which later counts as an empty cell.
    return SplitRows<int>(patternText, [](char c) { return c >= '0' && c <= '9' ? c - '0' : 0; });
}

std::vector<std::vector<char>> UIGridPattern::ConvertToCharArray2D(const std::string& patternText) {
    return SplitRows<char>(patternText, [](char c) { return c; });
}

std::vector<std::vector<int>> UIGridPattern::GetArrayData(const std::string& patternText, int angleDegrees) {
    auto rows = ConvertToIntArray2D(patternText);
    if (angleDegrees != 0) rows = ArrayTool::Rotate2D(rows, angleDegrees);
    return rows;
}

std::vector<engine::Vec2> UIGridPattern::GetArrayPos(const std::string& patternText, int angleDegrees) {
    const auto rows = GetArrayData(patternText, angleDegrees);
    std::vector<engine::Vec2> out;
    if (rows.empty()) return out;
    // Offsets are measured from the middle of the grid, with rows running downwards. In a 3 by 3
    // pattern the top left cell gives x = 0 - 1 = -1 and y = 1 - 0 = 1. The width is taken from
    // the first row.
    const float r = static_cast<float>(rows.size());
    const float c = static_cast<float>(rows.front().size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            if (rows[i][j] > 0) {
                out.push_back(
                    {static_cast<float>(j) - (c * 0.5f - 0.5f), (r * 0.5f - 0.5f) - static_cast<float>(i)});
            }
        }
    }
    return out;
}

void UIGridPattern::LoadFromData(const std::string& patternText, int angleDegrees) {
    pattern = patternText;
    patternPos = GetArrayPos(patternText, angleDegrees);
    Transform* t = transform();
    if (patternPos.empty())
        engine::log::Warn("UIGridPattern on '{}': pattern '{}' has no cells", gameObject()->Name(),
                          patternText);
    if (t->ChildCount() < static_cast<int>(patternPos.size())) {
        if (t->ChildCount() == 0) {
            engine::log::Warn("UIGridPattern on '{}': no child to copy for the pattern's cells",
                              gameObject()->Name());
        } else {
            GameObject* source = t->GetChild(0)->gameObject();
            // Ends because SetParent raises the child count by one each time. Surplus children are
            // not removed here; UpdateDisplay hides them.
            while (t->ChildCount() < static_cast<int>(patternPos.size())) {
                GameObject* copy = engine::Instantiate(source);
                copy->transform()->SetParent(t, true);
                copy->transform()->SetLocalScale(engine::Vec3::One());
            }
        }
    }
    UpdateDisplay();
}

void UIGridPattern::UpdateDisplay() {
    Transform* t = transform();
    const engine::Vec3 e = t->EulerAngles();
    // Clears the turn around z and keeps x and y, as the rotation is already contained in the
    // offsets.
    t->SetEulerAngles({e.x, e.y, 0});
    for (int k = 0; k < t->ChildCount(); ++k) {
        Transform* child = t->GetChild(k);
        if (k < static_cast<int>(patternPos.size())) {
            child->gameObject()->SetActive(true);
            const engine::Vec2 p = patternPos[static_cast<std::size_t>(k)];
            // Child k takes offset k, scaled from cells to local units: with gridSize 70, (-1, 1)
            // lands at (-70, 70).
            engine::SetLastingLocalPosition(child, {p.x * gridSize, p.y * gridSize, 0});
        } else {
            child->gameObject()->SetActive(false);
        }
    }
}

}  // namespace zeph
