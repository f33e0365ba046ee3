#include "ads/GameAdControl.h"

#include "ads/AdServiceLocator.h"
#include "engine/core/Log.h"
#include "engine/task/CompletionSource.h"

#include <memory>

namespace zeph {

namespace {

int gDeclined = 0;
int gNotShowAdCount = 0;

}  // namespace

engine::Task<bool> GameAdControl::ShowRewardAsync(bool isReward) {
    engine::CompletionSource<bool> answered;
    AdServiceLocator::Get().ShowReward(
        isReward, [answered](bool success, const std::optional<RewardResponseData>&) mutable {
            answered.TrySetResult(success);
        });
    const bool result = co_await answered;
    co_return result;
}

void GameAdControl::ShowReward(bool isReward, std::function<void(bool)> callback) {
    auto once = std::make_shared<bool>(false);
    AdServiceLocator::Get().ShowReward(isReward, [once, callback = std::move(callback)](
                                                     bool success, const std::optional<RewardResponseData>&) {
        if (*once) return;
        *once = true;
        if (callback) callback(success);
    });
}

void GameAdControl::OnRewardDeclined() {
    ++gDeclined;
    engine::log::Info("GameAdControl: reward declined ({} so far)", gDeclined);
}

int GameAdControl::DeclinedCount() {
    return gDeclined;
}

void GameAdControl::ResetForTests() {
    gDeclined = 0;
    gNotShowAdCount = 0;
}

void PassLvAdManager::SetNotShowAdCount(int count) {
    gNotShowAdCount = count;
}

int PassLvAdManager::NotShowAdCount() {
    return gNotShowAdCount;
}

}  // namespace zeph
