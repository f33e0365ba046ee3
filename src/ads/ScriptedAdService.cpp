/*
 * Plays back prepared answers to rewarded shows. ShowReward picks the answer and a show id, then
 * either delivers at once or leaves a coroutine to count frames first; both paths end in Give.
 */
#include "ads/ScriptedAdService.h"

#include "ads/AdGameCallback.h"
#include "engine/core/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Wait.h"
#include "online/OSDataManager.h"

#include <utility>

namespace zeph {

namespace {

// In the facade's order: a success answers the caller before the game callback, a failure after it.
void Give(const RewardCallback& callback, const ScriptedAdService::Answer& answer, std::uint64_t show) {
    // Two successes run caller, game, caller, game, all with the same show id. An empty caller
    // callback is skipped, but the game callback still runs.
    for (int i = 0; i < answer.times; ++i) {
        if (!answer.success) AdGameCallback::Call(false, show);
        if (callback) callback(answer.success, answer.reply);
        if (answer.success) AdGameCallback::Call(true, show);
    }
}

// Parameters are taken by value because the coroutine outlives ShowReward; references would dangle
// after the first wait.
engine::Task<> AnswerLater(RewardCallback callback, ScriptedAdService::Answer answer, std::uint64_t show) {
    for (int i = 0; i < answer.afterFrames; ++i) co_await engine::async::NextFrame();
    Give(callback, answer, show);
}

}  // namespace

void ScriptedAdService::ShowReward(bool isReward, RewardCallback callback) {
    ++shows;
    // The fallback is copied and stays usable, while a scripted answer is moved out and removed,
    // so it serves one show.
    Answer answer = fallback;
    if (!script.empty()) {
        answer = std::move(script.front());
        script.pop_front();
    }
    engine::log::Info("ScriptedAdService: rewarded show {} (isReward {}): {} after {} frames, {} time(s)",
                      shows, isReward, answer.success, answer.afterFrames, answer.times);
    const std::uint64_t show = AdGameCallback::NewShowId();
    if (answer.afterFrames == 0) {
        Give(callback, answer, show);
        return;
    }
    AnswerLater(std::move(callback), std::move(answer), show).Forget();
}

bool ScriptedAdService::EarningSwitch() {
    // A missing strategy or missing data counts as off.
    const auto strategy = OSDataManager::Instance().GetADStrategyResponseData();
    return strategy && strategy->data && strategy->data->earningSwitch == 1;
}

}  // namespace zeph
