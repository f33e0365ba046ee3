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
        {"app.firstScene", "Loader"},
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

TEST_F(SettingsTest, AnOverlayNestedTooDeepIsSkippedWithAWarningAndNothingBreaks) {
    auto nested = [](int depth, char open, char close, const std::string& leaf) {
        std::string text = "{\"top\": 5, \"deep\": ";
        for (int i = 0; i < depth; ++i) text += open == '{' ? std::string("{\"k\": ") : std::string(1, open);
        text += leaf;
        text += std::string(static_cast<std::size_t>(depth), close);
        return text + "}";
    };
    const fs::path base = Write("base.json", R"({"top": 1})");
    const struct {
        const char* name;
        std::string text;
        bool taken;
    } cases[] = {
        {"Shallow", nested(20, '{', '}', "7"), true},
        {"DeepObjects", nested(21000, '{', '}', "7"), false},
        {"DeepArrays", nested(21000, '[', ']', "7"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path overlay = Write(std::string(c.name) + ".json", c.text);
        log::Capture capture;
        EXPECT_TRUE(Settings::Load(base, {overlay}));
        EXPECT_EQ(Settings::GetInt("top"), c.taken ? 5 : 1);
        EXPECT_EQ(Settings::CheckFile(overlay).empty(), c.taken);
        if (c.taken) {
            std::string key = "deep";
            for (int i = 0; i < 20; ++i) key += ".k";
            EXPECT_EQ(Settings::GetInt(key), 7);
            EXPECT_EQ(capture.Lines().size(), 0u);
        } else {
            EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
            EXPECT_TRUE(capture.HasPart("nested deeper than"));
        }
    }
}

TEST_F(SettingsTest, AnOverlayValueOfAnotherKindKeepsTheShippedValueAndSaysSo) {
    const fs::path base = Write("base.json", R"({"i": 3, "f": 1.5, "s": "text", "b": true, "l": [1]})");
    const struct {
        const char* key;
        json given;
        bool taken;
    } cases[] = {
        {"i", "12", false},
        {"i", 1.5, false},
        {"i", 7, true},
        {"i", -7, true},
        {"f", 2, true},
        {"f", "2", false},
        {"s", 5, false},
        {"s", "other", true},
        {"b", 1, false},
        {"b", false, true},
        {"l", json::array(), true},
        {"l", nullptr, false},
        {"new", "any", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.given.dump());
        const fs::path overlay = Write("over.json", json{{c.key, c.given}}.dump());
        log::Capture capture;
        ASSERT_TRUE(Settings::Load(base, {overlay}));
        ASSERT_TRUE(Settings::Has(c.key));
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.taken ? 0u : 1u);
        EXPECT_EQ(capture.HasPart("keeping the shipped value"), !c.taken);
        EXPECT_EQ(capture.HasPart(overlay.string()), !c.taken);
    }
    // The getters read the shipped value, not their call-site default.
    Settings::Load(base, {Write("over.json", R"({"i": "12", "f": "x", "s": 5})")});
    log::Capture capture;
    EXPECT_EQ(Settings::GetInt("i", -1), 3);
    EXPECT_EQ(Settings::GetFloat("f", -1.0f), 1.5f);
    EXPECT_EQ(Settings::GetString("s", "def"), "text");
    EXPECT_EQ(capture.Lines().size(), 0u);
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
