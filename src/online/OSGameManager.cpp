/*
 * Runs the online session: login, ad strategy, reward reports and attribution. Login and InitAd
 * are two start-up roads that fetch a strategy, start the ads and release the game through
 * isStartGame; a failed login releases it on a built-in strategy instead. HandlePublicResponse
 * judges the code of login, strategy and reward replies, and their values go to the OSDataManager
 * record, from which the helpers here read them back. CaptureRewardShow and AdReward carry a shown
 * advertisement to the server and announce the result through CoinsChanged. Tasks started without
 * being awaited are tied to this object by Watch().
 */
#include "online/OSGameManager.h"

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "device_analytics/AttributionTracker.h"
#include "device_analytics/ThinkingAnalyticsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/task/Wait.h"
#include "engine/time/Clock.h"
#include "online/AdFacadeSlots.h"
#include "online/OSAdConfigProvider.h"
#include "online/OSDataManager.h"
#include "online/OnlineContext.h"
#include "online/ServerApiLocator.h"
#include "online/SessionWindows.h"
#include "platform/analytics/Analytics.h"
#include "platform/attribution/Attribution.h"
#include "platform/deviceinfo/AdvertisingIdClient.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zeph {
namespace {

namespace log = engine::log;
using engine::Task;

engine::Handle<OSGameManager>& Slot() {
    static engine::Handle<OSGameManager> instance;
    return instance;
}

// Sends one analytics event through the manager, when there is one.
template <class... A>
void Track(void (ThinkingAnalyticsManager::*event)(A...), A... args) {
    if (ThinkingAnalyticsManager* analytics = ThinkingAnalyticsManager::I()) (analytics->*event)(args...);
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

bool NonEmpty(const Text& text) {
    return text && !text->empty();
}

ADStrategyRequestData Scene(std::string scene) {
    ADStrategyRequestData request;
    request.scene = std::move(scene);
    return request;
}

OSDataManager& Store() {
    return OSDataManager::Instance();
}

// The saved strategy's data, when the store holds one with data.
ADStrategyData* SavedStrategy() {
    // The pointer leads into the store's own record, so a write through it changes the saved
    // strategy without marking it dirty. Fetch it again after the strategy has been set or loaded.
    auto& record = Store().saveData;
    if (!record || !record->aDStrategyResponseData || !record->aDStrategyResponseData->data) return nullptr;
    return &*record->aDStrategyResponseData->data;
}

int SavedDsaSw() {
    const ADStrategyData* strategy = SavedStrategy();
    return strategy ? strategy->dsaSw : 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// [SECTION] Lifetime
// ---------------------------------------------------------------------------------------------------

OSGameManager* OSGameManager::I() {
    return Slot().Get();
}

// The event belongs to no manager object, so subscribers may join before one exists and stay when
// it goes.
EventDelegate<CoinsChange>& OSGameManager::CoinsChanged() {
    static EventDelegate<CoinsChange> event;
    return event;
}

void OSGameManager::Awake() {
    Slot() = this;
    engine::KeepAcrossScenes(gameObject());
    // Tests and tools may have put their own answer in place.
    if (!OnlineContext::Current().advertisingId)
        OnlineContext::Current().advertisingId = [] { return GetAdvertisingId(); };
}

void OSGameManager::Start() {
    log::Info("OSGameManager-start");
    // The handle is kept for OnDestroy: the event outlives this object, and without the removal a
    // second manager would pass each reward on twice.
    coinsForwarder_ = CoinsChanged().Add([](CoinsChange& change) {
        AdFacadeSlots::Current().RewardShowCallback(change.success, change.reply, change.showId);
    });
}

void OSGameManager::OnDestroy() {
    // Zero means that Start has not subscribed, as when the object is destroyed before Start runs.
    if (coinsForwarder_ != 0) CoinsChanged().Remove(coinsForwarder_);
    // A newer manager may already hold the slot, so only the current holder empties it.
    if (Slot().Get() == this) Slot().Reset();
}

// Searches the persistent scene's root objects by name, so repeated calls return the same session
// object. A new one is kept across scenes at once, which is where the next call looks for it.
engine::GameObject* OSGameManager::EnsureSessionObject() {
    for (engine::GameObject* root : engine::SceneManager::PersistentScene().GetRootGameObjects()) {
        if (root != nullptr && root->Name() == kObjectName) return root;
    }
    engine::GameObject* session = engine::GameObject::Create(std::string(kObjectName));
    engine::KeepAcrossScenes(session);
    session->AddComponent<OSGameManager>();
    session->AddComponent<ThinkingAnalyticsManager>();
    return session;
}

std::string OSGameManager::placement_idRewardAd() {
    return AdFacadeSlots::Current().RewardPlacementId();
}

std::string OSGameManager::placement_idInterAd() {
    return AdFacadeSlots::Current().InterPlacementId();
}

std::string OSGameManager::placement_idBannerAd() {
    return AdFacadeSlots::Current().BannerPlacementId();
}

// Keeps the server time here and in the online context equal; a direct write to st would leave the
// context behind.
void OSGameManager::SetSt(std::int64_t value) {
    st = value;
    OnlineContext::Current().serverTime = value;
}

// ---------------------------------------------------------------------------------------------------
// [SECTION] Start-up roads
// ---------------------------------------------------------------------------------------------------

Task<> OSGameManager::Login() {
    Store().SetFistGameTime(engine::Clock::LocalNow().Ticks());
    Track(&ThinkingAnalyticsManager::TrackRequestLoginEvent);
    log::Info("login");
    Reply<LoginResponseData> reply = co_await ServerApiLocator::Instance().Login();
    Track(&ThinkingAnalyticsManager::TrackLoginResponseDataEvent);
    if (reply) set_loginResponseData(*reply);
    Track(&ThinkingAnalyticsManager::TrackLoginDataEvent);
    log::Info("login结束");
    bool success = HandlePublicResponse(reply, true);
    if (success && !(reply->data && reply->data->accessToken)) {
        // Without a token every later request would wait for one for good.
        log::Warn("login: the reply carries no access token; the game starts without the server");
        success = false;
    }
    if (!success) {
        log::Info("login失败，正常进游戏");
        // Goes straight to the store without ResetADInit, so no ad key is compared and no restart
        // window opens. The earning switch is asked for afterwards, with this strategy in place.
        Store().SetADStrategyResponseData(FallbackStrategy());
        earningSwitch = AdFacadeSlots::Current().EarningSwitch();
        isStartGame = true;
        Track(&ThinkingAnalyticsManager::TrackLoginFailEvent);
        log::Info("======进入游戏获取网赚开关状态======={}", TrueFalse(earningSwitch));
        co_return;
    }
    Track(&ThinkingAnalyticsManager::TrackRequestLoginSuccessEvent);
    // Awaited so that the strategy is stored before the ads start below. A failed request does not
    // stop the login: ADStrategy then returns with the stored strategy unchanged.
    co_await ADStrategy(Scene("START"));
    isShowRp = true;
    GlobalEvent::Dispatcher("OnFreshRealMoneyNum");
    AdFacadeSlots::Current().Init();
    Track<std::string_view>(&ThinkingAnalyticsManager::TrackAdInitEvent, "广告初始化");
    isStartGame = true;
    co_await PrefetchWithdrawInfo();
    // Set after the strategy request: ResetADInit compares ad keys only when this flag is set, so
    // a first login compares nothing.
    Store().SetIsLogin(true);
    GetProductReferral().Forget(Watch());
}

void OSGameManager::set_loginResponseData(LoginResponseData reply) {
    // The whole reply is kept, but balance, currency and server time change only if it has a data
    // part. A missing currency or country code becomes empty text and replaces an earlier one.
    loginResponseData_ = std::move(reply);
    if (const auto& data = loginResponseData_.data) {
        Track(&ThinkingAnalyticsManager::TrackLoginDataNoNullEvent);
        Store().SetUdCoin(data->udCoin);
        Store().SetUdAmount(data->udAmount);
        currencyCode = data->currencyCode.value_or(std::string());
        countrycode = data->countryCode.value_or(std::string());
        SetSt(loginResponseData_.st);
    }
    Track(&ThinkingAnalyticsManager::TrackLoginDataEndEvent);
    log::Info("服务器时间戳{}", st);
}

// Releases the game before the new strategy is requested, using the switches as they stand, so
// play does not wait for the server's answer.
Task<> OSGameManager::InitAd() {
    log::Info("登录记录");
    earningSwitch = AdFacadeSlots::Current().EarningSwitch();
    isDsaSw = SavedDsaSw() == 1;
    if (Store().GetIsFistLookAd()) {
        tenjin = &platform::Attribution::GetInstance(OSAdConfigProvider::Instance().GetAPIKey());
        tenjin->SetAppStoreType(platform::AppStoreType::GooglePlay);
        SubscribeImpressions();
        const int count = TenjinConnectCount();
        // The saved counter is shared with GetAttributionInfo and lasts across runs. Counts 0 to 5
        // connect; the call made at 5 saves 6, and later starts skip it.
        if (count <= 5) {
            tenjin->Connect();
            Store().SetTenjinConnectCount(count + 1);
        }
    }
    Track<std::string_view>(&ThinkingAnalyticsManager::TrackAdInitEvent, "广告初始化");
    isStartGame = true;
    // Must come before the request: with this flag set, ResetADInit skips the key comparison, so
    // the start-up strategy opens no restart window. AdReward clears the flag again.
    Store().SetLoginRecordStrategy(true);
    co_await GetADStrategy(Scene("START"));
    AdFacadeSlots::Current().Init();
    co_await PrefetchWithdrawInfo();
    Track(&ThinkingAnalyticsManager::TrackAgainEvent);
    GetProductReferral().Forget(Watch());
}

// Logs in through the API directly, not through Login(), so the start-up steps are not repeated.
// The replies bypass HandlePublicResponse, so another expired-token code does not start a further
// re-login from here.
Task<> OSGameManager::ResetLogin() {
    // Several requests can fail on the same expired token, but one re-login is enough. No co_await
    // lies between this test and setting the flag, so a second call cannot slip in.
    if (isResetLogin) co_return;
    int tries = 10;
    // An absent token, unlike an empty one, holds requests back until a new one is there.
    Store().SetAccessToken(std::nullopt);
    log::Info("access_token-- 重新login获取ak");
    while (tries >= 1) {
        isResetLogin = true;
        const Reply<LoginResponseData> reply = co_await ServerApiLocator::Instance().Login();
        // Only a token ends the wait of the requests held back meanwhile.
        if (reply && reply->data && reply->data->accessToken) {
            isResetLogin = false;
            co_return;
        }
        --tries;
        log::Info("======重新login次数======={}", tries);
    }
    // Left without a token, every request would wait for good: an empty one lets them go out, and the
    // server's next "4001" starts a new re-login.
    log::Warn("ResetLogin: no login after 10 tries; requests go out without a token");
    Store().SetAccessToken(std::string());
    isResetLogin = false;
}

// ---------------------------------------------------------------------------------------------------
// [SECTION] Ad strategy
// ---------------------------------------------------------------------------------------------------

Task<> OSGameManager::ADStrategy(ADStrategyRequestData data) {
    // The flag is down while the reply is awaited and goes up before the reply is judged, so the
    // early return below leaves it up too.
    isOpenLoading = false;
    const Reply<ADStrategyResponseData> reply =
        co_await ServerApiLocator::Instance().Strategy(std::move(data));
    isOpenLoading = true;
    if (!reply || !HandlePublicResponse(reply, true)) co_return;
    ApplyStrategyReply(*reply);
}

// The strategy is stored first because ResetADInit and the switches read it from the store. In
// test mode TestStrategy takes the place of the reply, but only after the server has answered with
// success.
void OSGameManager::ApplyStrategyReply(const ADStrategyResponseData& reply) {
    if (OSAdConfigProvider::Instance().IsTest()) {
        Store().SetADStrategyResponseData(TestStrategy());
        ResetADInit();
        log::Info("请求策略客户端固定  {}", SavedStrategy() ? SavedStrategy()->earningSwitch : 0);
    } else {
        Store().SetADStrategyResponseData(reply);
        ResetADInit();
    }
    const auto& device = Store().deviceInfo;
    ADStrategyData* saved = SavedStrategy();
    // On an emulator the saved switch is forced to 0, which also overrides the 1 from
    // TestStrategy. The setter above has just marked the record dirty, so this direct write is
    // saved with it.
    if (device && device->emulator && saved != nullptr) saved->earningSwitch = 0;
    log::Info("请求策略aDStrategyResponseData{}", saved ? saved->earningSwitch : 0);
    earningSwitch = AdFacadeSlots::Current().EarningSwitch();
    log::Info("OSDataManager.Instance.ADStrategyResponseData.data.dsaSw  {}", SavedDsaSw());
    isDsaSw = SavedDsaSw() == 1;
}

Task<> OSGameManager::GetADStrategy(ADStrategyRequestData data) {
    // The event goes out after a failed request as well, then with the earlier isDsaSw.
    co_await ADStrategy(std::move(data));
    GlobalEvent::Dispatcher("OnRefreshProp_Box", isDsaSw);
}

// Compares the ad keys of the strategy just stored with the keys kept from before. With a saved
// key "A", a new "B" asks for a restart; with no saved key, "B" starts that network at once; an
// equal or missing new key does neither. The two networks are judged separately.
void OSGameManager::ResetADInit() {
    const auto strategy = Store().GetADStrategyResponseData();
    // conf points into the local copy named strategy, which lives to the end of the method.
    // Without an ad configuration both new keys are absent.
    const AdConf* conf =
        strategy && strategy->data && strategy->data->adConf ? &*strategy->data->adConf : nullptr;
    const Text maxKey = conf ? conf->maxAppKey : Text();
    const Text topOnKey = conf ? conf->topOnAppKey : Text();
    const bool compare = !Store().GetLoginRecordStrategy() && Store().GetIsLogin();
    if (compare) {
        savedMaxAppKey = Store().GetMaxAppKey();
        if (NonEmpty(savedMaxAppKey) && NonEmpty(maxKey) && *savedMaxAppKey != *maxKey) {
            log::Info("请求策略客户端maxAppKey不一致  ");
            SessionWindows::OpenRestart();
        } else if (!NonEmpty(savedMaxAppKey) && NonEmpty(maxKey)) {
            log::Info("请求策略客户端maxAppKey不一致--maxkey为空 ");
            AdFacadeSlots::Current().InitMax();
        }
    }
    // Saved after the comparison, which needs the old value, and also when nothing was compared,
    // so the next comparison is made against this strategy.
    Store().SetMaxAppKey(maxKey);
    if (compare) {
        savedTopOnAppKey = Store().GetTopOnAppKey();
        if (NonEmpty(savedTopOnAppKey) && NonEmpty(topOnKey) && *savedTopOnAppKey != *topOnKey) {
            log::Info("请求策略客户端topOnAppKey不一致  ");
            SessionWindows::OpenRestart();
        } else if (!NonEmpty(savedTopOnAppKey) && NonEmpty(topOnKey)) {
            log::Info("请求策略客户端topOnAppKey不一致--topOnAppKey为空 ");
            AdFacadeSlots::Current().InitTopOn();
        }
    }
    Store().SetTopOnAppKey(topOnKey);
}

// Both switches are off and the id lists are fixed in code, so a configuration exists without any
// server reply. The app keys are not set here.
ADStrategyResponseData OSGameManager::FallbackStrategy() {
    ADStrategyData data;
    data.earningSwitch = 0;
    data.dsaSw = 0;
    AdConf conf;
    conf.IRONSOURCE = {"REWARDED_VIDEO", "INTERSTITIAL"};
    MAXID max;
    max.REWARDED_VIDEO = {"5598c21c03ab5206", "7b2d57918c49119d"};
    max.INTERSTITIAL = {"6eef3ed7937dde73", "5d1fa87afe926465"};
    conf.MAX_ID = std::move(max);
    TopOn topOn;
    topOn.REWARDED_VIDEO = {"b1frfm8bgnelet"};
    topOn.INTERSTITIAL = {"b1frfm8bgnebd5"};
    conf.TOPON_ID = std::move(topOn);
    data.adConf = std::move(conf);
    ADStrategyResponseData strategy;
    strategy.data = std::move(data);
    return strategy;
}

// ApplyStrategyReply calls this after IsTest() has returned true, which takes a loaded
// configuration, so the getters answer from the cache.
ADStrategyResponseData OSGameManager::TestStrategy() {
    OSAdConfigProvider& config = OSAdConfigProvider::Instance();
    ADStrategyData data;
    data.earningSwitch = 1;
    data.dsaSw = 1;
    AdConf conf;
    conf.maxAppKey = config.GetMaxKey();
    conf.topOnAppKey = config.GetToponKey();
    conf.topOnAppId = config.GetToponID();
    MAXID max;
    max.BANNER = config.GetMaxBannerAd();
    max.REWARDED_VIDEO = config.GetMaxRewardAd();
    max.INTERSTITIAL = config.GetMaxInterAd();
    max.SPLASH = config.GetMaxOpenAd();
    conf.MAX_ID = std::move(max);
    TopOn topOn;
    topOn.REWARDED_VIDEO = config.GetToponReward();
    topOn.INTERSTITIAL = config.GetToponInter();
    conf.TOPON_ID = std::move(topOn);
    data.adConf = std::move(conf);
    ADStrategyResponseData strategy;
    strategy.data = std::move(data);
    return strategy;
}

// ---------------------------------------------------------------------------------------------------
// [SECTION] Reward report and reply codes
// ---------------------------------------------------------------------------------------------------

RewardShow OSGameManager::CaptureRewardShow() const {
    // Copies the three values at the moment of the call. AdReward works from the copy, so changes
    // made to the members for a later show do not reach this report.
    return RewardShow{RewardRequestData, IsGainReward, isDoubleBtnAd};
}

Task<> OSGameManager::GetAdReward(RewardShow show) {
    co_await AdReward(std::move(show));
}

Task<> OSGameManager::AdReward(RewardShow show) {
    OpenLoading();
    AdFacadeSlots& ads = AdFacadeSlots::Current();
    // With earning off and no reward to gain, the show counts as a success without a server
    // request: the game gets its callback, while the balance and CoinsChanged are left alone.
    if (!ads.EarningSwitch() && !show.isGainReward) {
        CloseLoading();
        ads.GameCallback(true, show.showId);
        co_return;
    }
    show.request.scene = show.isDoubleBtnAd ? "DOUBLE" : "COMMON";
    // Cleared before the wait, so a later show starts as a common one; this report already has its
    // scene from the captured copy.
    isDoubleBtnAd = false;
    const Reply<RewardResponseData> reply = co_await ServerApiLocator::Instance().Reward(show.request);
    CloseLoading();
    // The new balance is stored before CoinsChanged fires below, so subscribers reading the store
    // see it.
    if (reply && reply->data) {
        log::Info("获得奖励");
        SetRewardResponseData(reply);
        log::Info("获得奖励RewardResponseData");
    }
    if (HandlePublicResponse(reply, true)) {
        CoinsChange change{true, reply, show.showId};
        CoinsChanged()(change);
        // Lets ResetADInit compare ad keys again for the strategy requested next. That request is
        // not awaited, so the game's callback does not depend on its answer.
        Store().SetLoginRecordStrategy(false);
        GetADStrategy(Scene("REWARD")).Forget(Watch());
        AdFacadeSlots::Current().GameCallback(true, show.showId);
    } else {
        // A failed report still answers both the game and the subscribers under the same showId,
        // without a reply in the change.
        AdFacadeSlots::Current().GameCallback(false, show.showId);
        CoinsChange change{false, std::nullopt, show.showId};
        CoinsChanged()(change);
    }
}

// Coins and amount are taken over separately: an absent or unreadable one leaves its stored value,
// while the other can still change. A null reply clears the kept one and touches no balance.
void OSGameManager::SetRewardResponseData(Reply<RewardResponseData> reply) {
    rewardResponseData_ = std::move(reply);
    if (!rewardResponseData_ || !rewardResponseData_->data) return;
    const RewardData& data = *rewardResponseData_->data;
    if (data.udCoin) {
        if (const auto coin = ReadCoin(*data.udCoin)) Store().SetUdCoin(*coin);
    }
    if (data.udAmount) {
        if (const auto amount = ReadAmount(*data.udAmount)) Store().SetUdAmount(*amount);
    }
}

// Accepts only text that is a number from first to last character. "120" gives 120; "12.5" stops
// at the point, so the end test refuses it; "99999999999" does not fit an int. from_chars also
// takes no leading blank or plus sign.
std::optional<int> OSGameManager::ReadCoin(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        log::Warn("reward reply: udCoin is not a whole number in range; the coins stay as they were");
        return std::nullopt;
    }
    return value;
}

std::optional<Money> OSGameManager::ReadAmount(std::string_view text) {
    // Read as written, whatever the process locale: the point is the separator.
    return Money::ParseLogged(text, "reward reply: udAmount");
}

// Handles what replies have in common and returns true only for the success code. A null reply
// closes the loading window and returns false with the server time unchanged; a reply with a
// failing code still updates the time and can show its notice.
bool OSGameManager::HandlePublicResponse(const PublicResponseData* reply, bool showNotice) {
    if (SessionWindows::IsLoadingOpen()) SessionWindows::CloseLoading();
    if (reply == nullptr) return false;
    if (showNotice && reply->notice && NonEmpty(reply->notice->msg))
        SessionWindows::ShowMsg(*reply->notice->msg);
    SetSt(reply->st);
    const std::string_view code = reply->code ? std::string_view(*reply->code) : std::string_view();
    if (code == kCodeSuccess) return true;
    if (code == kCodeTokenExpired) {
        // Not awaited: the caller gets false at once, and the request that failed is not repeated
        // here.
        ResetLogin().Forget(Watch());
    } else if (code == kCodeBlocked) {
        log::Info("禁止使用产品");
        isPauseGame = true;
        SessionWindows::OpenProhibit();
    }
    return false;
}

void OSGameManager::OpenLoading() {
    if (!SessionWindows::IsLoadingOpen()) SessionWindows::OpenLoading();
}

void OSGameManager::CloseLoading() {
    SessionWindows::CloseLoading();
}

// ---------------------------------------------------------------------------------------------------
// [SECTION] Attribution
// ---------------------------------------------------------------------------------------------------

int OSGameManager::TenjinConnectCount() {
    // A negative saved count, cast to std::size_t in GetAttributionInfo, would become huge and
    // pick the last delay; read as 0 it picks the first.
    return std::max(0, Store().GetTenjinConnectCount());
}

// Does its work once per saved record. The flag is what AdRewardTenjin and later InitAd calls go
// by, so they take up attribution only after this has run.
void OSGameManager::StartReported() {
    const bool seen = Store().GetIsFistLookAd();
    log::Info("延迟激活tenjin上报第一次看广告后开启 {}", TrueFalse(seen));
    if (seen) return;
    Store().SetIsFistLookAd(true);
    log::Info("激活tenjin上报");
    TenjinConnect();
    EventTa();
    SubscribeImpressions();
}

// Sets tenjin, without which SubscribeImpressions returns at once, so it has to run first. It
// connects whatever the count is, but the call still uses up one of those InitAd and
// GetAttributionInfo allow.
void OSGameManager::TenjinConnect() {
    tenjin = &platform::Attribution::GetInstance(OSAdConfigProvider::Instance().GetAPIKey());
    tenjin->SetAppStoreType(platform::AppStoreType::GooglePlay);
    tenjin->Connect();
    Store().SetTenjinConnectCount(TenjinConnectCount() + 1);
}

void OSGameManager::SubscribeImpressions() {
    if (tenjin == nullptr) return;
    tenjin->SubscribeAppLovinImpressions();
    tenjin->SubscribeTopOnImpressions();
    // The answer can come after this object is destroyed, so the watch is tested before the object
    // is touched.
    tenjin->GetAttributionInfo([watch = Watch(), this](const platform::AttributionInfo& pairs) {
        if (watch.Alive()) OnAttributionInfo(pairs);
    });
}

void OSGameManager::EventTa() {
    const auto& device = Store().deviceInfo;
    if (!device) return;
    ThinkingAnalyticsManager* analytics = ThinkingAnalyticsManager::I();
    // Event and property share one name: "root" is sent with the property root = "true". Without
    // an analytics manager these events are dropped, while the VPN user property below still goes
    // out.
    auto send = [analytics](std::string_view event, std::string_view value) {
        if (analytics != nullptr) analytics->TrackEvent(event, {{std::string(event), value}});
    };
    if (device->vpn) {
        platform::Analytics::UserSet({{"VPN", "vpn"}});
        send("VPN", "true");
    }
    if (device->root) send("root", "true");
    if (device->adb) send("adb", "true");
    if (device->emulator) send("emulator", "true");
    if (device->mcc.empty() || device->mcc == "0") send("mcc_empty", "");
}

// New pairs are merged: a known key takes the new value, and keys missing from this answer keep
// theirs.
void OSGameManager::OnAttributionInfo(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string all = "{";
    for (const auto& [key, value] : pairs) {
        attributionInfo[key] = value;
        log::Info(" tenjin信息 +  {}  , {}", key, value);
    }
    for (const auto& [key, value] : attributionInfo) {
        // A size of 1 means only the brace is there, so the first pair gets no comma: {a: 1, b:
        // 2}.
        if (all.size() > 1) all += ", ";
        all += key + ": " + value;
    }
    all += "}";
    log::Info("tenjin信息上报数数的数据+  {}", all);
    GetAttributionInfo().Forget(Watch());
}

Task<> OSGameManager::GetAttributionInfo() {
    // While the loop below is running, a further answer only adds to attributionInfo, which the
    // loop checks on its next turn; no second loop starts.
    if (isGetAttribution) co_return;
    isGetAttribution = true;
    log::Info("tenjin信息上报数数的数据开始");
    // Ends when "ad_network" has arrived or the saved count passes 5. From a count of 4, two more
    // connects bring it to 6 and the loop stops.
    while (!attributionInfo.contains("ad_network") && TenjinConnectCount() <= 5) {
        if (tenjin != nullptr) tenjin->Connect();
        const int count = TenjinConnectCount();
        Store().SetTenjinConnectCount(count + 1);
        // The last delay repeats when the list is shorter than the count: with three delays,
        // counts 0, 1, 2 and 3 use entries 0, 1, 2 and 2. For an empty list size() - 1 wraps to
        // the largest value, so the empty test below is what prevents the access.
        const auto index =
            std::min<std::size_t>(static_cast<std::size_t>(count), tenjinConnectDelays.size() - 1);
        co_await engine::async::Delay(tenjinConnectDelays.empty() ? 0 : tenjinConnectDelays[index]);
    }
    isGetAttribution = false;
    log::Info("tenjin信息上报数数的数据+  {}", attributionInfo.size());
    // Each key gets its own task and none is awaited, so a missing key does not hold up the
    // others.
    for (const char* key : {"ad_network", "campaign_id", "campaign_name", "creative_name", "site_id"})
        ReportAttribution(key).Forget(Watch());
    log::Info("tenjin信息上报数数");
}

Task<> OSGameManager::ReportAttribution(std::string key) {
    // A key present from the start is sent once and the loop ends after one wait. For a key that
    // never arrives, passes 1 to 4 send nothing, pass 5 sends "unKnow", and the pass test ends the
    // loop after the fifth wait.
    IsVPNAndEmulator();
    int pass = 0;
    while (true) {
        ++pass;
        const auto found = attributionInfo.find(key);
        if (found != attributionInfo.end()) {
            platform::Analytics::UserSet({{key, found->second}});
        } else if (pass == 5) {
            platform::Analytics::UserSet({{key, "unKnow"}});
        }
        co_await engine::async::Delay(5000);
        if (attributionInfo.contains(key) || pass > 4) break;
    }
}

bool OSGameManager::IsVPNAndEmulator() {
    log::Info("使用vpn/emulator回传tenjin");
    return false;
}

// Rewards are counted only once StartReported has set its flag, and an event goes out only at the
// numbers in the list: if it holds 3, the third counted reward sends "AdReward_Tenjin3次".
void OSGameManager::AdRewardTenjin() {
    if (!Store().GetIsFistLookAd()) return;
    ++adRewardTenjin;
    if (std::find(adRewardTenjinList.begin(), adRewardTenjinList.end(), adRewardTenjin) ==
        adRewardTenjinList.end())
        return;
    const std::string name = "AdReward_Tenjin" + std::to_string(adRewardTenjin) + "次";
    log::Info("上报Tenjin奖励广告次数  {}", name);
    AttributionTracker::Instance().TrackEvent(name);
}

// The result is never empty: "DEFAULT" stands for no information at all, "none" for information
// whose id is empty.
std::string OSGameManager::GetAdvertisingId() {
    const auto info = platform::AdvertisingIdClient::getAdvertisingIdInfo();
    if (!info) return "DEFAULT";
    if (info->getId().empty()) return "none";
    return info->getId();
}

}  // namespace zeph
