// The analytics stand-in: what a queue line holds, automatic tracking, and the collector (accepting,
// refusing, unreachable) with nothing lost and nothing sent twice.

#include "platform/analytics/Analytics.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/Net.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainThread.h"
#include "engine/settings/Settings.h"
#include "engine/time/Clock.h"
#include "tests/support/HttpsTestServer.h"
#include "tests/support/PumpMainLoop.h"
#include "tests/support/TempFolder.h"

namespace zeph::platform {
namespace {

namespace log = engine::log;
using engine::Clock;
using engine::Settings;
using nlohmann::json;

constexpr std::int64_t kMarch5Local140709 = 1709618829250;  // 2024-03-05 14:07:09.250 at UTC+8

std::shared_ptr<testsupport::TestCertificates> SharedCertificates() {
    static const auto certificates = std::make_shared<testsupport::TestCertificates>();
    return certificates;
}

// A collector on loopback HTTPS that answers every batch with the status it is set to and keeps the
// events of the batches it accepted.
class Collector {
  public:
    Collector() : server_(Options()) {
        server_.Routes().Post("/sync", [this](const httplib::Request& req, httplib::Response& res) {
            const json body = json::parse(req.body, nullptr, false);
            std::lock_guard lock(mutex_);
            bodies_.push_back(body);
            res.status = status_.load();
            if (res.status == 302) res.set_header("Location", "/elsewhere");
            if (res.status >= 200 && res.status < 300) {
                for (const json& event : body["data"]) accepted_.push_back(event);
            }
            res.set_content("{}", "application/json");
        });
    }
    bool Start() { return server_.Start(); }
    void Stop() { server_.Stop(); }
    void SetStatus(int status) { status_ = status; }
    [[nodiscard]] std::string Url() const { return server_.Url("/sync"); }
    [[nodiscard]] std::filesystem::path CaFile() const { return server_.CaFile(); }
    [[nodiscard]] int Requests() const { return server_.RequestCount(); }
    [[nodiscard]] std::vector<json> Bodies() const {
        std::lock_guard lock(mutex_);
        return bodies_;
    }
    // Event names of the accepted batches, in arrival order.
    [[nodiscard]] std::vector<std::string> AcceptedNames() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> names;
        for (const json& event : accepted_) names.push_back(event.value("#event_name", "?"));
        return names;
    }

  private:
    static testsupport::HttpsTestServerOptions Options() {
        testsupport::HttpsTestServerOptions options;
        options.certificates = SharedCertificates();
        return options;
    }
    testsupport::HttpsTestServer server_;
    std::atomic<int> status_{200};
    mutable std::mutex mutex_;
    std::vector<json> bodies_;
    std::vector<json> accepted_;
};

class AnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Analytics::Shutdown();
        Settings::Reset();
        Settings::Set(Analytics::kQueueFileKey, (temp_ / "queue.jsonl").string());
        Clock::SetFixed(kMarch5Local140709);
        Clock::SetUtcOffset(std::chrono::minutes(480));
        engine::Application::Reset();
        engine::MainThread::Reset();
    }
    void TearDown() override {
        Analytics::Shutdown();
        engine::Net::Shutdown();
        engine::MainThread::Reset();
        engine::Application::Reset();
        Settings::Reset();
        Clock::UseSystem();
        Clock::UseSystemUtcOffset();
    }

    void UseCollector(const Collector& collector) {
        Settings::Set("net.caFile", collector.CaFile().string());
        Settings::Set(Analytics::kCollectorUrlKey, collector.Url());
    }
    static bool PostsSettle() {
        return testsupport::PumpMainLoopUntil([] { return !Analytics::Posting(); });
    }
    static std::vector<std::string> QueuedNames() {
        std::vector<std::string> names;
        for (const std::string& line : Analytics::QueuedLines())
            names.push_back(json::parse(line).value("#event_name", "?"));
        return names;
    }
    static void TrackNumbered(int count) {
        for (int i = 1; i <= count; ++i) Analytics::Track("e" + std::to_string(i));
    }

    testsupport::TempFolder temp_{"zeph-analytics"};
};

