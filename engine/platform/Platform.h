#pragma once
// What the game asks of the device: URL opening, its language and model, the screen and its safe area,
// and the log switch from the settings. Headless runs (the default until a runner opens a window) touch
// nothing outside the process: URLs are recorded, the clipboard is kept in memory.

#include "engine/platform/SystemLanguage.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeph::engine {

struct ScreenSize {
    int width = 1080;
    int height = 2400;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// Pixels kept clear of notches and rounded corners on each edge.
struct SafeAreaInsets {
    float top = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
    friend bool operator==(const SafeAreaInsets&, const SafeAreaInsets&) = default;
};

class Platform {
  public:
    static void SetHeadless(bool headless);
    [[nodiscard]] static bool Headless();

    // Opens http, https, mailto and app-store (market) addresses (recorded instead when headless); others are
    // refused with a log line. True when opened or recorded.
    static bool OpenURL(std::string_view url);
    [[nodiscard]] static std::vector<std::string> OpenedUrls();

    // The setting "platform.language" (a language name or a locale) when set, else the first of SDL's
    // preferred locales the game has, else LC_ALL, LC_MESSAGES, LANG.
    [[nodiscard]] static zeph::engine::SystemLanguage SystemLanguage();
    // The setting "platform.deviceModel" when set, else the host's product name, else its system name.
    [[nodiscard]] static std::string DeviceModel();

    [[nodiscard]] static ScreenSize GetScreenSize();
    static void SetScreenSize(int width, int height);
    // From the settings "platform.safeArea.top", ".bottom", ".left", ".right".
    [[nodiscard]] static SafeAreaInsets SafeArea();

    // Reads "log.enabled" and "log.debugDetails" into the log switches.
    static void ApplyLogSettings();

    // Back to headless with nothing recorded and the default screen (tests).
    static void Reset();
};

}  // namespace zeph::engine
