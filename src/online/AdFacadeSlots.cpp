#include "online/AdFacadeSlots.h"

#include "engine/core/Log.h"
#include "online/OSDataManager.h"

namespace zeph {

AdFacadeSlots& AdFacadeSlots::Current() {
    static AdFacadeSlots slots;
    return slots;
}

void AdFacadeSlots::Reset() {
    Current() = AdFacadeSlots{};
}

bool AdFacadeSlots::StoredEarningSwitch() {
    const auto strategy = OSDataManager::Instance().GetADStrategyResponseData();
    return strategy && strategy->data && strategy->data->earningSwitch == 1;
}

void AdFacadeSlots::Init() {
    ++initCalls;
    if (init) {
        init();
    } else {
        engine::log::Info("AdFacadeSlots: no ad service to start");
    }
}

bool AdFacadeSlots::EarningSwitch() const {
    return earningSwitch ? earningSwitch() : StoredEarningSwitch();
}

void AdFacadeSlots::GameCallback(bool success, std::uint64_t showId) {
    if (!gameCallback) return;
    const std::uint64_t outer = answeringShow;
    answeringShow = showId;
    gameCallback(success);
    answeringShow = outer;
}

void AdFacadeSlots::InitMax() {
    ++initMaxCalls;
    if (initMax) initMax();
}

void AdFacadeSlots::InitTopOn() {
    ++initTopOnCalls;
    if (initTopOn) initTopOn();
}

void AdFacadeSlots::RewardShowCallback(bool success, const Reply<RewardResponseData>& reply,
                                       std::uint64_t showId) {
    if (!rewardShowCallback) return;
    const std::uint64_t outer = answeringShow;
    answeringShow = showId;
    rewardShowCallback(success, reply);
    answeringShow = outer;
}

std::string AdFacadeSlots::RewardPlacementId() const {
    return rewardPlacementId ? rewardPlacementId() : std::string();
}

std::string AdFacadeSlots::InterPlacementId() const {
    return interPlacementId ? interPlacementId() : std::string();
}

std::string AdFacadeSlots::BannerPlacementId() const {
    return bannerPlacementId ? bannerPlacementId() : std::string();
}

}  // namespace zeph