TEST_F(AnalyticsTest, AQueueLineHoldsTheEventIdsLocalTimeAndSuperPropertiesBeforeItsOwn) {
    Analytics::Init("app-1", "");
    Analytics::Identify("dev-1");
    Analytics::Login("zeph01@dev-1");
    Analytics::SetSuperProperties({{"channel", "ta"}, {"age", 1}});
    Analytics::SetSuperProperties({{"appcode", "zeph01"}});  // merged, not replacing the earlier ones
    Analytics::Track("levelup", {{"level", 3}, {"age", 2}});

    const std::vector<std::string> lines = Analytics::QueuedLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(
        lines[0],
        R"({"#type":"track","#event_name":"levelup","#time":"2024-03-05 14:07:09.250","#zone_offset":8.0,)"
        R"("#distinct_id":"dev-1","#account_id":"zeph01@dev-1",)"
        R"("properties":{"channel":"ta","age":2,"appcode":"zeph01","level":3}})");
    ASSERT_EQ(Analytics::Recorded().size(), 1u);
    EXPECT_EQ(Analytics::Recorded()[0].properties.Keys(),
              (std::vector<std::string>{"channel", "age", "appcode", "level"}));
    EXPECT_EQ(Analytics::QueueFile(), temp_ / "queue.jsonl");
}

TEST_F(AnalyticsTest, EachValueKindIsWrittenAsTheServiceStoresIt) {
    engine::DateTime date;
    date.year = 2024, date.month = 3, date.day = 5, date.hour = 14, date.minute = 7, date.second = 9;
    date.millisecond = 25;
    const struct {
        AnalyticsValue value;
        AnalyticsType type;
        const char* json;
    } cases[] = {
        {AnalyticsValue("海"), AnalyticsType::Text, R"("海")"},
        {AnalyticsValue(-7), AnalyticsType::Int, "-7"},
        {AnalyticsValue(0.1f), AnalyticsType::Float, "0.1"},  // not 0.10000000149011612
        {AnalyticsValue(0.0125), AnalyticsType::Double, "0.0125"},
        {AnalyticsValue(true), AnalyticsType::Bool, "true"},
        {AnalyticsValue(date), AnalyticsType::DateTime, R"("2024-03-05 14:07:09.025")"},
        {AnalyticsValue(AnalyticsProperties{{"key", "value"}, {"n", 2}}), AnalyticsType::Map,
         R"({"key":"value","n":2})"},
        {AnalyticsValue(std::vector<AnalyticsValue>{"value", AnalyticsProperties{{"key", "value"}}}),
         AnalyticsType::List, R"(["value",{"key":"value"}])"},
    };
    Analytics::Init("app-1", "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(c.value.Type(), c.type);
        Analytics::ClearRecorded();
        Analytics::Track("kinds", {{"v", c.value}});
        ASSERT_EQ(Analytics::Recorded().size(), 1u);
        EXPECT_EQ(Analytics::Recorded()[0].properties.Find("v")->Type(), c.type);
        const json line = json::parse(Analytics::QueuedLines().back());
        EXPECT_EQ(line["properties"]["v"].dump(), c.json);
    }
}

TEST_F(AnalyticsTest, UserPropertiesMergeAndEachSetIsALineOfItsOwn) {
    Analytics::Init("app-1", "");
    Analytics::Identify("dev-1");
    Analytics::UserSet({{"appcode", "zeph01"}, {"VPN", "vpn"}});
    Analytics::UserSet({{"ad_network", "unKnow"}, {"appcode", "zeph02"}});
    EXPECT_EQ(Analytics::UserProperties(),
              (AnalyticsProperties{{"appcode", "zeph02"}, {"VPN", "vpn"}, {"ad_network", "unKnow"}}));
    const std::vector<std::string> lines = Analytics::QueuedLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[1],
        R"({"#type":"user_set","#time":"2024-03-05 14:07:09.250","#zone_offset":8.0,"#distinct_id":"dev-1",)"
        R"("#account_id":"","properties":{"ad_network":"unKnow","appcode":"zeph02"}})");
}

TEST_F(AnalyticsTest, CallsBeforeInitAreLoggedAndLeaveNothing) {
    log::Capture capture;
    Analytics::Identify("dev-1");
    Analytics::UserSet({{"a", 1}});
    Analytics::Track("early");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 3u);
    Analytics::Init("app-1", "");
    EXPECT_TRUE(Analytics::QueuedLines().empty());
    EXPECT_EQ(Analytics::DistinctId(), "");
}

