// The application configuration asset: read once, and a missing asset reads empty with one line per use.
// A file named by the setting replaces the asset, and one that cannot be used never falls back to it.

#include "online/OSAdConfigProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/settings/Settings.h"
#include "tests/support/TempFolder.h"

namespace zeph {
namespace {

namespace fs = std::filesystem;

// The provider and the resource root are shared by the process, so the fixture clears them on both
// sides of each test and gives each test a folder of its own.
class OSAdConfigProviderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(root_ / "OSAdConfig");
        engine::Resources::SetRoot(root_);
        OSAdConfigProvider::Destroy();
    }
    void TearDown() override {
        engine::Settings::Reset();
        OSAdConfigProvider::Destroy();
        engine::Resources::SetRoot({});
    }
    // Must stay above root_, which is initialised from it: members are initialised in the order of
    // their declaration.
    testsupport::TempFolder folder_{"zeph-osadconfig"};
    fs::path root_ = folder_.Path();
};

TEST_F(OSAdConfigProviderTest, ValuesComeFromTheAssetLoadedOnce) {
    // The stream is a temporary, destroyed at the end of this statement, so the file is closed and
    // complete before the provider reads it.
    std::ofstream(root_ / "OSAdConfig" / "OSAdConfig.json")
        << R"({"Test":true,"Debug":false,"maxRewardAd":["r1","r2"],"appcode":"zeph01","PackageName":"com.zeph.game",)"
        << R"("UserPrivacy":"https://zeph.example/p","Version":7})";
    engine::log::Capture capture;
    auto& provider = OSAdConfigProvider::Instance();
    EXPECT_TRUE(provider.IsTest());
    EXPECT_FALSE(provider.IsDebug());
    EXPECT_EQ(provider.GetMaxRewardAd(), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(provider.GetAppCode(), "zeph01");
    // With the file gone and the loaded resources dropped, the getters below can answer only from
    // what the provider itself holds.
    fs::remove(root_ / "OSAdConfig" / "OSAdConfig.json");
    engine::Resources::UnloadAll();
    EXPECT_EQ(provider.GetPackageName(), "com.zeph.game");  // the cached asset, not a second load
    EXPECT_EQ(provider.GetUserPrivacy(), "https://zeph.example/p");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    // One warning after all the getters shows that the text was parsed once and not again for each
    // value.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);  // "Version" is a number where a text belongs
}

TEST_F(OSAdConfigProviderTest, MissingAssetReadsEmptyAndIsTriedAgain) {
    engine::log::Capture capture;
    auto& provider = OSAdConfigProvider::Instance();
    EXPECT_EQ(provider.GetPackageName(), "");
    EXPECT_EQ(provider.GetAppCode(), "");
    // Two getters give two error lines: a failed load is reported at each use and is not
    // remembered as an answer.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(capture.Has("OSAdConfig:m_OSAdConfig == null"));

    std::ofstream(root_ / "OSAdConfig" / "OSAdConfig.json") << R"({"PackageName":"com.zeph.late"})";
    engine::Resources::UnloadAll();
    // The provider was not destroyed in between, so the same instance finds the file that appeared
    // after its failed tries.
    EXPECT_EQ(provider.GetPackageName(), "com.zeph.late");
}

TEST_F(OSAdConfigProviderTest, ANamedFileReplacesTheAssetAndABadOneFailsWithoutFallingBack) {
    // The asset is present in all the cases, so a fallback to it would show as the app code
    // "shipped" where "" is expected. Debug alone would not tell, since false is both the asset's
    // value and the default.
    std::ofstream(root_ / "OSAdConfig" / "OSAdConfig.json") << R"({"Debug":false,"appcode":"shipped"})";
    std::ofstream(root_ / "run.json") << R"({"Debug":true,"appcode":"run"})";
    std::ofstream(root_ / "broken.json") << R"({"Debug":true,)";
    // This text is valid JSON but an array at the top, so it is refused for its shape, while
    // broken.json is cut short and does not parse.
    std::ofstream(root_ / "list.json") << R"([{"Debug":true}])";
    struct Case {
        const char* file;  // the setting's value, under the test folder ("" leaves it empty)
        bool debug;
        const char* appcode;
        const char* fileError;  // a part of the line naming the file, or null for none
    };
    const Case cases[] = {
        {"", false, "shipped", nullptr},
        {"run.json", true, "run", nullptr},
        {"missing.json", false, "", "cannot read the configuration file"},
        {"broken.json", false, "", "is not a JSON object"},
        {"list.json", false, "", "is not a JSON object"},
        {"OSAdConfig", false, "", "cannot read the configuration file"},  // a folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The provider keeps what it loaded, so it is destroyed before each case. Otherwise the
        // file of the previous case would go on answering.
        OSAdConfigProvider::Destroy();
        engine::Resources::UnloadAll();
        if (*c.file)
            engine::Settings::Set(OSAdConfigProvider::kFileSetting, (root_ / c.file).string());
        else
            engine::Settings::Reset();
        // Opened after the setting is changed, so the lines counted belong to this case's reads.
        engine::log::Capture capture;
        auto& provider = OSAdConfigProvider::Instance();
        EXPECT_EQ(provider.IsDebug(), c.debug);
        EXPECT_EQ(provider.GetAppCode(), c.appcode);
        // A file that cannot be used gives two kinds of line: one with the reason and the full
        // path, and the general line for a configuration that is missing. The getters then return
        // false and "".
        if (c.fileError) {
            EXPECT_TRUE(capture.HasPart(c.fileError));
            EXPECT_TRUE(capture.HasPart((root_ / c.file).string()));
            EXPECT_TRUE(capture.Has("OSAdConfig:m_OSAdConfig == null"));
        } else {
            EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
        }
    }
}

}  // namespace
}  // namespace zeph
