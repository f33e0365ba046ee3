#pragma once
// What the session-controller tests share: a server API whose replies the test scripts (each answered a
// frame after the call, as a real request would be), a fresh session store and configuration asset, the
// session object made as the loader makes it, window openers that record what opened, and frames of the
// real player loop at 1/60 s.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "QelUtils/prefs/MemoryPrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "device_analytics/ThinkingAnalyticsManager.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainThread.h"
#include "engine/res/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/task/TaskScheduler.h"
#include "engine/task/Wait.h"
#include "online/AdFacadeSlots.h"
#include "online/IServerApi.h"
#include "online/OSAdConfigProvider.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "online/OnlineContext.h"
#include "online/ServerApiLocator.h"
#include "online/SessionWindows.h"
#include "platform/analytics/Analytics.h"
#include "platform/attribution/Attribution.h"
#include "tests/support/SilentServerApi.h"
#include "tests/support/TempFolder.h"

namespace zeph::sessiontest {

// The replies of one operation, in order; `otherwise` once they are used up.
template <class R>
struct Script {
    std::deque<Reply<R>> next;
    Reply<R> otherwise;
    int calls = 0;

    Reply<R> Take() {
        ++calls;
        if (next.empty()) return otherwise;
        Reply<R> reply = std::move(next.front());
        next.pop_front();
        return reply;
    }
};

class FakeServerApi : public testsupport::SilentServerApi {
  public:
    Script<LoginResponseData> login;
    Script<ADStrategyResponseData> strategy;
    Script<RewardResponseData> reward;
    std::vector<ADStrategyRequestData> strategyRequests;
    std::vector<RewardRequestData> rewardRequests;
    // Called as each request is made, before its reply (what the caller's state was at that moment).
    std::function<void(std::string_view path)> onRequest;

    engine::Task<Reply<LoginResponseData>> Login() override {
        Seen("/user/login");
        co_await engine::async::NextFrame();
        co_return login.Take();
    }
    engine::Task<Reply<ADStrategyResponseData>> Strategy(ADStrategyRequestData request) override {
        strategyRequests.push_back(request);
        Seen("/st");
        co_await engine::async::NextFrame();
        co_return strategy.Take();
    }
    engine::Task<Reply<RewardResponseData>> Reward(RewardRequestData request) override {
        rewardRequests.push_back(request);
        Seen("/reward/imp");
        co_await engine::async::NextFrame();
        co_return reward.Take();
    }

  private:
    void Seen(std::string_view path) {
        if (onRequest) onRequest(path);
    }
};

template <class R>
R WithCode(std::string code) {
    R reply;
    reply.code = std::move(code);
    return reply;
}

inline LoginResponseData LoginOk(std::string token = "tok-1") {
    auto reply = WithCode<LoginResponseData>("2000");
    reply.st = 1'700'000'000;
    reply.data.emplace();
    reply.data->accessToken = std::move(token);
    return reply;
}

inline ADStrategyResponseData StrategyOk(int earning, int dsaSw, std::string maxKey = "",
                                         std::string topOnKey = "") {
    auto reply = WithCode<ADStrategyResponseData>("2000");
    reply.data.emplace();
    reply.data->earningSwitch = earning;
    reply.data->dsaSw = dsaSw;
    reply.data->adConf.emplace();
    reply.data->adConf->maxAppKey = std::move(maxKey);
    reply.data->adConf->topOnAppKey = std::move(topOnKey);
    return reply;
}

inline RewardResponseData RewardOk(std::string coin = "120", std::string amount = "12.5") {
    auto reply = WithCode<RewardResponseData>("2000");
    reply.data.emplace();
    reply.data->udCoin = std::move(coin);
    reply.data->udAmount = std::move(amount);
    return reply;
}

class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Frame::ResetWorld();
        engine::Application::Reset();
        engine::MainThread::Reset();
        engine::TaskScheduler::Reset();
        engine::Settings::Reset();
        engine::Settings::Set(platform::Analytics::kQueueFileKey, (temp_ / "queue.jsonl").string());
        platform::Analytics::Init("ta-app", "");
        WriteConfig(R"({"PackageName":"com.zeph.test","appcode":"zeph01","APIKey":"tenjin-key"})");
        OSDataManager::Destroy();
        PrefsJsonStore::Instance().SetStore(std::make_shared<MemoryPrefsStore>());
        OSDataManager::Instance().Init();
        OSDataManager::Instance().deviceInfo = DeviceInfo{};
        OnlineContext::Current() = OnlineContext{};
        AdFacadeSlots::Reset();
        SessionWindows::Reset();
        platform::Attribution::Reset();
        GlobalEvent::RemoveAll();
        ServerApiLocator::Use(&api_);
        SessionWindowOpeners openers;
        openers.openLoading = [this] {
            loadingOpen_ = true;
            opened_.push_back("loading");
        };
        openers.closeLoading = [this] { loadingOpen_ = false; };
        openers.isLoadingOpen = [this] { return loadingOpen_; };
        openers.openProhibit = [this] { opened_.push_back("prohibit"); };
        openers.openRestart = [this] { opened_.push_back("restart"); };
        openers.showMessage = [this](const std::string& text) { opened_.push_back("toast:" + text); };
        SessionWindows::Install(std::move(openers));
        capture_ = std::make_unique<engine::log::Capture>();
        OSGameManager::EnsureSessionObject();
        Frames(1);  // Start runs
        session_ = OSGameManager::I();
        ASSERT_NE(session_, nullptr);
    }
    void TearDown() override {
        engine::Frame::ResetWorld();
        engine::TaskScheduler::Reset();
        ServerApiLocator::Use(nullptr);
        platform::Analytics::Shutdown();
        platform::Attribution::Reset();
        engine::Application::Reset();
        SessionWindows::Reset();
        AdFacadeSlots::Reset();
        GlobalEvent::RemoveAll();
        OnlineContext::Current() = OnlineContext{};
        OSDataManager::Destroy();
        OSAdConfigProvider::Destroy();
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        engine::Settings::Reset();
    }

    void WriteConfig(const std::string& json) {
        std::filesystem::create_directories(temp_ / "assets" / "OSAdConfig");
        testsupport::WriteFile(temp_ / "assets" / "OSAdConfig" / "OSAdConfig.json", json);
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot(temp_ / "assets");
        OSAdConfigProvider::Destroy();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::PlayerLoop::RunFrame(1.0 / 60.0);
    }
    // Runs frames until `done` holds; false after `limit` frames.
    static bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    OSDataSave& Record() { return *OSDataManager::Instance().saveData; }

    testsupport::TempFolder temp_{"zeph-session"};
    FakeServerApi api_;
    OSGameManager* session_ = nullptr;
    bool loadingOpen_ = false;
    std::vector<std::string> opened_;
    std::unique_ptr<engine::log::Capture> capture_;
};

}  // namespace zeph::sessiontest
