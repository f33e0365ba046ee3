/*
 * Connects two callers to the one OverSeaADBiddingManager instance. The game comes in through the
 * IAdService methods, the online session through function slots that are filled while statics are
 * initialised. Because both routes end at the same object, a show begun by ShowReward can later be
 * found by its id when the session answers it.
 */
#include "ads/OverSeaRPManager.h"

#include "ads/AdGameCallback.h"
#include "ads/OverSeaADBiddingManager.h"
#include "engine/core/Log.h"
#include "online/AdFacadeSlots.h"

#include <memory>
#include <stdexcept>

namespace zeph {

namespace log = engine::log;

namespace {

// The constant exists only for its initialiser, which fills the slots during static
// initialisation. Installing just stores lambdas, so it constructs neither manager.
[[maybe_unused]] const bool kSlots = [] {
    OverSeaRPManager::InstallSlots();
    return true;
}();

}  // namespace

// Constructed on the first call; C++ guarantees that concurrent first calls still build one
// instance.
OverSeaRPManager& OverSeaRPManager::Instance() {
    static OverSeaRPManager instance;
    return instance;
}

// The lambdas capture nothing and look up their target when called. Running this again therefore
// just puts equivalent functions back into the slots.
void OverSeaRPManager::InstallSlots() {
    AdFacadeSlots& slots = AdFacadeSlots::Current();
    slots.init = [] { OverSeaRPManager::Instance().Init(); };
    slots.earningSwitch = [] { return OverSeaRPManager::Instance().EarningSwitch(); };
    slots.initMax = [] { OverSeaADBiddingManager::Instance().InitMax(); };
    slots.initTopOn = [] { OverSeaADBiddingManager::Instance().InitTopOn(); };
    // The show id is read when the answer arrives, not when the slot is filled, so answeringShow
    // must be set before this is called. With answeringShow at 7, the answer goes to show 7 even
    // if show 8 is pending by then; 0 means the pending show.
    slots.gameCallback = [](bool success) {
        OverSeaADBiddingManager::Instance().GameCallbackFor(AdFacadeSlots::Current().answeringShow, success);
    };
    slots.rewardShowCallback = [](bool success, const Reply<RewardResponseData>& reply) {
        OverSeaADBiddingManager::Instance().AnswerShow(AdFacadeSlots::Current().answeringShow, success,
                                                       reply);
    };
    slots.rewardPlacementId = [] { return OverSeaADBiddingManager::Instance().GetRewardPlacementId(); };
    slots.interPlacementId = [] { return OverSeaADBiddingManager::Instance().GetInterPlacementId(); };
    slots.bannerPlacementId = [] { return OverSeaADBiddingManager::Instance().GetBannerPlacementId(); };
}

void OverSeaRPManager::SetGameCallback(std::function<void(bool)> callback) {
    AdGameCallback::Set(std::move(callback));
}

// Takes the same path as SetGameCallback; no separate list of listeners is kept here.
void OverSeaRPManager::AddAdEndForGameListener(std::function<void(bool)> listener) {
    SetGameCallback(std::move(listener));
}

void OverSeaRPManager::AddOnReward(std::function<void(bool, int, int)>) {
    throw std::logic_error("OverSeaRPManager::AddOnReward is not implemented");
}

void OverSeaRPManager::ShowSplashAds(std::function<void()> onDone) {
    auto once = std::make_shared<std::function<void()>>(std::move(onDone));
    splashCallback_ = [once] {
        if (*once) (*once)();
        *once = nullptr;
    };
}

// Starts both networks, MAX first. The initMax and initTopOn slots reach the same two steps
// singly, without passing through here.
void OverSeaRPManager::Init() {
    log::Info("**OverSeaRPManager** Init begin");
    OverSeaADBiddingManager::Instance().InitMax();
    OverSeaADBiddingManager::Instance().InitTopOn();
}

void OverSeaRPManager::ShowReward(bool isReward, RewardCallback callback) {
    OverSeaADBiddingManager& choice = OverSeaADBiddingManager::Instance();
    // Describe runs before the request is handed on, so the trace shows the state the choice
    // starts from, not its result.
    log::Info("**OverSeaRPManager** ShowReward+ShowInterOrReward  {}", choice.Describe());
    choice.ShowRewardOrInter(isReward, std::move(callback));
}

void OverSeaRPManager::ShowRewardInterAd() {
    log::Info("**OverSeaRPManager** ShowRewardInterAd");
    OverSeaADBiddingManager::Instance().ShowRewardInterAd();
}

void OverSeaRPManager::ShowInterAd() {
    log::Info("**OverSeaRPManager** ShowInsert");
    OverSeaADBiddingManager::Instance().ShowInterAd();
}

void OverSeaRPManager::ShowBanner() {
    log::Info("**OverSeaRPManager** ShowBanner");
    OverSeaADBiddingManager::Instance().ShowBanner();
}

void OverSeaRPManager::CloseBanner() {
    log::Info("**OverSeaRPManager** CloseBanner");
    OverSeaADBiddingManager::Instance().CloseBanner();
}

void OverSeaRPManager::DestroyBanner() {
    log::Info("**OverSeaRPManager** DestroyBanner");
    // The network choice's close: a MAX banner is only hidden, so a later ShowBanner shows it again.
    OverSeaADBiddingManager::Instance().CloseBanner();
}

// Forwards without a trace line, as do HideMRec, DestroyMRec and EarningSwitch.
void OverSeaRPManager::ShowMRecAds() {
    OverSeaADBiddingManager::Instance().ShowMRecAds();
}

void OverSeaRPManager::HideMRec() {
    OverSeaADBiddingManager::Instance().HideMRec();
}

void OverSeaRPManager::DestroyMRec() {
    OverSeaADBiddingManager::Instance().DestroyMRec();
}

bool OverSeaRPManager::EarningSwitch() {
    return OverSeaADBiddingManager::Instance().EarningSwitch();
}

}  // namespace zeph
