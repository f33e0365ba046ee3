/*
 * Runs rewarded shows in their awaitable and callback forms against a scripted service held by the
 * service locator. A test queues answers with Then, one per show and in show order, and then steps
 * the player loop by hand so that delayed answers can arrive. SetUp and TearDown both shut the
 * loop down, so a task left waiting by one test is not carried into the next.
 */
#include "ads/GameAdControl.h"

#include "ads/AdServiceLocator.h"
#include "ads/ScriptedAdService.h"
#include "engine/core/PlayerLoop.h"
#include "online/OSDataManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace zeph {
namespace {

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::PlayerLoop::RunFrame(1.0 / 60.0);
}

// The result is written through a reference after the await, so the caller's optional must outlive
// any task that can still be answered. It stays empty while the show is open, which tells waiting
// apart from a false answer.
engine::Task<> Watch(std::optional<bool>& out) {
    out = co_await GameAdControl::ShowRewardAsync(true);
}

class GameAdControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PlayerLoop::Shutdown();
        GameAdControl::ResetForTests();
        service = std::make_shared<ScriptedAdService>();
        AdServiceLocator::Set(service);
    }
    void TearDown() override {
        AdServiceLocator::Set(nullptr);
        engine::PlayerLoop::Shutdown();
        OSDataManager::Destroy();
    }
    // Shared with the locator, so a test can queue answers and read the show count on the instance
    // that GameAdControl uses.
    std::shared_ptr<ScriptedAdService> service;
};

TEST_F(GameAdControlTest, AShowAnswersWithItsFirstAnswer) {
    struct Case {
        ScriptedAdService::Answer answer;
        int framesBefore;  // frames after which the task must still wait
        std::optional<bool> expected;
    };
    const Case cases[] = {
        {{true, 0, 1, {}}, 0, true},          {{false, 0, 1, {}}, 0, false}, {{true, 5, 1, {}}, 4, true},
        {{false, 3, 2, {}}, 2, false},         // answered twice: the second is ignored
        {{true, 0, 0, {}}, 30, std::nullopt},  // never answers
    };
    for (const Case& c : cases) {
        service->Then(c.answer);
        std::optional<bool> result;
        auto task = Watch(result);
        task.Forget();
        if (c.framesBefore > 0) {
            Frames(c.framesBefore);
            EXPECT_FALSE(result.has_value());
        }
        // For the answer due after 5 frames, 4 frames pass with no result and these 2 reach frame
        // 6, one past the due frame.
        Frames(2);
        EXPECT_EQ(result, c.expected);
    }
    EXPECT_EQ(service->shows, 5);
}

TEST_F(GameAdControlTest, CallbackFormPassesTheCallerOnAndLeavesAnOpenAwaitableAlone) {
    service->Then({true, 0, 0, {}}).Then({true, 0, 1, {}});
    std::optional<bool> awaited;
    Watch(awaited).Forget();
    int calls = 0;
    GameAdControl::ShowReward([&](bool ok, const std::optional<RewardResponseData>&) {
        EXPECT_TRUE(ok);
        ++calls;
    });
    // No frame has run, so the callback was called before ShowReward returned.
    EXPECT_EQ(calls, 1);
    // The second show's game-callback value belongs to the second show only.
    EXPECT_FALSE(awaited.has_value());
}

TEST_F(GameAdControlTest, EarningSwitchFollowsTheStoredStrategy) {
    // With the stored data dropped, the switch is first read with no strategy at all, which counts
    // as off.
    OSDataManager::Destroy();
    EXPECT_FALSE(service->EarningSwitch());
    ADStrategyResponseData strategy;
    strategy.data.emplace();
    strategy.data->earningSwitch = 1;
    OSDataManager::Instance().SetADStrategyResponseData(strategy);
    EXPECT_TRUE(service->EarningSwitch());
    strategy.data->earningSwitch = 0;
    OSDataManager::Instance().SetADStrategyResponseData(strategy);
    EXPECT_FALSE(service->EarningSwitch());
}

}  // namespace
}  // namespace zeph
