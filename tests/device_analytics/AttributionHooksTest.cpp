// The attribution hook, its event keys and the coin record.

#include "device_analytics/AttributionTracker.h"

#include <gtest/gtest.h>

#include "device_analytics/TrackEventKeys.h"
#include "engine/core/Log.h"

namespace zeph {
namespace {

TEST(TrackEventKeys, TheKeysAreTheFixedTextsInDeclarationOrder) {
    // Written out as plain texts instead of through the constants, so a renamed key or a changed
    // order fails here.
    const std::string_view expected[] = {
        "adClick",
        "adBegin",
        "adEnd",
        "guideStep",
        "userWithdraw",
        "userAccount_true",
        "adNum_when_withdraw",
        "false_account_when_withdraw",
        "trueWithdrawLayer",
        "falseWithdrawLayer",
        "signIn",
        "signInNormal",
        "signInAd",
        "flyBoxAd",
        "flyBoxAd_auto",
        "passLvAd",
        "failPassLvAd",
        "levelCompleteRBAd",
        "levelCompleteNeedShowAd",
        "levelCompleteGain",
        "failGameRetry",
        "gameRetry",
        "guideWithdrawClickNum",
        "guideWithdrawClickSuccessNum",
        "guideWithdrawClickFailureNum",
        "PropCompleteRBAd",
        "AdReward_Tenjin",
    };
    // Stops the test on a different length, because the loop indexes `kAll` by the size of the
    // expected list.
    ASSERT_EQ(TrackEventKeys::kAll.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(TrackEventKeys::kAll[i], expected[i]) << i;
    // The three the game reports, through their named constants.
    EXPECT_EQ(TrackEventKeys::adBegin, "adBegin");
    EXPECT_EQ(TrackEventKeys::levelCompleteRBAd, "levelCompleteRBAd");
    EXPECT_EQ(TrackEventKeys::AdReward_Tenjin, "AdReward_Tenjin");
}

TEST(AttributionTracker, OneTrackerWhoseEventsHaveNoEffectAndNoOutput) {
    // Starts from a new tracker, whatever an earlier test left behind.
    AttributionTracker::Destroy();
    AttributionTracker& tracker = AttributionTracker::Instance();
    EXPECT_EQ(&AttributionTracker::Instance(), &tracker);
    // Opened before the four calls, so a line from any of them would fail the check at the end.
    engine::log::Capture capture;
    tracker.TrackEvent(TrackEventKeys::adBegin);
    tracker.TrackEvent(TrackEventKeys::levelCompleteRBAd, "1");
    // A key may be put together at run time: the event text is not limited to the fixed list, and
    // a count can follow the constant.
    tracker.TrackEvent(std::string(TrackEventKeys::AdReward_Tenjin) + "10次");
    // An empty key with an empty value is accepted as quietly as the others.
    tracker.TrackEvent("", "");
    EXPECT_TRUE(capture.Lines().empty());
    AttributionTracker::Destroy();
}

}  // namespace
}  // namespace zeph
