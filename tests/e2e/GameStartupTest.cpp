// What the program's start-up connects, against the local game server: the request builder's analytics
// events reach the analytics manager with their fixed texts, the session record is written by a quit's
// flush before the store saves, and a whole session (login, strategy, rewards, withdrawal) leaves no part
// of the device record or the withdrawal form in the log, plain or encrypted.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QelUtils/prefs/IPrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "device_analytics/DeviceInfo.h"
#include "device_analytics/ThinkingAnalyticsManager.h"
#include "device_analytics/WireJson.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "engine/settings/Settings.h"
#include "online/AnalyticsStart.h"
#include "online/OSAdConfigProvider.h"
#include "online/OSDataManager.h"
#include "online/OnlineContext.h"
#include "platform/analytics/Analytics.h"
#include "progress/RecordFlushRegistry.h"
#include "startup/GameStartup.h"
#include "tests/e2e/LocalServerFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/game_server/lib/Catalog.h"

namespace zeph::e2e {
namespace {

using platform::Analytics;

class GameStartupTest : public LocalServerTest {
  protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        Analytics::Shutdown();
        engine::Frame::ResetWorld();
        engine::Settings::Set(Analytics::kQueueFileKey, (temp_ / "queue.jsonl").string());
        session_ = engine::GameObject::Create("OSGameManager");
        engine::KeepAcrossScenes(session_);
        manager_ = session_->AddComponent<ThinkingAnalyticsManager>();
        StartAnalytics(*manager_);
        Analytics::ClearRecorded();
        // What the program does at start, instead of the fixture's recorder.
        GameStartup::Run();
    }
    void TearDown() override {
        engine::log::SetDebugDetails(false);
        Analytics::Shutdown();
        engine::Frame::ResetWorld();
        LocalServerTest::TearDown();
    }

    // The request events the analytics stand-in received: name and the one property's text.
    static std::vector<std::string> RequestEvents() {
        std::vector<std::string> events;
        for (const auto& record : Analytics::Recorded()) {
            const platform::AnalyticsValue* value = record.properties.Find(record.eventName);
            events.push_back(record.eventName + "=" + (value && value->Text() ? *value->Text() : "?"));
        }
        return events;
    }

