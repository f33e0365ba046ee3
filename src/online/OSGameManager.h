#pragma once
// OSGameManager: the controller of the online session, one component on the persistent session object
// "OSGameManager". It runs the two start-up roads (Login on a first start, InitAd with a saved login),
// the re-login after an expired token, the ad-strategy requests with their fixed stand-ins (the test
// strategy, the fallback after a failed login), the check of the stored SDK keys, the reward report,
// the one place where reply codes act (HandlePublicResponse) and the attribution glue. It sets the
// start-game flag that releases the loader and the pause flag of a blocked product.
//
// It reaches the ad facade through AdFacadeSlots and its windows through SessionWindows, so it knows
// neither the ad service nor the screens. Everything runs on the main thread; the awaits are player-loop
// tasks, so frames pass while requests run. It persists nothing itself: the session store does.

#include "QelUtils/EventDelegate.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "online/CoinsChange.h"
#include "online/RewardShow.h"
#include "online/records/ADStrategyData.h"
#include "online/records/ChangeCountryData.h"
#include "online/records/IpInfo.h"
#include "online/records/LoginData.h"
#include "online/records/ProductReferralData.h"
#include "online/records/RewardData.h"
#include "online/records/SpriteData.h"
#include "online/records/WithdrawalData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

namespace platform {
class Attribution;
}

class OSGameManager : public engine::ComponentT<OSGameManager> {
  public:
    static constexpr std::string_view kObjectName = "OSGameManager";

    // The live instance; null before the session object is made and after it is gone.
    [[nodiscard]] static OSGameManager* I();
    // Raised after each reward report; shared by every instance.
    static EventDelegate<CoinsChange>& CoinsChanged();

    std::int64_t st = 0;
    std::optional<zeph::WithdrawalInfoResponseData> WithdrawalInfoResponseData;
    std::vector<ProductReferralData> products;
    std::optional<ProductReferralListData> productDataList;
    zeph::IpInfo ipInfo;
    // The reward flag of the rewarded show in progress, set by each show as it starts.
    bool IsGainReward = true;
    bool earningSwitch = false;
    std::string currencyCode = "CNY";
    std::string countrycode;
    bool isMap = false;
    int curNumber = 0;
    int clickUICount = 0;
    bool isShowRp = false;
    bool isPauseGame = false;
    bool isStartGame = false;
    bool isEffectiveClick = false;
    bool isOpenLoading = false;
    std::vector<int> adRewardTenjinList{1, 5, 10, 15, 20, 30};
    int adRewardTenjin = 0;
    bool isDoubleBtnAd = false;
    bool isDsaSw = false;
    platform::Attribution* tenjin = nullptr;
    Text savedMaxAppKey;
    Text savedTopOnAppKey;
    bool isResetLogin = false;
    bool isGetAttribution = false;
    std::map<std::string, std::string> attributionInfo;
    std::vector<int> tenjinConnectDelays{10000, 10000, 10000, 30000, 30000, 30000};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- start-up roads
    engine::Task<> Login();
    engine::Task<> InitAd();
    engine::Task<> ResetLogin();
    engine::Task<> ADStrategy(ADStrategyRequestData data);
    engine::Task<> GetADStrategy(ADStrategyRequestData data);
    void ResetADInit();
    // The strategy a failed login installs: earning off, a few fixed units, no keys.
    [[nodiscard]] static ADStrategyResponseData FallbackStrategy();
    // The strategy test mode stores in place of any successful reply, from the configuration asset.
    [[nodiscard]] static ADStrategyResponseData TestStrategy();

    [[nodiscard]] const LoginResponseData& loginResponseData() const { return loginResponseData_; }
    void set_loginResponseData(LoginResponseData reply);

    // The placement id of the rewarded ad the mediation would show now, which the screens send with
    // their ad buttons' analytics. Each read asks the ad layer anew (and so refreshes its winners); empty
    // without an ad service. It needs no session object, so a screen can read it at any time.
    [[nodiscard]] static std::string placement_idRewardAd();
    // The placement id of the interstitial that won the last collection of bids (only a MAX winner names
    // one), sent with the interstitial's button analytics; reading it collects nothing. Empty without an
    // ad service.
    [[nodiscard]] static std::string placement_idInterAd();
    // The placement id of the MAX banner when the banner choice would take it now, whatever the earning
    // switch, else empty; it shows nothing. Empty without an ad service.
    [[nodiscard]] static std::string placement_idBannerAd();

