/*
 * Compares the stored count of declines with a threshold, reading it afresh on each check.
 */
#include "ads/PassLvAdManager.h"

#include "online/OSDataManager.h"

namespace zeph {

bool PassLvAdManager::interstitialSwitch = true;

void PassLvAdManager::SetNotShowAdCount(int count) {
    OSDataManager::Instance().SetPassLvNotShowADNum(count);
}

int PassLvAdManager::GetNotShowAdCount() {
    return OSDataManager::Instance().GetPassLvNotShowADNum();
}

// Counts 0 and 1 give false, 2 and above true; checking does not reset the count.
bool PassLvAdManager::IsInterstitialDue() {
    return GetNotShowAdCount() >= kDeclinesPerInterstitial && interstitialSwitch;
}

}  // namespace zeph
