// The attribution stand-in: the calls it records, and the attribution info answered on the main thread.

#include "platform/attribution/Attribution.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/settings/Settings.h"
#include "tests/support/PumpMainLoop.h"
#include "tests/support/TempFolder.h"

namespace zeph::platform {
namespace {

using engine::MainThread;
using engine::Settings;
using Kind = AttributionCall::Kind;

class AttributionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Attribution::Reset();
        Settings::Reset();
        MainThread::Reset();
    }
    void TearDown() override {
        Attribution::Reset();
        Settings::Reset();
        MainThread::Reset();
    }
    testsupport::TempFolder temp_{"zeph-attribution"};
};

TEST_F(AttributionTest, EachKeyHasOneInstanceThatRecordsItsCallsInOrder) {
    Attribution& tenjin = Attribution::GetInstance("api-key-1");
    EXPECT_EQ(&Attribution::GetInstance("api-key-1"), &tenjin);
    EXPECT_NE(&Attribution::GetInstance("api-key-2"), &tenjin);

    tenjin.SetAppStoreType(AppStoreType::GooglePlay);
    tenjin.Connect();
    tenjin.SubscribeAppLovinImpressions();
    tenjin.SubscribeTopOnImpressions();
    tenjin.Connect();
    EXPECT_EQ(tenjin.Calls(), (std::vector<AttributionCall>{{Kind::SetAppStoreType, AppStoreType::GooglePlay},
                                                            {Kind::Connect},
                                                            {Kind::SubscribeAppLovinImpressions},
                                                            {Kind::SubscribeTopOnImpressions},
                                                            {Kind::Connect}}));
    EXPECT_EQ(tenjin.ConnectCount(), 2);
    EXPECT_TRUE(tenjin.SubscribedAppLovin());
    EXPECT_TRUE(tenjin.SubscribedTopOn());
    EXPECT_EQ(tenjin.StoreType(), AppStoreType::GooglePlay);
    EXPECT_TRUE(Attribution::GetInstance("api-key-2").Calls().empty());
}

TEST_F(AttributionTest, TheInfoArrivesLaterOnTheMainThreadWithTheFilesPairsInOrder) {
    testsupport::WriteFile(temp_ / "info.json",
                           R"({"ad_network":"organic","campaign_id":"c-9","site_id":42,"limited":false})");
    Settings::Set(Attribution::kInfoFileKey, (temp_ / "info.json").string());
    Attribution& tenjin = Attribution::GetInstance("api-key-1");

    std::optional<AttributionInfo> answer;
    bool onMainThread = false;
    tenjin.GetAttributionInfo([&](const AttributionInfo& info) {
        answer = info;
        onMainThread = MainThread::IsMainThread();
    });
    EXPECT_FALSE(answer.has_value());  // never inside the call
    ASSERT_TRUE(testsupport::PumpMainLoopUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(
        *answer,
        (AttributionInfo{
            {"ad_network", "organic"}, {"campaign_id", "c-9"}, {"site_id", "42"}, {"limited", "false"}}));
    EXPECT_EQ(tenjin.Calls().back().kind, Kind::GetAttributionInfo);
}

TEST_F(AttributionTest, WithoutAUsableInfoFileTheAnswerIsEmpty) {
    testsupport::WriteFile(temp_ / "list.json", R"(["ad_network"])");
    testsupport::WriteFile(temp_ / "cut.json", R"({"ad_network":)");
    testsupport::WriteFile(temp_ / "nested.json", R"({"ad_network":{"x":1},"site_id":null})");
    const struct {
        std::string file;
        std::size_t warnings;
    } cases[] = {
        {"", 0},  // no file set: nothing supplied, nothing wrong
        {(temp_ / "missing.json").string(), 1},
        {(temp_ / "list.json").string(), 1},
        {(temp_ / "cut.json").string(), 1},
        {(temp_ / "nested.json").string(), 2},  // each value that is no text, number or flag
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Settings::Set(Attribution::kInfoFileKey, c.file);
        engine::log::Capture capture;
        std::optional<AttributionInfo> answer;
        Attribution::GetInstance("api-key-1").GetAttributionInfo([&](const AttributionInfo& info) {
            answer = info;
        });
        ASSERT_TRUE(testsupport::PumpMainLoopUntil([&] { return answer.has_value(); }));
        EXPECT_TRUE(answer->empty());
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.warnings);
    }
}

TEST_F(AttributionTest, AnAnswerAskedForBeforeAResetStillArrives) {
    std::optional<AttributionInfo> answer;
    Attribution::GetInstance("api-key-1").GetAttributionInfo([&](const AttributionInfo& info) {
        answer = info;
    });
    Attribution::Reset();  // the instance is gone before the main thread runs the answer
    ASSERT_TRUE(testsupport::PumpMainLoopUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->empty());
}

TEST_F(AttributionTest, AnEmptyCallbackIsLoggedAndIgnored) {
    engine::log::Capture capture;
    Attribution& tenjin = Attribution::GetInstance("api-key-1");
    tenjin.GetAttributionInfo({});
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(MainThread::Pending(), 0u);
    EXPECT_TRUE(tenjin.Calls().empty());
}

}  // namespace
}  // namespace zeph::platform