    // ---- withdrawal information, referral list and the images of the cash screens
    // The withdrawal information stored for the screens; only the latest request's reply is taken.
    engine::Task<> PrefetchWithdrawInfo();
    // Each request for the withdrawal information takes a number; a reply to an older one is dropped.
    int BeginWithdrawInfoRequest();
    [[nodiscard]] bool IsLatestWithdrawInfoRequest(int request) const;
    engine::Task<> GetProductReferral();
    using SpriteCallback = std::function<void(bool, std::shared_ptr<const engine::Sprite>)>;
    // Every call downloads; the caches decide only where the image goes, and the last to end wins.
    engine::Task<> StartLoadCountryIcon(std::string iconURL, std::string countryCode, SpriteCallback action);
    engine::Task<> StartLoadCountryIconPay(std::string iconURL, std::string countryCode,
                                           SpriteCallback action);
    engine::Task<> StartLoadProductIcon(std::string iconURL, std::string productCode, SpriteCallback action);
    std::map<std::string, SpriteData> spList;
    // The logo of `countryCode` downloaded from `logoUrl` (each logo is cached under its address), or null.
    [[nodiscard]] std::shared_ptr<const engine::Sprite> CachedLogo(const std::string& countryCode,
                                                                   const std::string& logoUrl) const;
    // The country list the withdrawal screen fetched last, for the country switch.
    ChangeCountryListData changeCountryListData;
    std::map<std::string, std::shared_ptr<const engine::Sprite>> proList;

    // ---- reward report and reply codes
    zeph::RewardRequestData RewardRequestData;
    [[nodiscard]] const Reply<RewardResponseData>& GetRewardResponseData() const {
        return rewardResponseData_;
    }
    void SetRewardResponseData(Reply<RewardResponseData> reply);
    // The show as it stands now: the shared record and flags. Each show takes this when it starts.
    [[nodiscard]] RewardShow CaptureRewardShow() const;
    engine::Task<> GetAdReward(RewardShow show);
    engine::Task<> AdReward(RewardShow show);
    bool HandlePublicResponse(const PublicResponseData* reply, bool showNotice);
    template <class R>
    bool HandlePublicResponse(const Reply<R>& reply, bool showNotice) {
        return HandlePublicResponse(reply ? static_cast<const PublicResponseData*>(&*reply) : nullptr,
                                    showNotice);
    }
    void OpenLoading();

    // ---- attribution
    void StartReported();
    void AdRewardTenjin();
    void TenjinConnect();
    void EventTa();
    void SubscribeImpressions();
    void OnAttributionInfo(const std::vector<std::pair<std::string, std::string>>& pairs);
    engine::Task<> GetAttributionInfo();
    // One of the five attribution reporters: sets the user property `key` once it is known, or "unKnow"
    // after five passes 5 s apart.
    engine::Task<> ReportAttribution(std::string key);
    bool IsVPNAndEmulator();
    // "DEFAULT" without advertising information, "none" for an empty id, else the id; asked every call.
    [[nodiscard]] static std::string GetAdvertisingId();

    // The store's Tenjin connect count, never below 0.
    [[nodiscard]] static int TenjinConnectCount();

    // A number text of a reward reply read as the store keeps it; none (with a warning) when it is not
    // one. Coins are a decimal integer in int's range; amounts a finite number with a decimal point,
    // whatever the process locale.
    [[nodiscard]] static std::optional<int> ReadCoin(std::string_view text);
    [[nodiscard]] static std::optional<Money> ReadAmount(std::string_view text);

    // Makes the session object with this component and the analytics manager, unless one exists.
    static engine::GameObject* EnsureSessionObject();

  private:
    int withdrawInfoRequest_ = 0;
    void SetSt(std::int64_t value);
    void ApplyStrategyReply(const ADStrategyResponseData& reply);
    void CloseLoading();

    LoginResponseData loginResponseData_;
    Reply<RewardResponseData> rewardResponseData_;
    std::uint32_t coinsForwarder_ = 0;
};

}  // namespace zeph
