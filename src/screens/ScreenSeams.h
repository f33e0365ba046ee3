#pragma once
// ScreenSeams: the few values the screens read from parts of the online session that do not exist yet;
// each answers empty until its owner provides it.

#include <string>

namespace zeph {

class ScreenSeams {
  public:
    // The placement id of the current rewarded unit, for the analytics show events.
    [[nodiscard]] static std::string RewardPlacementId();
};

}  // namespace zeph