    testsupport::TempFolder temp_{"zeph-startup"};
    engine::GameObject* session_ = nullptr;
    ThinkingAnalyticsManager* manager_ = nullptr;
};

TEST_F(GameStartupTest, TheRequestBuilderEventsReachTheAnalyticsManager) {
    LogIn();
    ADStrategyRequestData strategy;
    strategy.scene = "START";
    ASSERT_TRUE(Answer(api_->Strategy(strategy)));
    EXPECT_EQ(RequestEvents(), (std::vector<std::string>{"ServerLogin=从服务器获取登录ServerLogin",
                                                         "ServerSt=从服务器获取竞价策略"}));

    // A login answer the client cannot read (another key text of the right length) is a failed login.
    Analytics::ClearRecorded();
    HttpRequestOptions options = HttpRequestOptions::FromSettings();
    options.keyText = "another-key-of-24-bytes!";
    HttpRequest otherKey(options);
    HttpServerApi api(otherKey);
    EXPECT_FALSE(Answer(api.Login()));
    EXPECT_EQ(RequestEvents(),
              (std::vector<std::string>{"ServerLogin=从服务器获取登录ServerLogin",
                                        "ServerLoginFail=从服务器获取登录失败ServerLoginFail"}));

    // Without the manager (before the session object exists, after it is gone) the events are dropped.
    Analytics::ClearRecorded();
    engine::DestroyImmediate(session_);
    session_ = nullptr;
    EXPECT_EQ(ThinkingAnalyticsManager::I(), nullptr);
    ASSERT_TRUE(Answer(api_->Login()));
    EXPECT_TRUE(Analytics::Recorded().empty());
}

TEST_F(GameStartupTest, ASessionLeavesNoDeviceRecordOrWithdrawalFormInTheLog) {
    const DeviceInfo device = *OSDataManager::Instance().deviceInfo;
    const std::string advertisingId = OnlineContext::Current().AdvertisingId();
    WithdrawalRequestData form;
    form.withdrawalType = 1;
    form.accountNo = "7731-0042-5566";
    form.email = "ana.quintero@example.com";
    form.fullName = "Ana Quintero Ruiz";
    form.documentType = "passport";
    form.documentId = "XK4471902";

    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        engine::log::SetDebugDetails(debug);
        capture_->Clear();
        LogIn();
        ADStrategyRequestData strategy;
        strategy.scene = "START";
        ASSERT_TRUE(Answer(api_->Strategy(strategy)));
        RewardRequestData show;
        show.scene = "COMMON";
        show.atid = std::string(debug ? "show-b" : "show-a");
        ASSERT_TRUE(Answer(api_->Reward(show)));
        show.atid = std::string(debug ? "show-b2" : "show-a2");
        ASSERT_TRUE(Answer(api_->Reward(show)));
        const auto info = Answer(api_->WithdrawalInfo());
        ASSERT_TRUE(info && info->data && !info->data->paymentProviders.empty());
        form.paymentProviderId = info->data->paymentProviders[0].id;
        form.paymentProviderItemId = info->data->paymentProviders[0].items.at(0).id;
        // The second round may find the option used up: the exchange is what counts here.
        ASSERT_TRUE(Answer(api_->Withdrawal(form)));
        ASSERT_TRUE(Answer(api_->WithdrawalRecord({})));

        const auto withdrawals = RequestsTo("/withdrawal/obtain");
        ASSERT_FALSE(withdrawals.empty());
        const std::string encryptedForm = withdrawals.back().rawBody;
        ASSERT_GT(encryptedForm.size(), 32u);
        // The cipher works block by block, so every request's `info` starts with the same text as one
        // made here from the same record: the fields before the time stamp do not change.
        DeviceInfo stamped = device;
        const std::string infoStart =
            DeviceInfo::BuildInfoParam(stamped, CipherSettings::KeyText(),
                                       {0, OSAdConfigProvider::Instance().GetAppCode(), advertisingId,
                                        CipherSettings::SignatureSalt()})
                .substr(0, 128);
        std::vector<std::string> pieces;
        for (std::size_t at = 0; at + 16 <= encryptedForm.size(); at += 8)
            pieces.push_back(encryptedForm.substr(at, 16));
        if (!debug) {
            for (std::size_t at = 0; at + 16 <= infoStart.size(); at += 8)
                pieces.push_back(infoStart.substr(at, 16));
        }
        std::vector<std::string> plain = {*form.accountNo, *form.email, *form.fullName, *form.documentId};
        if (!debug) plain.insert(plain.end(), {device.androidId, advertisingId});
        for (const auto& line : capture_->Lines()) {
            for (const std::string& secret : plain)
                EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
            for (const std::string& piece : pieces)
                EXPECT_EQ(line.text.find(piece), std::string::npos) << line.text;
        }
        // What the log says instead.
        EXPECT_EQ(capture_->HasPart("info=("), !debug);
    }
}

// A store in memory that keeps what each of its saves wrote through.
class CommittingStore final : public IPrefsStore {
  public:
    void SetString(std::string_view key, std::string_view value) override {
        values_.insert_or_assign(std::string(key), std::string(value));
    }
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view def) const override {
        const auto it = values_.find(key);
        return it == values_.end() ? std::string(def) : it->second;
    }
    [[nodiscard]] bool HasKey(std::string_view key) const override { return values_.contains(key); }
    void DeleteKey(std::string_view key) override {
        if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
    }
    bool Save() override {
        ++saves;
        committed = values_;
        return true;
    }
    int saves = 0;
    std::map<std::string, std::string, std::less<>> committed;

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

// The session record changes outside "Game" (no frame tick saves it there) and the player quits: the
// flush writes it, and the store's save commits it with the other records.
TEST_F(GameStartupTest, AQuitWritesTheSessionRecordBeforeTheStoreSaves) {
    RecordFlushRegistry::Clear();
    engine::Application::Reset();
    auto store = std::make_shared<CommittingStore>();
    PrefsJsonStore::Instance().SetStore(store);
    GameStartup::Run();
    RecordFlushRegistry::Install();
    EXPECT_EQ(RecordFlushRegistry::Names(), std::vector<std::string>{"OSDataManager"});

    OSDataManager::Instance().SetFistGameTime(638000000000000000);
    ASSERT_TRUE(OSDataManager::Instance().isDirty);
    engine::Application::Quit();

    EXPECT_FALSE(OSDataManager::Instance().isDirty);
    EXPECT_EQ(store->saves, 1);
    const std::string key = PrefsJsonStore::Key<OSDataSave>(OSDataManager::kPrefix);
    const auto record = store->committed.find(key);
    ASSERT_NE(record, store->committed.end()) << key;
    const auto read = wire::FromJson<OSDataSave>(record->second);
    ASSERT_TRUE(read.record) << record->second;
    EXPECT_EQ(read.record->fistGameTime, 638000000000000000);

    RecordFlushRegistry::Clear();
    engine::Application::Reset();
}

}  // namespace
}  // namespace zeph::e2e
