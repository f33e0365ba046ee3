/*
 * Writes small files into a temporary assets folder and checks what Resources answers for them:
 * which file a path without an extension picks, which paths are refused, what gets logged and how
 * long a loaded text stays cached. The root and the cache are state shared by all callers, so the
 * fixture points the root at its own folder before a test and puts the default back afterwards.
 * The last test stands outside the fixture and reads the settings under the default root.
 */
#include "engine/res/Resources.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zeph::engine {
namespace {

namespace fs = std::filesystem;

// An assets folder of its own, with a secret file beside it that no path may reach.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the folder, so two tests of this fixture never write into
        // each other's files.
        outer_ = fs::path(::testing::TempDir()) /
                 ("res-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that ended before TearDown may have left behind.
        fs::remove_all(outer_);
        // The root sits one level below outer_, so a file beside it is outside the assets yet
        // still removed by TearDown.
        root_ = outer_ / "assets";
        fs::create_directories(root_);
        Write("../secret.txt", "secret");
        // Setting a root also empties the cache, so a text loaded by an earlier test cannot answer
        // here.
        Resources::SetRoot(root_);
    }
    void TearDown() override {
        Resources::SetRoot({});
        fs::remove_all(outer_);
    }
    void Write(const std::string& name, const std::string& text) {
        const fs::path file = root_ / name;
        fs::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before a test loads it.
        std::ofstream(file, std::ios::binary) << text;
    }
    fs::path outer_;
    fs::path root_;
};

TEST_F(ResourcesTest, TextIsFoundByPathWithoutExtensionInExtensionOrder) {
    Write("i18n/I18nConfig.txt", "txt wins");
    Write("i18n/I18nConfig.json", "{}");
    Write("table.csv", "a,b");
    Write("table.json", "[]");
    Write("cfg.json", R"({"k": 1})");
    Write("cfg.bytes", "raw");
    // The length is given because the first byte is zero: built from the bare literal, the string
    // would be empty.
    Write("blob.bytes", std::string("\x00\x01", 2));
    Write("notes.md", "exact");
    // Starts with the UTF-8 byte order mark, which is dropped from the text but kept in the bytes:
    // 3 + 9 = 12 bytes for a text of 9.
    Write("bom.txt", "\xEF\xBB\xBFkey,value");
    struct Case {
        const char* path;
        const char* name;
        std::string text;
        std::size_t byteCount;
    };
    // The pairs written above fix the order: .txt beats .json, .csv beats .json and .json beats
    // .bytes. A full file name works too, though the asset's name still loses its extension.
    const Case cases[] = {
        {"i18n/I18nConfig", "I18nConfig", "txt wins", 8},
        {"table", "table", "a,b", 3},
        {"cfg", "cfg", R"({"k": 1})", 8},
        {"blob", "blob", std::string("\x00\x01", 2), 2},
        {"notes.md", "notes", "exact", 5},
        {"./i18n//I18nConfig", "I18nConfig", "txt wins", 8},
        {"bom", "bom", "key,value", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        log::Capture capture;
        auto asset = Resources::LoadText(c.path);
        ASSERT_TRUE(asset.has_value());
        EXPECT_EQ(asset->name, c.name);
        EXPECT_EQ(asset->text, c.text);
        EXPECT_EQ(asset->bytes.size(), c.byteCount);
        EXPECT_TRUE(Resources::Exists(c.path));
        EXPECT_TRUE(capture.Lines().empty());
    }
}

TEST_F(ResourcesTest, MissingTextReadsEmptyWithOneLine) {
    Write("folder/inner.txt", "x");
    // A path that matches nothing, a folder, and a name whose extension is wrong: inner.txt
    // exists, but .csv is not swapped for it.
    for (const char* path : {"nothing", "folder", "folder/inner.csv"}) {
        SCOPED_TRACE(path);
        log::Capture capture;
        EXPECT_FALSE(Resources::LoadText(path).has_value());
        EXPECT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.HasPart(path));
        EXPECT_FALSE(Resources::Exists(path));
    }
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
    // Leaves out the extension on purpose: secret.txt exists, so a lookup that only appended .txt
    // would find it.
    const std::string absolute = (outer_ / "secret").string();
    for (const std::string& path :
         {std::string("../secret"), std::string("a/../../secret"), std::string("a/.."), absolute,
          std::string("/etc/hostname"), std::string(""), std::string("."), std::string("sub/"),
          std::string("x\0y", 3)}) {
        SCOPED_TRACE(path);
        log::Capture capture;
        EXPECT_FALSE(Resources::LoadText(path).has_value());
        EXPECT_FALSE(Resources::LoadJson(path).has_value());
        EXPECT_FALSE(Resources::LoadConfig(path).has_value());
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_FALSE(Resources::Find(path, {".txt"}).has_value());
        // One warning for each of the five calls above.
        EXPECT_EQ(capture.Count(LogLevel::Warning), 5u);
    }
}

