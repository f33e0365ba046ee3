// The application configuration asset: read once, and a missing asset reads empty with one line per use.

#include "online/OSAdConfigProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace zeph {
namespace {

namespace fs = std::filesystem;

class OSAdConfigProviderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::path(::testing::TempDir()) / "osadconfig-test";
        fs::remove_all(root_);
        fs::create_directories(root_ / "OSAdConfig");
        engine::Resources::SetRoot(root_);
        OSAdConfigProvider::Destroy();
    }
    void TearDown() override {
        OSAdConfigProvider::Destroy();
        engine::Resources::SetRoot({});
        fs::remove_all(root_);
    }
    fs::path root_;
};

TEST_F(OSAdConfigProviderTest, ValuesComeFromTheAssetLoadedOnce) {
    std::ofstream(root_ / "OSAdConfig" / "OSAdConfig.json")
        << R"({"Test":true,"Debug":false,"maxRewardAd":["r1","r2"],"appcode":"zeph01","PackageName":"com.zeph.game",)"
        << R"("UserPrivacy":"https://zeph.example/p","Version":7})";
    engine::log::Capture capture;
    auto& provider = OSAdConfigProvider::Instance();
    EXPECT_TRUE(provider.IsTest());
    EXPECT_FALSE(provider.IsDebug());
    EXPECT_EQ(provider.GetMaxRewardAd(), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(provider.GetAppCode(), "zeph01");
    fs::remove(root_ / "OSAdConfig" / "OSAdConfig.json");
    engine::Resources::UnloadAll();
    EXPECT_EQ(provider.GetPackageName(), "com.zeph.game");  // the cached asset, not a second load
    EXPECT_EQ(provider.GetUserPrivacy(), "https://zeph.example/p");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);  // "Version" is a number where a text belongs
}

TEST_F(OSAdConfigProviderTest, MissingAssetReadsEmptyAndIsTriedAgain) {
    engine::log::Capture capture;
    auto& provider = OSAdConfigProvider::Instance();
    EXPECT_EQ(provider.GetPackageName(), "");
    EXPECT_EQ(provider.GetAppCode(), "");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(capture.Has("OSAdConfig:m_OSAdConfig == null"));

    std::ofstream(root_ / "OSAdConfig" / "OSAdConfig.json") << R"({"PackageName":"com.zeph.late"})";
    engine::Resources::UnloadAll();
    EXPECT_EQ(provider.GetPackageName(), "com.zeph.late");
}

}  // namespace
}  // namespace zeph
