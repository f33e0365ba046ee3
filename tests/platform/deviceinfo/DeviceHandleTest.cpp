// The device-information plugin stand-in: what its answer says of the host, that it answers once on a
// thread of its own after its delay, that tests can set or silence it, and the advertising id.

#include "platform/deviceinfo/AdvertisingIdClient.h"
#include "platform/deviceinfo/DeviceHandle.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/prefs/Prefs.h"
#include "engine/settings/Settings.h"
#include "tests/support/TempFolder.h"

namespace zeph::platform {
namespace {

using engine::Settings;

class Recorder : public DeviceInfoListener {
  public:
    void OnNotifyDeviceInfo(std::string deviceInfo) override {
        std::lock_guard lock(mutex);
        texts.push_back(std::move(deviceInfo));
        thread = std::this_thread::get_id();
        ++calls;
    }
    bool WaitForAnswer(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (calls.load() == 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return calls.load() > 0;
    }
    std::mutex mutex;
    std::vector<std::string> texts;
    std::thread::id thread;
    std::atomic<int> calls{0};
};

const Activity kActivity{"com.zeph.test", 7, "1.2.3"};

class DeviceHandleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DeviceHandle::Reset();
        Settings::Reset();
    }
    void TearDown() override {
        DeviceHandle::Reset();
        Settings::Reset();
        engine::Prefs::Close();
    }
    // Starts the plugin as the bridge does.
    std::shared_ptr<Recorder> Start() {
        auto recorder = std::make_shared<Recorder>();
        DeviceHandle& plugin = DeviceHandle::getInstance();
        plugin.init(kActivity);
        plugin.bindProxy(recorder);
        return recorder;
    }
};

TEST_F(DeviceHandleTest, TheAnswerDescribesTheHostTheActivityAndTheSettings) {
    Settings::Set("deviceinfo.emulator", true);
    Settings::Set("deviceinfo.vpn", true);
    Settings::Set("deviceinfo.mcc", "460");
    Settings::Set("deviceinfo.channel", "store");
    Settings::Set("deviceinfo.userSrc", "organic");
    Settings::Set("deviceinfo.locale", "pt_BR.UTF-8");
    Settings::Set("deviceinfo.timezone", "America/Sao_Paulo");
    const auto info = nlohmann::json::parse(DeviceHandle::BuildAnswer(kActivity));

    EXPECT_EQ(info["bundle"], "com.zeph.test");
    EXPECT_EQ(info["vc"], 7);
    EXPECT_EQ(info["vn"], "1.2.3");
    EXPECT_EQ(info["locale"], "pt_BR");
    EXPECT_EQ(info["language"], "pt");
    EXPECT_EQ(info["tz"], "America/Sao_Paulo");
    EXPECT_EQ(info["emulator"], true);
    EXPECT_EQ(info["vpn"], true);
    EXPECT_EQ(info["adb"], false);
    EXPECT_EQ(info["root"], false);
    EXPECT_EQ(info["mcc"], "460");
    EXPECT_EQ(info["channel"], "store");
    EXPECT_EQ(info["userSrc"], "organic");
    EXPECT_EQ(info["mac"], "02:00:00:00:00:00");
    EXPECT_EQ(info["imei"], "");
    EXPECT_GT(info["w"].get<int>(), 0);
    EXPECT_GT(info["h"].get<int>(), 0);
    for (const char* key : {"os", "osv", "model", "brand", "androidId"})
        EXPECT_TRUE(info[key].is_string()) << key;
}

TEST_F(DeviceHandleTest, TheAndroidIdIsAKeyedDigestThatRevealsNeitherInput) {
    const std::string id =
        DeviceHandle::AndroidId("com.zeph.test", "0123456789abcdef0123456789abcdef", "1000");
    ASSERT_EQ(id.size(), 16u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(id, DeviceHandle::AndroidId("com.zeph.test", "0123456789abcdef0123456789abcdef", "1000"));
    EXPECT_NE(id, DeviceHandle::AndroidId("com.zeph.other", "0123456789abcdef0123456789abcdef", "1000"));
    EXPECT_NE(id, DeviceHandle::AndroidId("com.zeph.test", "0123456789abcdef0123456789abcdef", "1001"));
    EXPECT_NE(id, "0123456789abcdef");
    // openssl dgst -sha256 -hmac com.zeph.test over "0123456789abcdef0123456789abcdef:1000", first 8 bytes.
    EXPECT_EQ(id, "48cfb39b4c2f3271");
    const auto host = nlohmann::json::parse(DeviceHandle::BuildAnswer(kActivity));
    EXPECT_EQ(host["androidId"].get<std::string>().size(), 16u);
}

TEST_F(DeviceHandleTest, AnswersOnceOnItsOwnThreadAfterItsDelay) {
    DeviceHandle::SetAnswer(std::string(R"({"model":"set by the test"})"));
    DeviceHandle::SetDelayMs(50);
    const auto start = std::chrono::steady_clock::now();
    auto recorder = Start();
    ASSERT_TRUE(recorder->WaitForAnswer());
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    // A second bind gets nothing more: the plugin answers once.
    DeviceHandle::getInstance().bindProxy(recorder);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::lock_guard lock(recorder->mutex);
    EXPECT_EQ(recorder->texts, (std::vector<std::string>{R"({"model":"set by the test"})"}));
    EXPECT_NE(recorder->thread, std::this_thread::get_id());
    EXPECT_TRUE(DeviceHandle::Answered());
}

TEST_F(DeviceHandleTest, ASilencedPluginNeverAnswers) {
    for (const bool bySetting : {true, false}) {
        DeviceHandle::Reset();
        if (bySetting) {
            Settings::Set(DeviceHandle::kSilentKey, true);
        } else {
            DeviceHandle::SetAnswer(std::nullopt);
        }
        DeviceHandle::SetDelayMs(0);
        auto recorder = Start();
        EXPECT_FALSE(recorder->WaitForAnswer(std::chrono::milliseconds(100))) << bySetting;
        Settings::Reset();
    }
}

TEST_F(DeviceHandleTest, AResetStopsAPendingAnswer) {
    DeviceHandle::SetDelayMs(60'000);
    auto recorder = Start();
    DeviceHandle::Reset();  // joins at once instead of after a minute
    EXPECT_EQ(recorder->calls.load(), 0);
}

TEST_F(DeviceHandleTest, TheAdvertisingIdIsKeptAndItsTwoOtherAnswersAreSettings) {
    testsupport::TempFolder temp("zeph-deviceinfo");
    ASSERT_TRUE(engine::Prefs::Open(temp / "prefs.sqlite"));
    const auto first = AdvertisingIdClient::getAdvertisingIdInfo();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getId().size(), 36u);
    EXPECT_EQ(AdvertisingIdClient::getAdvertisingIdInfo()->getId(), first->getId());
    ASSERT_TRUE(engine::Prefs::Open(temp / "prefs.sqlite"));  // reopened: as on the next run
    EXPECT_EQ(AdvertisingIdClient::getAdvertisingIdInfo()->getId(), first->getId());

    Settings::Set(AdvertisingIdClient::kModeKey, "noInfo");
    EXPECT_FALSE(AdvertisingIdClient::getAdvertisingIdInfo());
    Settings::Set(AdvertisingIdClient::kModeKey, "empty");
    ASSERT_TRUE(AdvertisingIdClient::getAdvertisingIdInfo());
    EXPECT_EQ(AdvertisingIdClient::getAdvertisingIdInfo()->getId(), "");
}

}  // namespace
}  // namespace zeph::platform
