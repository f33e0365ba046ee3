/*
 * Declares the grid component: static helpers parse a pattern without touching any object, and the
 * two instance methods apply the result to the children.
 */
#pragma once
// Places children on a grid drawn by a pattern text ("111,000,111").

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace zeph {

class UIGridPattern : public engine::ComponentT<UIGridPattern> {
  public:
    std::string pattern = "111,000,111";
    int angle = 0;
    // Distance between neighbouring cell centres. It is applied during placing, so a new value
    // needs another UpdateDisplay but no new parse.
    float gridSize = 70;
    // One offset per filled cell, in cells from the centre, row by row.
    std::vector<engine::Vec2> patternPos;

    void LoadFromData(const std::string& patternText, int angleDegrees);
    void UpdateDisplay();

    [[nodiscard]] static std::vector<engine::Vec2> GetArrayPos(const std::string& patternText,
                                                               int angleDegrees);
    [[nodiscard]] static std::vector<std::vector<int>> GetArrayData(const std::string& patternText,
                                                                    int angleDegrees);
    [[nodiscard]] static std::vector<std::vector<int>> ConvertToIntArray2D(const std::string& patternText);
    [[nodiscard]] static std::vector<std::vector<char>> ConvertToCharArray2D(const std::string& patternText);
};

}  // namespace zeph
