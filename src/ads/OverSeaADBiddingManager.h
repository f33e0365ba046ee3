#pragma once
// OverSeaADBiddingManager: the network choice. When a screen asks for a rewarded ad it collects what the
// best loaded ad of each network is worth (MAX revenue × 1000, the TopOn eCPM as reported, ironSource
// never in this build), compares the best rewarded ad with the best interstitial and shows the more
// valuable one; an interstitial shown in place of a rewarded ad counts as the reward when it closes. It
// starts the MAX and TopOn SDKs, builds the MAX custom data, keeps each rewarded show's answer, and picks
// the banner network.
//
// Winners come from a compare-and-exchange network over the entries in insertion order (MAX,
// IronSource, TopOn), exchanging only on a strictly greater earlier value, doubles in a total order
// with a value that is not a number lowest; the entry that ends last wins.

#include "ads/AdShow.h"
#include "ads/IAdService.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zeph {

class OverSeaADBiddingManager : public IAdService {
  public:
    // How long after a rewarded ad's close a network may still confirm its reward; then the show is
    // answered as not rewarded.
    static constexpr int kRewardGraceMs = 5000;

    static OverSeaADBiddingManager& Instance();
    static void ResetForTests();

    // Bid tables in insertion order; a source put in again keeps its place.
    using BidTable = std::vector<std::pair<std::string, double>>;
    // The winner of a table: the last entry after the network; ("", 0) for an empty table.
    [[nodiscard]] static std::pair<std::string, double> PickWinner(const BidTable& table);

    const std::string maxNetworkName = "Max";
    const std::string ironSourceNetworkName = "ironsource";
    std::string curAtid;
    double rewardBidValue = 0.0;
    double interBidValue = 0.0;
    std::string rewardBidSource;
    std::string interForRewardSource;
    std::optional<std::string> interBidSource;
    bool bannerIsMax = false;
    bool noBannerSource = false;
    bool maxInitHooked = false;
    BidTable rewardBids;
    BidTable interBids;

    void InitMax();
    void InitTopOn();
    void ShowRewardOrInter(bool isReward, RewardCallback callback);
    void FailPendingShow();
    [[nodiscard]] std::string BuildMaxCustomData();
    [[nodiscard]] std::string GetRewardPlacementId();
    [[nodiscard]] std::string GetInterPlacementId() const;
    [[nodiscard]] std::string GetBannerPlacementId() const;

    void CollectRewardBids();
    void CollectInterBids();
    void SetRewardBid(const std::string& source, double value);
    void SetInterBid(const std::string& source, double value);
    [[nodiscard]] double BestInterBidForReward();
    void ShowInterAsReward();

    // ---- the shows
    // The latest show (the one a new report without a show would answer).
    [[nodiscard]] const AdShowPtr& PendingShow() const { return pending_; }
    // The show that last reached a network's show call: the one on screen, or the last one shown.
    [[nodiscard]] const AdShowPtr& ShowingShow() const { return showing_; }
    [[nodiscard]] AdShowPtr FindShow(std::uint64_t id) const;
    // A network confirmed the reward of `show`: the report goes to the server once per show, with the
    // show's own flags and id. Cancels the show's grace.
    void ReportReward(const AdShowPtr& show, const RewardRequestData& request);
    // A rewarded ad of `show` closed: its grace starts unless it was already reported.
    void StartRewardGrace(const AdShowPtr& show);
    // The session's answers for show `id` (0: the pending show); an abandoned show hears nothing.
    void AnswerShow(std::uint64_t id, bool success, const std::optional<RewardResponseData>& reply);
    void GameCallbackFor(std::uint64_t id, bool success);

    // ---- IAdService
    void Init() override {}
    void ShowReward(bool isReward, RewardCallback callback) override;
    void ShowRewardInterAd() override;
    void ShowInterAd() override;
    void ShowBanner() override;
    void CloseBanner() override;
    void DestroyBanner() override;
    void ShowMRecAds() override;
    void HideMRec() override;
    void DestroyMRec() override;
    bool EarningSwitch() override;

    [[nodiscard]] std::string Describe() const;

  private:
    OverSeaADBiddingManager() = default;
    void OnMaxInitialized();
    void InitMaxAds();
    void FailShow(const AdShowPtr& show);
    void Remember(const AdShowPtr& show);

    AdShowPtr pending_;
    AdShowPtr showing_;
    // Recent shows by id, for late reports (bounded).
    std::map<std::uint64_t, AdShowPtr> shows_;
};

}  // namespace zeph