TEST_F(AnalyticsTest, TheMaskDecidesWhichAppEventsAreTrackedAndInstallComesOnce) {
    const struct {
        unsigned mask;
        std::vector<std::string> firstRun;
        std::vector<std::string> secondRun;
        std::vector<std::string> onQuit;
    } cases[] = {
        {51, {"ta_app_install", "ta_app_start"}, {"ta_app_start"}, {"ta_app_end"}},
        {kAutoTrackAppStart, {"ta_app_start"}, {"ta_app_start"}, {}},
        {kAutoTrackAppInstall, {"ta_app_install"}, {}, {}},
        {kAutoTrackAppEnd, {}, {}, {"ta_app_end"}},
        {64 | 128 | 4 | 8, {}, {}, {}},  // bits with no app event here
        {0, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        const testsupport::TempFolder folder("zeph-analytics-mask");
        Settings::Set(Analytics::kQueueFileKey, (folder / "queue.jsonl").string());
        std::vector<std::string> run[2];
        for (auto& names : run) {
            engine::Application::Reset();
            Analytics::Init("app-1", "");
            Analytics::EnableAutoTrack(c.mask);
            Analytics::EnableAutoTrack(c.mask);  // turning it on again tracks nothing more
            EXPECT_EQ(Analytics::AutoTrackMask(), c.mask);
            for (const AnalyticsRecord& record : Analytics::Recorded()) names.push_back(record.eventName);
            Analytics::Shutdown();
        }
        EXPECT_EQ(run[0], c.firstRun);
        EXPECT_EQ(run[1], c.secondRun);

        engine::Application::Reset();
        Analytics::Init("app-1", "");
        Analytics::EnableAutoTrack(c.mask);
        Analytics::ClearRecorded();
        engine::Application::Quit();
        engine::Application::Flush();  // a second flush does not end the app twice
        std::vector<std::string> ended;
        for (const AnalyticsRecord& record : Analytics::Recorded()) ended.push_back(record.eventName);
        EXPECT_EQ(ended, c.onQuit);
        Analytics::Shutdown();
    }
}

TEST_F(AnalyticsTest, AnUncaughtExceptionLeavesACrashEventInTheQueue) {
    const auto crash = [this] {
        Settings::Set(Analytics::kQueueFileKey, (temp_ / "queue.jsonl").string());
        Analytics::Init("app-1", "");
        Analytics::EnableAutoTrack(kAutoTrackAppCrash);
        try {
            throw std::runtime_error("disk on fire");
        } catch (...) {
            std::terminate();
        }
    };
    EXPECT_DEATH(crash(), "");
    Analytics::Init("app-1", "");
    const std::vector<std::string> lines = Analytics::QueuedLines();
    ASSERT_EQ(lines.size(), 1u);
    const json line = json::parse(lines[0]);
    EXPECT_EQ(line["#event_name"], "ta_app_crash");
    EXPECT_EQ(line["properties"]["#app_crashed_reason"], "disk on fire");
}

TEST_F(AnalyticsTest, AcceptedBatchesLeaveTheQueueOnceAndNothingIsSentTwice) {
    Collector collector;
    ASSERT_TRUE(collector.Start());
    UseCollector(collector);
    Settings::Set(Analytics::kBatchSizeKey, 2);
    Analytics::Init("app-1", "");
    TrackNumbered(5);
    ASSERT_TRUE(testsupport::PumpMainLoopUntil(
        [] { return !Analytics::Posting() && Analytics::QueuedLines().empty(); }));

    EXPECT_EQ(collector.AcceptedNames(), (std::vector<std::string>{"e1", "e2", "e3", "e4", "e5"}));
    EXPECT_EQ(Analytics::AcceptedLines(), 5);
    for (const json& body : collector.Bodies()) {
        EXPECT_EQ(body["appid"], "app-1");
        EXPECT_LE(body["data"].size(), 2u);
    }
    const int requests = collector.Requests();
    Analytics::Flush();  // an empty queue posts nothing
    testsupport::PumpMainLoop(5);
    EXPECT_EQ(collector.Requests(), requests);
}

TEST_F(AnalyticsTest, ABatchTheCollectorDoesNotAcceptStaysQueuedUntilItDoes) {
    for (const int status : {500, 503, 404, 302}) {
        SCOPED_TRACE(status);
        const testsupport::TempFolder folder("zeph-analytics-refused");
        Settings::Set(Analytics::kQueueFileKey, (folder / "queue.jsonl").string());
        Collector collector;
        ASSERT_TRUE(collector.Start());
        UseCollector(collector);
        collector.SetStatus(status);
        Analytics::Init("app-1", "");
        TrackNumbered(3);
        ASSERT_TRUE(PostsSettle());
        EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"e1", "e2", "e3"}));
        EXPECT_TRUE(collector.AcceptedNames().empty());
        EXPECT_EQ(Analytics::AcceptedLines(), 0);

        collector.SetStatus(200);
        Analytics::Flush();
        ASSERT_TRUE(PostsSettle());
        EXPECT_TRUE(Analytics::QueuedLines().empty());
        EXPECT_EQ(collector.AcceptedNames(), (std::vector<std::string>{"e1", "e2", "e3"}));
        Analytics::Shutdown();
        engine::Net::Shutdown();
    }
}

