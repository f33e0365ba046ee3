#pragma once
// PassLvAdManager: the pacing of the interstitial after declined rewards. The count lives in the session
// store, so it survives restarts.

namespace zeph {

class PassLvAdManager {
  public:
    static constexpr int kDeclinesPerInterstitial = 2;

    // On from the start; nothing turns it off.
    static bool interstitialSwitch;

    static void SetNotShowAdCount(int count);
    [[nodiscard]] static int GetNotShowAdCount();
    [[nodiscard]] static bool IsInterstitialDue();
};

}  // namespace zeph
