/*
 * Puts the process-wide services into a known state before a test and back to their defaults after
 * it. The queue path, the clock, the asset file and the device information are prepared first, and
 * the manager component is added last, so it finds them in place. Tear-down shuts the analytics
 * down before it clears the world and the settings they worked with.
 */
#pragma once
// What the analytics manager tests share: a private queue file, a pinned clock, the application
// configuration asset and the device information of the run, and the session object "OSGameManager"
// carrying the manager.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device_analytics/ThinkingAnalyticsManager.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "engine/res/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/time/Clock.h"
#include "online/OSAdConfigProvider.h"
#include "online/OSDataManager.h"
#include "platform/analytics/Analytics.h"
#include "tests/support/TempFolder.h"

namespace zeph::analyticstest {

// Milliseconds since the Unix epoch: 1709618829 s is 06:07:09 UTC, and the offset of 480 minutes
// set below makes it 14:07:09.
inline constexpr std::int64_t kNow = 1709618829250;  // 2024-03-05 14:07:09.250 at UTC+8

class AnalyticsManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Analytics::Shutdown();
        engine::Frame::ResetWorld();
        engine::Application::Reset();
        engine::Settings::Reset();
        engine::Settings::Set(platform::Analytics::kQueueFileKey, (temp_ / "queue.jsonl").string());
        engine::Clock::SetFixed(kNow);
        engine::Clock::SetUtcOffset(std::chrono::minutes(480));
        std::filesystem::create_directories(temp_ / "assets" / "OSAdConfig");
        testsupport::WriteFile(
            temp_ / "assets" / "OSAdConfig" / "OSAdConfig.json",
            R"({"appID":"ta-app-7","serverURL":"https://127.0.0.1:9/ta","appcode":"zeph01"})");
        engine::Resources::SetRoot(temp_ / "assets");
        // Both are singletons. Destroying them makes the next use build new ones instead of
        // keeping values from an earlier test.
        OSAdConfigProvider::Destroy();
        OSDataManager::Destroy();
        DeviceInfo info;
        info.androidId = "a1b2c3d4e5";
        OSDataManager::Instance().deviceInfo = info;
        session_ = engine::GameObject::Create("OSGameManager");
        // Lets the session object outlive a change of scene, so `manager_` stays usable in tests
        // that load one.
        engine::KeepAcrossScenes(session_);
        manager_ = session_->AddComponent<ThinkingAnalyticsManager>();
    }
    void TearDown() override {
        platform::Analytics::Shutdown();
        engine::Frame::ResetWorld();
        engine::Application::Reset();
        OSAdConfigProvider::Destroy();
        OSDataManager::Destroy();
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        engine::Settings::Reset();
        engine::Clock::UseSystem();
        engine::Clock::UseSystemUtcOffset();
        // A process-wide switch, put back in case a test turned it on.
        engine::log::SetDebugDetails(false);
    }

    static std::vector<std::string> RecordedNames() {
        std::vector<std::string> names;
        for (const auto& record : platform::Analytics::Recorded()) names.push_back(record.eventName);
        return names;
    }

    // As a member it outlives TearDown, so the analytics shut down while the folder of their queue
    // file still exists.
    testsupport::TempFolder temp_{"zeph-analytics-manager"};
    // The fixture does not delete these two; SetUp fills them anew for each test.
    engine::GameObject* session_ = nullptr;
    ThinkingAnalyticsManager* manager_ = nullptr;
};

}  // namespace zeph::analyticstest
