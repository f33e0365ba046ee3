#include "ads/ScriptedAdService.h"

#include "engine/core/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Wait.h"
#include "online/OSDataManager.h"

#include <utility>

namespace zeph {

namespace {

engine::Task<> AnswerLater(RewardCallback callback, ScriptedAdService::Answer answer) {
    for (int i = 0; i < answer.afterFrames; ++i) co_await engine::async::NextFrame();
    for (int i = 0; i < answer.times; ++i)
        if (callback) callback(answer.success, answer.reply);
}

}  // namespace

void ScriptedAdService::ShowReward(bool isReward, RewardCallback callback) {
    ++shows;
    Answer answer = fallback;
    if (!script.empty()) {
        answer = std::move(script.front());
        script.pop_front();
    }
    engine::log::Info("ScriptedAdService: rewarded show {} (isReward {}): {} after {} frames, {} time(s)",
                      shows, isReward, answer.success, answer.afterFrames, answer.times);
    if (answer.afterFrames == 0) {
        for (int i = 0; i < answer.times; ++i)
            if (callback) callback(answer.success, answer.reply);
        return;
    }
    AnswerLater(std::move(callback), std::move(answer)).Forget();
}

bool ScriptedAdService::EarningSwitch() {
    const auto strategy = OSDataManager::Instance().GetADStrategyResponseData();
    return strategy && strategy->data && strategy->data->earningSwitch == 1;
}

}  // namespace zeph