TEST_F(AnalyticsTest, AfterAFailureTheNextEventsWaitForTheRetryTime) {
    Collector collector;
    ASSERT_TRUE(collector.Start());
    UseCollector(collector);
    Settings::Set(Analytics::kRetrySecondsKey, 30);
    collector.SetStatus(503);
    Analytics::Init("app-1", "");
    Analytics::Track("e1");
    ASSERT_TRUE(PostsSettle());
    EXPECT_EQ(collector.Requests(), 1);

    collector.SetStatus(200);
    Clock::Advance(29'000);
    Analytics::Track("e2");
    EXPECT_FALSE(Analytics::Posting());
    Clock::Advance(1'000);
    Analytics::Track("e3");
    ASSERT_TRUE(PostsSettle());
    EXPECT_EQ(collector.Requests(), 2);
    EXPECT_EQ(collector.AcceptedNames(), (std::vector<std::string>{"e1", "e2", "e3"}));
}

TEST_F(AnalyticsTest, EventsQueuedWhileOfflineArePostedByTheNextRun) {
    {
        Collector gone;
        ASSERT_TRUE(gone.Start());
        UseCollector(gone);
        gone.Stop();  // an address where nothing answers
    }
    Analytics::Init("app-1", "");
    log::Capture capture;
    TrackNumbered(3);
    ASSERT_TRUE(PostsSettle());
    EXPECT_TRUE(capture.HasPart("stay queued"));
    EXPECT_EQ(QueuedNames(), (std::vector<std::string>{"e1", "e2", "e3"}));

    // The program ends before the events were posted and starts again with the collector up.
    Analytics::Shutdown();
    engine::Net::Shutdown();
    Collector collector;
    ASSERT_TRUE(collector.Start());
    UseCollector(collector);
    Analytics::Init("app-1", "");
    ASSERT_TRUE(PostsSettle());
    EXPECT_EQ(collector.AcceptedNames(), (std::vector<std::string>{"e1", "e2", "e3"}));
    EXPECT_TRUE(Analytics::QueuedLines().empty());
}

TEST_F(AnalyticsTest, EventsGoToTheAddressInitWasGivenUnlessTheSettingNamesAnother) {
    Collector collector;
    ASSERT_TRUE(collector.Start());
    Settings::Set("net.caFile", collector.CaFile().string());
    const std::string receiver = collector.Url();
    const std::string refused = "https://127.0.0.1:9/sync";  // nothing listens there
    const std::string plain = "http://127.0.0.1:9/sync";
    const struct {
        const char* name;
        std::string initAddress;
        std::string setting;
        bool posted;
        std::size_t warnings;
    } cases[] = {
        {"InitAddress", receiver, "", true, 0},
        {"SettingOverrides", refused, receiver, true, 0},
        {"NoAddress", "", "", false, 0},
        {"PlainInitAddress", plain, "", false, 1},
        {"PlainSettingOverrides", receiver, plain, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::Set(Analytics::kQueueFileKey, (temp_ / (std::string(c.name) + ".jsonl")).string());
        Settings::Set(Analytics::kCollectorUrlKey, c.setting);
        const std::size_t acceptedBefore = collector.AcceptedNames().size();
        log::Capture capture;
        Analytics::Init("app-1", c.initAddress);
        TrackNumbered(2);
        ASSERT_TRUE(PostsSettle());
        EXPECT_EQ(collector.AcceptedNames().size() - acceptedBefore, c.posted ? 2u : 0u);
        EXPECT_EQ(Analytics::QueuedLines().size(), c.posted ? 0u : 2u);
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.warnings);
        Analytics::Shutdown();
    }
}

}  // namespace
}  // namespace zeph::platform
