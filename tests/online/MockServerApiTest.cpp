// The canned server API: every operation answers offline, one frame later, with its fixed reply.

#include "online/MockServerApi.h"

#include <gtest/gtest.h>

#include "QelUtils/MyRandom.h"
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "engine/task/TaskScheduler.h"
#include "engine/time/Time.h"

namespace zeph {
namespace {

using engine::Task;

// Checks the task before the first tick, so an operation that completed at once would fail here.
// If the task is still open after the ticks, an empty reply is returned instead of a read of
// Result(), and the caller's ASSERT_TRUE then stops the test.
template <class T>
Reply<T> AfterOneFrame(Task<Reply<T>> task) {
    EXPECT_FALSE(task.IsCompleted());  // a reply arrives a frame later, as a server's would
    // BeginFrame comes before Tick, so tasks resumed by the scheduler see the new frame's time.
    // Two ticks leave room for a reply that completes on the frame after the next one starts.
    for (int frame = 0; frame < 2; ++frame) {
        engine::Time::BeginFrame(1.0f / 60.0f);
        engine::TaskScheduler::Tick();
    }
    EXPECT_TRUE(task.IsCompleted());
    return task.IsCompleted() ? task.Result() : Reply<T>{};
}

class MockServerApiTest : public ::testing::Test {
  protected:
    // The scheduler and the clock are shared by the whole process, so tasks and time left by an
    // earlier test are dropped before this one starts.
    void SetUp() override {
        engine::TaskScheduler::Reset();
        engine::Time::Reset();
    }
    void TearDown() override { engine::TaskScheduler::Reset(); }
    MockServerApi& api_ = MockServerApi::Instance();
};

TEST_F(MockServerApiTest, TheStrategysWebAdAddressComesFromItsSettingOnly) {
    engine::Settings::Set(MockServerApi::kWebAdUrlSetting, "https://play.example.com/ad?g=__GAID__");
    const auto given = AfterOneFrame(api_.Strategy({}));
    // The reset stands before the assertions because a failed ASSERT returns from the test at once
    // and would otherwise leave the address set for later tests.
    engine::Settings::Reset();
    ASSERT_TRUE(given && given->data);
    EXPECT_EQ(given->data->interactiveAdUrl, "https://play.example.com/ad?g=__GAID__");
    // This second request also shows that the address is read anew for each reply and not kept
    // from the first.
    const auto unset = AfterOneFrame(api_.Strategy({}));
    ASSERT_TRUE(unset && unset->data);
    EXPECT_EQ(unset->data->interactiveAdUrl, "");
}

TEST_F(MockServerApiTest, EveryCannedOperationAnswersSuccess) {
    const auto login = AfterOneFrame(api_.Login());
    ASSERT_TRUE(login && login->data);
    EXPECT_EQ(login->code, "2000");
    EXPECT_EQ(login->data->accessToken, std::string(MockServerApi::kToken));
    // The length is pinned on its own, because the comparison above would still hold if kToken
    // itself changed.
    EXPECT_EQ(login->data->accessToken->size(), 9u);
    EXPECT_EQ(login->data->udCoin, 1000);
    EXPECT_EQ(login->data->udAmount.ToString(), "0.205088");
    EXPECT_EQ(login->data->currencyCode, "IDR");

    const auto strategy = AfterOneFrame(api_.Strategy({}));
    // Each optional is tested before the next one is reached through it, so the dereferences below
    // cannot touch an empty one.
    ASSERT_TRUE(strategy && strategy->data && strategy->data->adConf && strategy->data->adConf->MAX_ID);
    EXPECT_EQ(strategy->data->earningSwitch, 1);
    EXPECT_EQ(strategy->data->interactiveAdUrl, "");
    const MAXID& max = *strategy->data->adConf->MAX_ID;
    ASSERT_EQ(max.BANNER.size(), 2u);
    EXPECT_EQ(max.BANNER[1], "");
    EXPECT_EQ(max.REWARDED_VIDEO.size(), 2u);
    EXPECT_EQ(max.INTERSTITIAL.size(), 2u);
    // BANNER[1] is left out since it is the empty entry checked above. The others must be 16
    // lowercase hexadecimal digits.
    for (const auto& id :
         {max.BANNER[0], max.REWARDED_VIDEO[0], max.REWARDED_VIDEO[1], max.INTERSTITIAL[0]}) {
        EXPECT_EQ(id.size(), 16u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    }
    EXPECT_FALSE(strategy->data->adConf->TOPON_ID);

    const auto countries = AfterOneFrame(api_.GetChangeCountryList());
    ASSERT_TRUE(countries && countries->data);
    EXPECT_EQ(countries->notice->msg, "成功获取切换国家list");
    ASSERT_EQ(countries->data->detail.size(), 3u);
    EXPECT_EQ(countries->data->detail[0].countryCode, "BR");
    EXPECT_EQ(countries->data->detail[2].countryName, "Poccnr");

    const auto change = AfterOneFrame(api_.ChangeCountry({}));
    // The reply and its data are separate optionals: this operation answers with a code and a
    // notice but carries no data.
    ASSERT_TRUE(change);
    EXPECT_EQ(change->notice->msg, "成功");
    EXPECT_FALSE(change->data);

    const auto reward = AfterOneFrame(api_.Reward({}));
    ASSERT_TRUE(reward && reward->data);
    // Coins and amount are texts in this reply, unlike the numbers in the login data.
    EXPECT_EQ(reward->data->rewardCoin, "100");
    EXPECT_EQ(reward->data->rewardAmount, "100.23");
    EXPECT_FALSE(reward->data->doubleSwitch);

    const auto withdrawal = AfterOneFrame(api_.Withdrawal({}));
    ASSERT_TRUE(withdrawal);
    EXPECT_EQ(withdrawal->code, "2000");
    EXPECT_FALSE(withdrawal->data);

    const auto records = AfterOneFrame(api_.WithdrawalRecord({}));
    ASSERT_TRUE(records && records->data);
    ASSERT_EQ(records->data->record.size(), 3u);
    EXPECT_EQ(records->data->record[2].createTime, "2023-11-03  11:12");
    EXPECT_EQ(records->data->record[2].status, 3);
    EXPECT_EQ(records->data->record[0].commissionAmount.ToString(), "1.1");
}

TEST_F(MockServerApiTest, WithdrawalInformationHasBothRepliesOverManyCalls) {
    // The two fixed replies are built directly here, so their contents are checked without
    // depending on the random choice made by WithdrawalInfo().
    const auto a = MockServerApi::WithdrawalInfoA();
    ASSERT_TRUE(a.data);
    ASSERT_EQ(a.data->paymentProviders.size(), 2u);
    EXPECT_EQ(a.data->paymentProviders[0].items.size(), 7u);
    EXPECT_EQ(a.data->paymentProviders[1].items.size(), 6u);
    EXPECT_EQ(a.data->paymentProviders[1].items.back().amount.ToString(), "1");
    EXPECT_EQ(a.data->paymentProviders[0].logoUrl, "$$$");
    const auto b = MockServerApi::WithdrawalInfoB();
    ASSERT_TRUE(b.data);
    ASSERT_EQ(b.data->paymentProviders.size(), 1u);
    EXPECT_EQ(b.data->paymentProviders[0].name, "PagBank");
    EXPECT_EQ(b.data->paymentProviders[0].items.back().amount.ToString(), "5");
    EXPECT_EQ(b.data->paymentProviders[0].items.back().currencyCode, "BRL");

    // A fixed seed makes the sequence of choices the same on each run, so the bounds below cannot
    // fail by chance.
    MyRandom::SetSeed(7);
    int countA = 0;
    constexpr int kCalls = 200;
    for (int i = 0; i < kCalls; ++i) {
        const auto reply = AfterOneFrame(api_.WithdrawalInfo());
        ASSERT_TRUE(reply && reply->data);
        countA += reply->data->countryCode == "ID" ? 1 : 0;
    }
    // With 200 calls the count must lie strictly between 50 and 150, which shows that both replies
    // occur without fixing the exact split.
    EXPECT_GT(countA, kCalls / 4);
    EXPECT_LT(countA, kCalls * 3 / 4);
    MyRandom::ResetSeed();
}

TEST_F(MockServerApiTest, OperationsWithoutACannedReplyAnswerNothingWithAnErrorLine) {
    engine::log::Capture capture;
    // No frame is ticked here, so these tasks must already be complete when Result() is read,
    // unlike the canned replies. The capture is opened first so that it sees the one error line of
    // each call.
    auto query = api_.WithdrawalOrderQuery();
    auto ip = api_.IpInfo();
    auto referral = api_.ProductReferral();
    auto info = api_.GetUserInfo();
    EXPECT_FALSE(query.Result());
    EXPECT_FALSE(ip.Result());
    EXPECT_FALSE(referral.Result());
    EXPECT_FALSE(info.Result());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 4u);
    EXPECT_TRUE(capture.Has("MockServerApi.ProductReferral is not implemented; no reply"));
}

}  // namespace
}  // namespace zeph
