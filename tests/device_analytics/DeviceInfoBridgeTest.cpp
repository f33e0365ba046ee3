// The device-information bridge: the plugin's answer comes on the plugin's thread and reaches the
// handler only through the main-thread queue, at the next drain.

#include "device_analytics/DeviceInfoBridge.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/settings/Settings.h"
#include "platform/deviceinfo/DeviceHandle.h"
#include "tests/support/PumpMainLoop.h"

namespace zeph::DeviceNative {
namespace {

using engine::MainThread;

class DeviceInfoBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::DeviceHandle::Reset();
        engine::Settings::Reset();
        MainThread::Reset();
    }
    void TearDown() override {
        DeviceInfoBridge::SetAnswerHandler({});
        platform::DeviceHandle::Reset();
        MainThread::Reset();
    }
};

TEST_F(DeviceInfoBridgeTest, TheAnswerChangesNothingBeforeTheNextDrainAndThenRunsOnTheMainThread) {
    std::vector<std::string> answers;
    std::thread::id handledOn;
    DeviceInfoBridge::SetAnswerHandler([&](const std::string& text) {
        answers.push_back(text);
        handledOn = std::this_thread::get_id();
    });
    platform::Activity::SetCurrent({"com.zeph.test", 3, "1.0.3"});
    platform::DeviceHandle::SetDelayMs(0);
    DeviceInfoBridge::Init();

    // The plugin has answered on its thread: the work waits in the queue, nothing has run.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (MainThread::Pending() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(MainThread::Pending(), 1u);
    EXPECT_TRUE(answers.empty());

    EXPECT_EQ(MainThread::Drain(), 1u);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(handledOn, std::this_thread::get_id());
    EXPECT_NE(answers[0].find(R"("bundle":"com.zeph.test")"), std::string::npos);
    EXPECT_NE(answers[0].find(R"("vc":3)"), std::string::npos);
}

TEST_F(DeviceInfoBridgeTest, AnAnswerWithoutAHandlerIsLoggedAsLost) {
    engine::log::Capture capture;
    platform::DeviceHandle::SetAnswer(std::string("{}"));
    platform::DeviceHandle::SetDelayMs(0);
    DeviceInfoBridge::Init();
    EXPECT_TRUE(testsupport::PumpMainLoopUntil([&] { return capture.HasPart("nobody to take it"); }));
}

}  // namespace
}  // namespace zeph::DeviceNative
