// The application configuration asset the game ships: it loads, every field the configuration reads is
// in it with the right type, and the identity the game server sees is the game's own.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "online/OSAdConfigProvider.h"

namespace zeph {
namespace {

class OSAdConfigAssetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::SetRoot({});
        OSAdConfigProvider::Destroy();
    }
    void TearDown() override { OSAdConfigProvider::Destroy(); }
};

TEST_F(OSAdConfigAssetTest, TheShippedAssetLoadsWithEveryField) {
    const auto file = engine::Resources::Root() / "OSAdConfig" / "OSAdConfig.json";
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    const auto document = nlohmann::ordered_json::parse(in, nullptr, false);
    ASSERT_TRUE(document.is_object()) << file << " is not a JSON object";
    // Every field the configuration knows, in its order, and nothing it would ignore.
    std::vector<std::string> names, written;
    ForEachField(OSAdConfig{}, [&](std::string_view name, const auto&) { names.emplace_back(name); });
    for (const auto& [key, value] : document.items()) written.push_back(key);
    EXPECT_EQ(written, names);

    engine::log::Capture capture;
    const auto& config = OSAdConfigProvider::Instance().GetConfig();
    ASSERT_TRUE(config);
    // A member of the wrong type would keep its default with a warning.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);

    EXPECT_EQ(config->PackageName, "com.zeph.ballshoot");
    EXPECT_EQ(config->ProductName, "zeph");
    EXPECT_EQ(config->Version, "1.0.0");
    EXPECT_FALSE(config->BuildVersion.empty());
    EXPECT_FALSE(config->appcode.empty());
    // The analytics receiver stays unset: nothing is sent anywhere by default.
    EXPECT_EQ(config->serverURL, "");
    // A shipped build takes its ad strategy from the server, not from the test units below.
    EXPECT_FALSE(config->Test);
    for (const auto* ids : {&config->maxRewardAd, &config->maxInterAd, &config->maxBannerAd,
                            &config->maxOpenAd, &config->toponReward, &config->toponInter}) {
        EXPECT_FALSE(ids->empty());
    }
    for (const auto* id :
         {&config->maxKey, &config->toponKey, &config->toponID, &config->appID, &config->APIKey}) {
        EXPECT_FALSE(id->empty());
    }
    EXPECT_EQ(OSAdConfigProvider::Instance().GetUserAgreement().rfind("https://", 0), 0u);
    EXPECT_EQ(OSAdConfigProvider::Instance().GetUserPrivacy().rfind("https://", 0), 0u);
}

}  // namespace
}  // namespace zeph
