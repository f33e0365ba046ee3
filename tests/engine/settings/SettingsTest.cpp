#include "engine/settings/Settings.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace zeph::engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Settings::Reset();
        dir_ = fs::path(::testing::TempDir()) /
               ("settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        Settings::Reset();
        fs::remove_all(dir_);
    }
    fs::path Write(const std::string& name, const std::string& text) {
        fs::path file = dir_ / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    fs::path dir_;
};

TEST_F(SettingsTest, ShippedFileHoldsTheEngineKeysWithTheirDefaults) {
    const char* assets = std::getenv("ZEPH_ASSETS");
    const fs::path root = assets ? fs::path(assets) : fs::path(ZEPH_SOURCE_DIR) / "assets";
    log::Capture capture;
    ASSERT_TRUE(Settings::Load(root / "config" / "settings.json"));
    EXPECT_TRUE(capture.Lines().empty());

    const std::pair<const char*, json> expected[] = {
        {"prefs.path", ""},
        {"platform.language", ""},
        {"platform.deviceModel", ""},
        {"platform.safeArea.top", 0},
        {"platform.safeArea.bottom", 0},
        {"platform.safeArea.left", 0},
        {"platform.safeArea.right", 0},
        {"app.firstScene", "Demo"},
        {"app.restartExitCode", 75},
        {"log.enabled", true},
        {"log.debugDetails", false},
        {"net.caFile", ""},
        {"haptics.backend", "sdl"},
        {"online.serverUrl", ""},
        {"online.cipherKey", "Tq7mWz3KxP9bNf2HsYd4EQ=="},
        {"online.signatureSalt", "zH4pQ8vL2nW6rT0y"},
        {"online.ipInfoUrl", "https://ipinfo.io"},
        {"analytics.queueFile", ""},
        {"analytics.collectorUrl", ""},
        {"analytics.batchSize", 50},
        {"analytics.retrySeconds", 30},
        {"analytics.timeoutSeconds", 15},
        {"attribution.infoFile", ""},
    };
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(Settings::Has(key));
        if (value.is_string()) {
            EXPECT_EQ(Settings::GetString(key, "unset"), value.get<std::string>());
        } else if (value.is_number()) {
            EXPECT_EQ(Settings::GetInt(key, -1), value.get<int>());
        } else {
            EXPECT_EQ(Settings::GetBool(key, !value.get<bool>()), value.get<bool>());
        }
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
}

TEST_F(SettingsTest, LaterFilesWinAndNestedObjectsBecomeDottedKeys) {
    const fs::path base = Write("base.json", R"({"a": {"b": 1, "c": "base"}, "d": true, "only.base": 7})");
    const fs::path first = Write("first.json", R"({"a": {"b": 2}, "d": false, "e": {"f": {"g": 1.5}}})");
    const fs::path second = Write("second.json", R"({"a.b": 3})");
    ASSERT_TRUE(Settings::Load(base, {first, second}));
    EXPECT_EQ(Settings::GetInt("a.b"), 3);
    EXPECT_EQ(Settings::GetString("a.c"), "base");
    EXPECT_FALSE(Settings::GetBool("d", true));
    EXPECT_FLOAT_EQ(Settings::GetFloat("e.f.g"), 1.5f);
    EXPECT_EQ(Settings::GetInt("only.base"), 7);
    EXPECT_FALSE(Settings::Has("a"));
    EXPECT_FALSE(Settings::Has("e.f"));
}

TEST_F(SettingsTest, LoadReplacesEarlierValues) {
    Settings::Set("stale", 1);
    ASSERT_TRUE(Settings::Load(Write("base.json", R"({"fresh": 1})")));
    EXPECT_FALSE(Settings::Has("stale"));
    EXPECT_TRUE(Settings::Has("fresh"));
}

TEST_F(SettingsTest, BadOverlayIsSkippedWholeWithAWarningNamingItAndWhy) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: the file does not exist
        const char* why;
    };
    const Case cases[] = {
        {"cut.json", R"({"a": 9, "b": )", "parse error"},
        {"array.json", R"([{"a": 9}])", "not a JSON object"},
        {"absent.json", nullptr, "not found"},
    };
    const fs::path base = Write("base.json", R"({"a": 1})");
    const fs::path good = Write("good.json", R"({"b": 2})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path bad = c.text ? Write(c.name, c.text) : dir_ / c.name;
        log::Capture capture;
        EXPECT_TRUE(Settings::Load(base, {bad, good}));
        EXPECT_EQ(Settings::GetInt("a"), 1);
        EXPECT_EQ(Settings::GetInt("b"), 2);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
        EXPECT_NE(capture.Lines()[0].text.find(bad.string()), std::string::npos) << capture.Lines()[0].text;
        EXPECT_NE(capture.Lines()[0].text.find(c.why), std::string::npos) << capture.Lines()[0].text;
    }
}

TEST_F(SettingsTest, MissingBaseIsAnErrorButOverlaysStillApply) {
    log::Capture capture;
    EXPECT_FALSE(Settings::Load(dir_ / "none.json", {Write("over.json", R"({"x": "y"})")}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.HasPart("none.json"));
    EXPECT_EQ(Settings::GetString("x"), "y");
}

TEST_F(SettingsTest, WrongTypeReadsTheDefaultWithOneWarning) {
    struct Case {
        json value;
        std::function<bool()> readsDefault;
    };
    const Case cases[] = {
        {"12", [] { return Settings::GetInt("k", -4) == -4; }},
        {1.5, [] { return Settings::GetInt("k", -4) == -4; }},
        {3'000'000'000LL, [] { return Settings::GetInt("k", -4) == -4; }},
        {-3'000'000'000LL, [] { return Settings::GetInt("k", -4) == -4; }},
        {1, [] { return Settings::GetBool("k", true); }},
        {"true", [] { return !Settings::GetBool("k", false); }},
        {true, [] { return Settings::GetString("k", "def") == "def"; }},
        {json::array({1}), [] { return Settings::GetString("k", "def") == "def"; }},
        {"0.5", [] { return Settings::GetFloat("k", 2.0f) == 2.0f; }},
        {1e300, [] { return Settings::GetFloat("k", 2.0f) == 2.0f; }},
        {nullptr, [] { return Settings::GetInt("k", 8) == 8; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        Settings::Set("k", c.value);
        log::Capture capture;
        EXPECT_TRUE(c.readsDefault());
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(capture.HasPart("'k'"));
    }
}

TEST_F(SettingsTest, RightTypeReadsTheValueSilently) {
    log::Capture capture;
    Settings::Set("i", -2'147'483'648LL);
    Settings::Set("u", 2'147'483'647u);
    Settings::Set("f", 3);
    Settings::Set("s", "");
    EXPECT_EQ(Settings::GetInt("i", 0), -2'147'483'647 - 1);
    EXPECT_EQ(Settings::GetInt("u", 0), 2'147'483'647);
    EXPECT_FLOAT_EQ(Settings::GetFloat("f", 0.0f), 3.0f);
    EXPECT_EQ(Settings::GetString("s", "def"), "");
    EXPECT_EQ(Settings::GetInt("missing", 11), 11);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SettingsTest, SetFlattensObjectsAndResetForgetsAll) {
    Settings::Set("platform.safeArea", json{{"top", 40}, {"bottom", 20}});
    EXPECT_EQ(Settings::GetInt("platform.safeArea.top"), 40);
    EXPECT_EQ(Settings::GetInt("platform.safeArea.bottom"), 20);
    Settings::Reset();
    EXPECT_FALSE(Settings::Has("platform.safeArea.top"));
}

}  // namespace
}  // namespace zeph::engine