TEST_F(ResourcesTest, JsonParseErrorNamesTheFile) {
    Write("good.json", R"({"levels": [1, 2]})");
    Write("broken.json", R"({"levels": [1, )");
    auto good = Resources::LoadJson("good");
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ((*good)["levels"][1], 2);

    log::Capture capture;
    EXPECT_FALSE(Resources::LoadJson("broken").has_value());
    // Stops the test here if nothing was logged, since the next line indexes the first entry.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(capture.HasPart("broken"));
}

TEST_F(ResourcesTest, ConfigPrefersTheAndroidVariant) {
    Write("config/Ads.json", R"({"from": "base"})");
    Write("config/Ads_Android.json", R"({"from": "android"})");
    Write("config/Plain.json", R"({"from": "base"})");
    Write("config/Broken_Android.json", R"({"from": )");
    Write("config/Broken.json", R"({"from": "base"})");

    log::Capture capture;
    EXPECT_EQ((*Resources::LoadConfig("config/Ads"))["from"], "android");
    EXPECT_EQ((*Resources::LoadConfig("config/Plain"))["from"], "base");
    // Plain has no Android variant, and falling back to the base file is not worth a log line.
    EXPECT_TRUE(capture.Lines().empty());

    // A broken variant is not quietly replaced by the base file.
    EXPECT_FALSE(Resources::LoadConfig("config/Broken").has_value());
    EXPECT_TRUE(capture.HasPart("config/Broken_Android"));
    capture.Clear();

    EXPECT_FALSE(Resources::LoadConfig("config/None").has_value());
    // Two file names are possible here, yet the miss is reported once.
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(ResourcesTest, LoadsAreCachedUntilUnloadOrANewRoot) {
    Write("level.txt", "first");
    EXPECT_EQ(Resources::LoadText("level")->text, "first");
    Write("level.txt", "second");
    EXPECT_EQ(Resources::LoadText("level")->text, "first");
    // Another spelling of the same path shares the cached entry; a separate one would have read
    // "second".
    EXPECT_EQ(Resources::LoadText("./level")->text, "first");
    Resources::UnloadAll();
    EXPECT_EQ(Resources::LoadText("level")->text, "second");

    Write("level.txt", "third");
    // Even the same root given again drops the cache.
    Resources::SetRoot(root_);
    EXPECT_EQ(Resources::LoadText("level")->text, "third");
}

TEST_F(ResourcesTest, FindTriesTheGivenExtensionsThenTheExactName) {
    Write("art/ball.png", "png");
    Write("art/ball.webp", "webp");
    Write("art/raw", "raw");
    // The order of the list decides, as both files exist.
    EXPECT_EQ(Resources::Find("art/ball", {".webp", ".png"}), root_ / "art/ball.webp");
    EXPECT_EQ(Resources::Find("art/ball", {".png"}), root_ / "art/ball.png");
    EXPECT_EQ(Resources::Find("art/raw", {".png"}), root_ / "art/raw");
    EXPECT_FALSE(Resources::Find("art/none", {".png"}).has_value());
}

TEST_F(ResourcesTest, DefaultRootComesFromTheEnvironment) {
    const char* old = std::getenv("ZEPH_ASSETS");
    // Copied at once, because setenv may invalidate the pointer getenv returned; after that, old
    // only tells whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("ZEPH_ASSETS", root_.c_str(), 1);
    Resources::SetRoot({});
    EXPECT_EQ(Resources::Root(), root_);
    // A variable that names no folder is passed over.
    setenv("ZEPH_ASSETS", (outer_ / "missing").c_str(), 1);
    Resources::SetRoot({});
    EXPECT_NE(Resources::Root(), outer_ / "missing");
    if (old) {
        setenv("ZEPH_ASSETS", saved.c_str(), 1);
    } else {
        unsetenv("ZEPH_ASSETS");
    }
}

TEST(ResourcesShipped, SettingsFileIsAValidConfiguration) {
    Resources::SetRoot({});
    auto settings = Resources::LoadJson("config/settings");
    ASSERT_TRUE(settings.has_value());
    EXPECT_TRUE(settings->is_object());
}

}  // namespace
}  // namespace zeph::engine
