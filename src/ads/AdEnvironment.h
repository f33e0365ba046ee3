#pragma once
// AdEnvironment: what the ad layer takes from outside that tests must fix: the wall clock in Unix
// milliseconds (load and show stamps, custom data), new GUID texts (show and load ids), and the cash
// layer's `lastC` that every reward report carries (empty until the cash layer supplies it).

#include <cstdint>
#include <functional>
#include <string>

namespace zeph {

class AdEnvironment {
  public:
    [[nodiscard]] static std::int64_t NowMs();
    // 36 characters, 8-4-4-4-12 lowercase hexadecimal digits, from the engine's seeded random source.
    [[nodiscard]] static std::string NewGuid();
    [[nodiscard]] static std::string LastC();

    static void SetClock(std::function<std::int64_t()> clock);
    static void SetGuids(std::function<std::string()> guids);
    static void SetLastC(std::function<std::string()> lastC);
    // Back to the wall clock, random GUIDs and an empty lastC.
    static void Reset();
};

}  // namespace zeph
