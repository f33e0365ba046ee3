#include "screens/GameScreenContext.h"

namespace zeph {

GameScreenContext& GameScreenContext::Instance() {
    static GameScreenContext context;
    return context;
}

// The screens' number table: the first 51 level thresholds of a fifty-step curve.
const std::array<int, 51> GameScreenContext::kNumbers = [] {
    std::array<int, 51> numbers{};
    for (int i = 0; i < 51; ++i) numbers[static_cast<std::size_t>(i)] = i * (i + 1) / 2;
    return numbers;
}();

const std::array<std::vector<int>, 4> GameScreenContext::kSequences = {
    std::vector<int>{1, 2, 3}, std::vector<int>{1, 3, 5, 7}, std::vector<int>{2, 4, 8},
    std::vector<int>{5, 10}};

}  // namespace zeph
