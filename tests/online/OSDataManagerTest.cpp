// The session store: its record under "OSOSDataSave", defaults on a first start, missing keys, the dirty
// flag, and a stored text that cannot be read.

#include "online/OSDataManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "QelUtils/prefs/MemoryPrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "device_analytics/WireJson.h"
#include "engine/core/Log.h"

namespace zeph {
namespace {

namespace log = engine::log;

// Counts the writes, to see how many saves a frame makes.
class CountingStore final : public IPrefsStore {
  public:
    // Only this call is counted. Tests that plant a text write to inner directly and so leave the
    // count at zero.
    void SetString(std::string_view key, std::string_view value) override {
        ++writes;
        inner.SetString(key, value);
    }
    std::string GetString(std::string_view key, std::string_view def = "") const override {
        return inner.GetString(key, def);
    }
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    void DeleteKey(std::string_view key) override { inner.DeleteKey(key); }
    // Not counted, so writes stays the number of texts stored and not the number of flushes.
    bool Save() override { return true; }

    MemoryPrefsStore inner;
    int writes = 0;
};

class OSDataManagerTest : public ::testing::Test {
  protected:
    // The manager is destroyed before the store is exchanged, so the next Instance() begins with a
    // new record and this test's empty store.
    void SetUp() override {
        OSDataManager::Destroy();
        store_ = std::make_shared<CountingStore>();
        PrefsJsonStore::Instance().SetStore(store_);
    }
    void TearDown() override {
        OSDataManager::Destroy();
        PrefsJsonStore::Instance().SetStore(nullptr);
    }
    std::shared_ptr<CountingStore> store_;
};

TEST_F(OSDataManagerTest, FirstStartKeepsTheDefaultRecord) {
    OSDataManager& data = OSDataManager::Instance();
    data.Init();
    ASSERT_TRUE(data.saveData);
    EXPECT_FALSE(data.GetIsLogin());
    EXPECT_FALSE(data.GetADStrategyResponseData());
    // Absent, not empty: the two states of the token mean different things, as the test of missing
    // keys shows.
    EXPECT_FALSE(data.GetAccessToken());
    EXPECT_FALSE(data.deviceInfo);
    // Loading from an empty store writes nothing, so a first start leaves no record until
    // something is saved.
    EXPECT_EQ(store_->writes, 0);
}

TEST_F(OSDataManagerTest, RecordIsSavedUnderItsKeyWithEveryMemberInOrderAndReadBack) {
    OSDataManager& data = OSDataManager::Instance();
    data.Init();
    data.SetAccessToken(std::string("tok"));
    data.SetUdCoin(1200);
    data.SetUdAmount(Money::FromMicros(205088));
    ADStrategyResponseData strategy;
    strategy.code = "2000";
    strategy.data.emplace().earningSwitch = 1;
    data.SetADStrategyResponseData(strategy);
    data.SetIsLogin(true);
    data.SetFistGameTime(638000000000000000);
    data.SetMaxAppKey(std::string("mk"));
    data.SetLoginRecordStrategy(true);
    data.Save();

    const std::string text = store_->inner.GetString("OSOSDataSave");
    // An ordered_json keeps the keys as they stand in the text. The plain json type sorts them,
    // and the order could not be checked.
    const auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    // All 18 keys are written, also those of members this test never set, such as "cid" and
    // "topOnAppKey".
    EXPECT_EQ(keys, (std::vector<std::string>{"access_token", "st", "udCoin", "udAmount", "cid",
                                              "aDStrategyResponseData", "passLvNotShowADNum", "failNum_Ad",
                                              "resetNum_Ad", "isTutorial_WithDraw", "isRate", "isLogin",
                                              "isFistLookAd", "fistGameTime", "tenjinConnectCount",
                                              "maxAppKey", "topOnAppKey", "loginRecordStrategy"}));
    // 205088 millionths are written as the number 0.205088.
    EXPECT_EQ(json["udAmount"].dump(), "0.205088");
    // Values of this size lie above 2^53, where a double can no longer hold every whole number, so
    // the member has to pass through JSON as a 64-bit integer.
    EXPECT_EQ(json["fistGameTime"], 638000000000000000);

    // Destroying the manager drops the record in memory, so the values below can come only from
    // the stored text.
    OSDataManager::Destroy();
    OSDataManager& again = OSDataManager::Instance();
    again.Init();
    EXPECT_EQ(again.GetAccessToken(), "tok");
    EXPECT_EQ(again.GetUdCoin(), 1200);
    EXPECT_EQ(again.GetUdAmount().ToString(), "0.205088");
    ASSERT_TRUE(again.GetADStrategyResponseData() && again.GetADStrategyResponseData()->data);
    EXPECT_EQ(again.GetADStrategyResponseData()->data->earningSwitch, 1);
    EXPECT_TRUE(again.GetIsLogin());
    EXPECT_EQ(again.GetMaxAppKey(), "mk");
    EXPECT_TRUE(again.GetLoginRecordStrategy());
    // The reloaded record produces the same text, which also covers the members not read one by
    // one above.
    EXPECT_EQ(wire::ToJson(*again.saveData), text);
}

TEST_F(OSDataManagerTest, MissingKeysTakeTheirDefaults) {
    // The record is planted through inner, before Init() reads it. It holds three keys, and the
    // other members must keep their defaults.
    store_->inner.SetString("OSOSDataSave", R"({"access_token":"","udCoin":5,"isLogin":true})");
    OSDataManager& data = OSDataManager::Instance();
    data.Init();
    EXPECT_EQ(data.GetUdCoin(), 5);
    EXPECT_TRUE(data.GetIsLogin());
    EXPECT_FALSE(data.GetLoginRecordStrategy());
    EXPECT_EQ(data.GetAccessToken(), "");  // present but empty: requests no longer wait for a login
    EXPECT_FALSE(data.GetADStrategyResponseData());
}

TEST_F(OSDataManagerTest, SettersMarkDirtyAndOneSaveServesAFrame) {
    OSDataManager& data = OSDataManager::Instance();
    data.Init();
    data.SetUdCoin(1);
    data.SetIsRate(true);
    // The setters only change the record and raise the flag. Nothing reaches the store until
    // SaveIfDirty() runs, so two changes cost one write.
    EXPECT_TRUE(data.isDirty);
    data.SaveIfDirty();
    data.SaveIfDirty();  // the second tick of the frame finds the flag clear
    EXPECT_EQ(store_->writes, 1);
    EXPECT_FALSE(data.isDirty);
    data.SetAccessToken(std::nullopt);  // a cleared token is a change like any other
    data.SaveIfDirty();
    EXPECT_EQ(store_->writes, 2);
}

TEST_F(OSDataManagerTest, UnreadableStoredTextKeepsTheRecordAndIsNotLogged) {
    // The text breaks off after "udCoin":, so it does not parse. Even the token, which stands
    // complete before the break, is not taken over.
    store_->inner.SetString("OSOSDataSave", R"({"access_token":"secret-tok","udCoin":)");
    // Opened before Init(), because the read and its error line happen there.
    log::Capture capture;
    OSDataManager& data = OSDataManager::Instance();
    data.Init();
    ASSERT_TRUE(data.saveData);
    EXPECT_EQ(data.GetUdCoin(), 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    // The error line must not quote the text it could not read, since that text may hold the
    // access token.
    EXPECT_FALSE(capture.HasPart("secret-tok"));
}

TEST_F(OSDataManagerTest, GettersAnswerBeforeInit) {
    // Init() is left out on purpose: the getters and setters need a record that exists from
    // construction on, with its default values.
    OSDataManager& data = OSDataManager::Instance();
    EXPECT_EQ(data.GetUdCoin(), 0);
    EXPECT_FALSE(data.GetAccessToken());
    data.SetUdCoin(3);
    EXPECT_EQ(data.GetUdCoin(), 3);
}

}  // namespace
}  // namespace zeph
