/*
 * Checks the platform services against their settings and the process environment: opening
 * addresses, clipboard, language, device model, screen size, safe area and log switches. Platform
 * and Settings keep static state, so the fixture resets both around each test. Where a setting and
 * the host both have an answer, a usable setting wins, and an unknown language name is logged and
 * passed over. Tests that change environment variables do so through ScopedEnv, which restores
 * them when it leaves scope.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/settings/Settings.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace zeph::engine {
namespace {

// Sets environment variables for one test and puts back what was there.
class ScopedEnv {
  public:
    // A null value removes the variable. The old value is saved on the first call for a name only,
    // so setting a name twice still restores what was there before the test.
    void Set(const char* name, const char* value) {
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name);
            // Copied into a string, because the pointer from getenv may go stale once the variable
            // changes. An empty optional means that the variable did not exist, which differs from
            // an empty value.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

class PlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Platform::Reset();
        Settings::Reset();
    }
    void TearDown() override {
        Platform::Reset();
        Settings::Reset();
        // The log switches belong to the log, and one test leaves them changed, so they are put
        // back here by hand.
        log::SetEnabled(true);
        log::SetDebugDetails(false);
    }
};

TEST_F(PlatformTest, OnlyWebMailAndStoreAddressesOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.com/page?x=1", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:support@example.com?subject=Hi", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"market://details?id=x", true},
        {"market:", false},
        {"example.com", false},
        {"", false},
        {"https://", false},
        {"https:///path", false},
        {"https:example.com", false},
        {"mailto:", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--arg", false},
        {"-https://example.com", false},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Made anew for each case, so that a warning counts for the address that caused it.
        log::Capture capture;
        EXPECT_EQ(Platform::OpenURL(c.url), c.opens);
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.opens ? 0u : 1u);
        if (c.opens) expected.emplace_back(c.url);
    }
    // Accepted addresses are listed in order and unchanged, with the upper-case one still in upper
    // case.
    EXPECT_EQ(Platform::OpenedUrls(), expected);
}

TEST_F(PlatformTest, HeadlessClipboardIsKeptInMemory) {
    EXPECT_TRUE(Platform::Headless());
    // Text outside ASCII has to come back byte for byte.
    Clipboard::SetText("copy \xE0\xB8\x81 \xE4\xB8\xAD");
    EXPECT_EQ(Clipboard::GetText(), "copy \xE0\xB8\x81 \xE4\xB8\xAD");
    Clipboard::SetText("");
    EXPECT_EQ(Clipboard::GetText(), "");
}

TEST_F(PlatformTest, WindowedClipboardIsSdls) {
    ScopedEnv env;
    // SDL's dummy driver needs no display. It has to be chosen before the video subsystem starts,
    // because SDL reads the variable at that point.
    env.Set("SDL_VIDEODRIVER", "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Platform::SetHeadless(false);
    Clipboard::SetText("through sdl");
    char* held = SDL_GetClipboardText();
    EXPECT_STREQ(held, "through sdl");
    // SDL hands out an allocated copy that the caller must free.
    SDL_free(held);
    // Now the other way round: text set directly in SDL must show up, so GetText cannot be
    // answering from a copy of its own.
    SDL_SetClipboardText("set by sdl");
    EXPECT_EQ(Clipboard::GetText(), "set by sdl");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

TEST(SystemLanguageTest, LocalesMapToTheGamesLanguages) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // Letter case, separator and encoding suffix do not matter. For Chinese the script outranks
    // the region, so zh-Hant-CN is Traditional and zh-Hans-HK Simplified; without a script, TW, HK
    // and MO mean Traditional. "in" is the old code for Indonesian, and "tl" counts as Filipino.
    // The language part has to match as a whole, so "e" and "english" are unknown.
    const Case cases[] = {
        {"en", SystemLanguage::English},
        {"en_US.UTF-8", SystemLanguage::English},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        {"zh_MO", SystemLanguage::ChineseTraditional},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"ru_RU", SystemLanguage::Russian},
        {"es_MX", SystemLanguage::Spanish},
        {"pt_BR", SystemLanguage::Portuguese},
        {"pt-PT", SystemLanguage::Portuguese},
        {"fr_CA", SystemLanguage::French},
        {"de_DE.UTF-8@euro", SystemLanguage::German},
        {"ja_JP", SystemLanguage::Japanese},
        {"ko_KR", SystemLanguage::Korean},
        {"id_ID", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian},
        {"th_TH", SystemLanguage::Thai},
        {"ms_MY", SystemLanguage::Malay},
        {"fil_PH", SystemLanguage::Filipino},
        {"tl", SystemLanguage::Filipino},
        {"TL-ph", SystemLanguage::Filipino},
        {"ar_EG", SystemLanguage::Unknown},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"e", SystemLanguage::Unknown},
        {"english", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(LanguageFromLocale(c.locale), c.language);
    }
}

TEST(SystemLanguageTest, NamesRoundTrip) {
    // Relies on the enumerators running from 0 without gaps and on Filipino being the last. A
    // language added after it would not be tested until this bound moves.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Filipino); ++i) {
        const auto language = static_cast<SystemLanguage>(i);
        SCOPED_TRACE(LanguageName(language));
        EXPECT_EQ(LanguageFromName(LanguageName(language)), language);
    }
    // Names are found whatever their letter case; an unknown name gives an empty optional, not
    // Unknown.
    EXPECT_EQ(LanguageFromName("chinesetraditional"), SystemLanguage::ChineseTraditional);
    EXPECT_FALSE(LanguageFromName("Klingon").has_value());
}

TEST_F(PlatformTest, LanguageSettingWinsOverTheSystem) {
    ScopedEnv env;
    // Cleared so that a value from the host cannot take part in the choice.
    env.Set("LANGUAGE", nullptr);
    env.Set("LC_ALL", "zh_TW.UTF-8");
    env.Set("LANG", "zh_TW.UTF-8");
    EXPECT_EQ(Platform::SystemLanguage(), SystemLanguage::ChineseTraditional);

    struct Case {
        const char* setting;
        SystemLanguage language;
        std::size_t warnings;
    };
    // The setting may be a language name or a locale. An unknown one costs a warning and falls
    // back to the environment, here zh_TW.
    const Case cases[] = {
        {"Japanese", SystemLanguage::Japanese, 0},
        {"pt_BR", SystemLanguage::Portuguese, 0},
        {"Klingon", SystemLanguage::ChineseTraditional, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        Settings::Set("platform.language", c.setting);
        // Starts after the setting is stored, so it counts what reading the language logs.
        log::Capture capture;
        EXPECT_EQ(Platform::SystemLanguage(), c.language);
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.warnings);
    }
}

TEST_F(PlatformTest, SystemLanguageFollowsTheEnvironment) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"th_TH.UTF-8", SystemLanguage::Thai},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"C", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Made inside the loop, so the host's values are back before the next case begins.
        ScopedEnv env;
        env.Set("LANGUAGE", nullptr);
        env.Set("LC_MESSAGES", nullptr);
        // Both variables get the same locale, so the result does not depend on which is read
        // first.
        env.Set("LC_ALL", c.locale);
        env.Set("LANG", c.locale);
        EXPECT_EQ(Platform::SystemLanguage(), c.language);
    }
}

TEST_F(PlatformTest, DeviceModelComesFromTheSettingElseTheHost) {
    // Read before a setting exists, to have the host's own answer for comparison. An empty setting
    // later has to give the same one, as if it were unset.
    const std::string host = Platform::DeviceModel();
    EXPECT_FALSE(host.empty());
    Settings::Set("platform.deviceModel", "Pixel 7");
    EXPECT_EQ(Platform::DeviceModel(), "Pixel 7");
    Settings::Set("platform.deviceModel", "");
    EXPECT_EQ(Platform::DeviceModel(), host);
}

TEST_F(PlatformTest, ScreenSizeIsSetByTheRunnerAndNonsenseIgnored) {
    // The size that Platform::Reset leaves.
    EXPECT_EQ(Platform::GetScreenSize(), (ScreenSize{1080, 2400}));
    Platform::SetScreenSize(720, 1280);
    log::Capture capture;
    // A bad side refuses the whole pair: the width of 720 in the second call is fine, but the
    // height of -1 rejects it. The size set before stays.
    Platform::SetScreenSize(0, 1280);
    Platform::SetScreenSize(720, -1);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(Platform::GetScreenSize(), (ScreenSize{720, 1280}));
}

TEST_F(PlatformTest, SafeAreaComesFromTheSettings) {
    EXPECT_EQ(Platform::SafeArea(), SafeAreaInsets{});
    // Fractions are kept and 0 is a valid inset. The negative left inset becomes 0 and causes the
    // one warning.
    Settings::Set("platform.safeArea", {{"top", 96}, {"bottom", 34.5}, {"left", -3}, {"right", 0}});
    log::Capture capture;
    EXPECT_EQ(Platform::SafeArea(), (SafeAreaInsets{96.0f, 34.5f, 0.0f, 0.0f}));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

TEST_F(PlatformTest, LogSwitchesFollowTheSettings) {
    struct Case {
        nlohmann::json enabled, debugDetails;
        bool expectEnabled, expectDebug;
    };
    const Case cases[] = {
        {false, true, false, true},
        {true, false, true, false},
        {nullptr, nullptr, true, false},  // unset: the defaults
        {"no", 1, true, false},           // wrong types: the defaults, with warnings
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enabled.dump() + " " + c.debugDetails.dump());
        // Null means that the setting is absent, so the values of the previous case have to go
        // first.
        Settings::Reset();
        if (!c.enabled.is_null()) Settings::Set("log.enabled", c.enabled);
        if (!c.debugDetails.is_null()) Settings::Set("log.debugDetails", c.debugDetails);
        // Both switches start at the opposite of what is expected. A pass then shows that
        // ApplyLogSettings wrote them, even where the result is just the default.
        log::SetEnabled(!c.expectEnabled);
        log::SetDebugDetails(!c.expectDebug);
        Platform::ApplyLogSettings();
        EXPECT_EQ(log::Enabled(), c.expectEnabled);
        EXPECT_EQ(log::DebugDetails(), c.expectDebug);
    }
}

}  // namespace
}  // namespace zeph::engine
