/*
 * Answers the game's questions about its device by trying sources in order of preference: a
 * setting first, then SDL, the environment or the host system. URL opening passes a refusal check
 * and then either records the address or hands it to SDL, depending on the headless flag. The
 * recorded URLs and the screen size live in one mutex-guarded object, while the flag is a separate
 * atomic. Settings are read afresh on each call, so a changed setting shows at the next query;
 * only the host's model is cached.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

#include <SDL2/SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>

namespace zeph::engine {
namespace {

// The mutex guards both other fields; take it before touching either, and hand out copies rather
// than references.
struct PlatformState {
    std::mutex mutex;
    std::vector<std::string> openedUrls;
    ScreenSize screen;
};

// Built on first use, which C++ makes thread-safe, so callers during static initialisation also
// get a finished object.
PlatformState& State() {
    static PlatformState state;
    return state;
}

// Headless until a runner says otherwise, so no test ever opens a browser or touches the desktop.
std::atomic<bool> gHeadless{true};

// Counted in bytes and inclusive: a URL of exactly 8192 bytes still passes.
constexpr std::size_t kMaxUrlLength = 8192;

// The reverse search's base() points just past the last non-space, so the second erase drops only
// the tail. For text that is all spaces the first erase empties it and the second has nothing to
// remove.
std::string Trim(std::string text) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// Why a URL may not be opened, or empty when it may.
std::string_view UrlRefusal(std::string_view url) {
    if (url.empty()) return "it is empty";
    if (url.size() > kMaxUrlLength) return "it is too long";
    // Spaces and control characters have no place in a URL and could smuggle extra words to the opener.
    if (std::any_of(url.begin(), url.end(), [](char c) {
            // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed
            // and would count as control characters.
            const auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7F;
        }))
        return "it holds spaces or control characters";
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return "it has no scheme";
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        if (rest.size() <= 2 || rest.substr(0, 2) != "//" || rest[2] == '/') return "it names no host";
        return {};
    }
    if (scheme == "mailto") return rest.empty() ? "it names no address" : std::string_view{};
    // The app store's own addresses ("market://details?id=...").
    if (scheme == "market")
        return rest.size() <= 2 || rest.substr(0, 2) != "//" ? "it names nothing" : std::string_view{};
    return "only http, https, mailto and market are opened";
}

// The lambda runs once per process and its result is kept, so later calls touch neither the file
// nor uname.
std::string HostModel() {
    static const std::string model = [] {
        std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
        std::string name;
        if (in) std::getline(in, name);
        name = Trim(name);
        if (!name.empty()) return name;
        utsname host{};
        // Reached when the product file is missing, unreadable or blank; gives text such as "Linux
        // x86_64".
        if (uname(&host) == 0) return Trim(std::string(host.sysname) + " " + host.machine);
        return std::string("unknown");
    }();
    return model;
}

// SDL ends the array with an entry whose language is null and hands over ownership of it, so it
// must be freed after the last name is read. Empty when there is no list or no entry matches,
// which lets the caller try the environment.
std::optional<zeph::engine::SystemLanguage> FromSdlLocales() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return std::nullopt;
    std::optional<zeph::engine::SystemLanguage> found;
    // The list is in the user's order; the first the game has wins over an untranslated first choice.
    for (const SDL_Locale* l = locales; l->language != nullptr && !found; ++l) {
        std::string name = l->language;
        // The country matters for Chinese: "zh" with "TW" becomes "zh_TW" and maps to Traditional,
        // while "zh" alone maps to Simplified.
        if (l->country != nullptr) name += std::string("_") + l->country;
        const auto language = LanguageFromLocale(name);
        if (language != SystemLanguage::Unknown) found = language;
    }
    SDL_free(locales);
    return found;
}

// The first variable that is set and not blank decides, even if it maps to Unknown: LC_ALL=C with
// LANG=de_DE gives Unknown, not German.
std::optional<zeph::engine::SystemLanguage> FromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return LanguageFromLocale(value);
    }
    return std::nullopt;
}

float Inset(const char* key) {
    const float value = Settings::GetFloat(key, 0.0f);
    if (value < 0.0f) {
        log::Warn("Platform: {} is {}; taken as 0", key, value);
        return 0.0f;
    }
    return value;
}

}  // namespace

void Platform::SetHeadless(bool headless) {
    gHeadless = headless;
}
bool Platform::Headless() {
    return gHeadless;
}

bool Platform::OpenURL(std::string_view url) {
    // The check runs before the headless branch, so a test sees the same refusals as a real run
    // and OpenedUrls holds accepted addresses only.
    if (const std::string_view why = UrlRefusal(url); !why.empty()) {
        // Shown with control characters masked, so a hostile address cannot forge log lines.
        std::string shown(url.substr(0, 200));
        std::replace_if(
            shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
        log::Warn("Platform: not opening '{}': {}", shown, why);
        return false;
    }
    if (Headless()) {
        PlatformState& s = State();
        std::lock_guard lock(s.mutex);
        s.openedUrls.emplace_back(url);
        return true;
    }
    // A string_view need not end in a null, which SDL's C interface requires.
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        log::Error("Platform: opening '{}' failed: {}", text, SDL_GetError());
        return false;
    }
    return true;
}

std::vector<std::string> Platform::OpenedUrls() {
    PlatformState& s = State();
    std::lock_guard lock(s.mutex);
    return s.openedUrls;
}

SystemLanguage Platform::SystemLanguage() {
    const std::string setting = Settings::GetString("platform.language", "");
    if (!setting.empty()) {
        // "Unknown" is itself a name in the table, so that setting ends the search here with
        // Unknown instead of asking the system.
        if (auto byName = LanguageFromName(setting)) return *byName;
        if (auto byLocale = LanguageFromLocale(setting); byLocale != SystemLanguage::Unknown) return byLocale;
        log::Warn("Platform: platform.language '{}' is no language the game has; using the system's",
                  setting);
    }
    if (auto language = FromSdlLocales()) return *language;
    if (auto language = FromEnvironment()) return *language;
    return SystemLanguage::Unknown;
}

std::string Platform::DeviceModel() {
    std::string setting = Settings::GetString("platform.deviceModel", "");
    return setting.empty() ? HostModel() : setting;
}

ScreenSize Platform::GetScreenSize() {
    PlatformState& s = State();
    std::lock_guard lock(s.mutex);
    return s.screen;
}

void Platform::SetScreenSize(int width, int height) {
    // A bad size leaves the earlier one in place, so GetScreenSize always reports positive
    // dimensions.
    if (width <= 0 || height <= 0) {
        log::Warn("Platform: screen size {}x{} ignored", width, height);
        return;
    }
    PlatformState& s = State();
    std::lock_guard lock(s.mutex);
    s.screen = {width, height};
}

SafeAreaInsets Platform::SafeArea() {
    return {Inset("platform.safeArea.top"), Inset("platform.safeArea.bottom"),
            Inset("platform.safeArea.left"), Inset("platform.safeArea.right")};
}

void Platform::ApplyLogSettings() {
    log::SetEnabled(Settings::GetBool("log.enabled", true));
    log::SetDebugDetails(Settings::GetBool("log.debugDetails", false));
}

void Platform::Reset() {
    gHeadless = true;
    PlatformState& s = State();
    std::lock_guard lock(s.mutex);
    s.openedUrls.clear();
    s.screen = ScreenSize{};
}

}  // namespace zeph::engine
