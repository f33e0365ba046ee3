// The game's server API against the local game server, as a player would use it: each of the twelve
// operations gets the reply the server holds, the session's token goes out only once the login stored
// it, and a request waiting for the token goes out as soon as there is one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "device_analytics/WireJson.h"
#include "online/OSAdConfigProvider.h"
#include "online/OSDataManager.h"
#include "tests/e2e/LocalServerFixture.h"
#include "tools/game_server/lib/Catalog.h"

namespace zeph::e2e {
namespace {

using engine::LogLevel;
using gameserver::InfoCheck;

// The client's reading of a record, in its wire form, to compare with what the server holds.
template <class T>
nlohmann::json AsJson(const T& record) {
    return nlohmann::json::parse(wire::ToJson(record));
}

nlohmann::json Plain(const gameserver::Json& ordered) {
    return nlohmann::json::parse(ordered.dump());
}

RewardRequestData Show(std::string atid) {
    RewardRequestData show;
    show.scene = "COMMON";
    show.ecpm = 12.5f;
    show.atid = std::move(atid);
    show.pbTs = 1'700'000'000'000;
    show.peTs = 1'700'000'030'000;
    show.pDur = 30'000;
    show.adPlatform = "MAX";
    show.adFormat = "REWARDED_VIDEO";
    return show;
}

std::string Text(const zeph::Text& text) {
    return text.value_or("<absent>");
}

class ServerJourneyTest : public LocalServerTest {};

TEST_F(ServerJourneyTest, EveryOperationGetsTheReplyTheServerHolds) {
    const std::string coin = std::to_string(gameserver::kRewardCoin);

    // Login: a new player in the country of the device's locale, with a token that is stored.
    const auto login = Answer(api_->Login());
    ASSERT_TRUE(login && login->data);
    EXPECT_EQ(Text(login->code), "2000");
    EXPECT_GT(login->st, 0);
    EXPECT_EQ(login->data->udCoin, 0);
    EXPECT_EQ(Text(login->data->countryCode), "US");
    EXPECT_EQ(Text(login->data->currencyCode), "USD");
    EXPECT_EQ(Text(login->uid), Text(login->data->userNo));
    ASSERT_TRUE(login->data->accessToken && !login->data->accessToken->empty());
    const std::string token = *login->data->accessToken;
    EXPECT_EQ(OSDataManager::Instance().GetAccessToken(), token);

    // The ad strategy: exactly the server's.
    ADStrategyRequestData start;
    start.scene = "START";
    const auto strategy = Answer(api_->Strategy(start));
    ASSERT_TRUE(strategy && strategy->data);
    EXPECT_EQ(Text(strategy->code), "2000");
    EXPECT_EQ(AsJson(*strategy->data), Plain(gameserver::AdStrategyData()));
    EXPECT_EQ(RequestsTo("/st").back().body, AsJson(start));

    // The country list: the server's countries, in its order.
    const auto countries = Answer(api_->GetChangeCountryList());
    ASSERT_TRUE(countries && countries->data);
    std::vector<std::pair<std::string, std::string>> listed, held;
    for (const auto& country : countries->data->detail) {
        listed.emplace_back(Text(country.countryCode), Text(country.countryName));
    }
    for (const auto& country : gameserver::Countries()) held.emplace_back(country.code, country.name);
    EXPECT_EQ(listed, held);

    // The public IP lookup: the service's record, not encrypted, in an envelope of defaults.
    const auto ip = Answer(api_->IpInfo());
    ASSERT_TRUE(ip && ip->data);
    EXPECT_EQ(AsJson(*ip->data), nlohmann::json::parse(kIpServiceReply));
    EXPECT_FALSE(ip->code);

    // The referral list: exactly the server's.
    const auto referral = Answer(api_->ProductReferral());
    ASSERT_TRUE(referral && referral->data);
    EXPECT_EQ(AsJson(*referral->data), Plain(gameserver::ProductReferralData()));

    // Two rewarded shows: each credited, the balance kept by the server.
    const RewardRequestData firstShow = Show("show-1");
    const auto first = Answer(api_->Reward(firstShow));
    ASSERT_TRUE(first && first->data);
    EXPECT_EQ(Text(first->data->rewardCoin), coin);
    EXPECT_EQ(Text(first->data->udCoin), coin);
    EXPECT_EQ(Text(first->data->udAmount), "0.01");
    EXPECT_EQ(Text(first->data->currencyCode), "USD");
    EXPECT_EQ(Text(first->data->doubleSwitch), "t");
    EXPECT_EQ(RequestsTo("/reward/imp").back().body, AsJson(firstShow));
    const auto second = Answer(api_->Reward(Show("show-2")));
    ASSERT_TRUE(second && second->data);
    EXPECT_EQ(Text(second->data->udCoin), std::to_string(2 * gameserver::kRewardCoin));

    // The withdrawal information: the balance and the country's providers with every option.
    const auto info = Answer(api_->WithdrawalInfo());
    ASSERT_TRUE(info && info->data);
    EXPECT_EQ(info->data->udCoin, 2 * gameserver::kRewardCoin);
    EXPECT_EQ(info->data->udAmount.ToString(), "0.02");
    EXPECT_EQ(Text(info->data->countryCode), "US");
    const gameserver::Country& us = *gameserver::FindCountry("US");
    ASSERT_EQ(info->data->paymentProviders.size(), us.providers.size());
    for (std::size_t p = 0; p < us.providers.size(); ++p) {
        const auto& provider = info->data->paymentProviders[p];
        const auto& heldProvider = us.providers[p];
        EXPECT_EQ(provider.id, heldProvider.id);
        EXPECT_EQ(Text(provider.name), heldProvider.name);
        EXPECT_EQ(Text(provider.accountNoType), heldProvider.accountInputType);
        ASSERT_TRUE(provider.inputParams && provider.inputParams->fullName);
        EXPECT_EQ(Text(provider.inputParams->fullName->require), heldProvider.needsFullName ? "t" : "f");
        ASSERT_EQ(provider.items.size(), heldProvider.options.size());
        for (std::size_t o = 0; o < heldProvider.options.size(); ++o) {
            SCOPED_TRACE("option " + std::to_string(o));
            const auto& item = provider.items[o];
            const auto& option = heldProvider.options[o];
            EXPECT_EQ(item.id, option.id);
            EXPECT_EQ(item.coin, option.coin);
            EXPECT_EQ(item.allTimes, option.allTimes);
            EXPECT_EQ(item.remainTimes, option.allTimes);
            EXPECT_EQ(item.commissionSwitch, option.commissionSwitch);
            EXPECT_EQ(item.commissionCoin, option.commissionCoin);
            EXPECT_EQ(Text(item.currencyCode), "USD");
        }
    }

    // A withdrawal of the smallest option, then the record list that shows it.
    WithdrawalRequestData withdrawal;
    withdrawal.withdrawalType = 1;
    withdrawal.accountNo = "player@example.com";
    withdrawal.fullName = "A Player";
    withdrawal.paymentProviderId = us.providers[0].id;
    withdrawal.paymentProviderItemId = us.providers[0].options[0].id;
    const auto order = Answer(api_->Withdrawal(withdrawal));
    ASSERT_TRUE(order && order->data);
    EXPECT_EQ(Text(order->code), "2000");
    EXPECT_EQ(order->data->reduceCoin, us.providers[0].options[0].coin);
    EXPECT_EQ(order->data->udCoin, 2 * gameserver::kRewardCoin - us.providers[0].options[0].coin);
    EXPECT_EQ(order->data->status, 2);
    ASSERT_TRUE(order->data->orderId);

    WithdrawalRecordRequestData underReview;
    underReview.status = 2;
    const auto records = Answer(api_->WithdrawalRecord(underReview));
    ASSERT_TRUE(records && records->data);
    ASSERT_EQ(records->data->record.size(), 1u);
    const auto& record = records->data->record[0];
    EXPECT_EQ(std::to_string(record.orderId), *order->data->orderId);
    EXPECT_EQ(record.coin, us.providers[0].options[0].coin);
    EXPECT_EQ(record.status, 2);
    EXPECT_EQ(record.amount.ToString(), "0.01");
    EXPECT_EQ(Text(record.currencyCode), "USD");
    EXPECT_EQ(Text(record.countryCode), "US");

    const auto afterOrder = Answer(api_->WithdrawalInfo());
    ASSERT_TRUE(afterOrder && afterOrder->data && !afterOrder->data->paymentProviders.empty());
    EXPECT_EQ(afterOrder->data->paymentProviders[0].items.at(0).remainTimes, 0);
    EXPECT_EQ(afterOrder->data->udPendingAmount.ToString(), "0.01");

    // A country change: the next withdrawal information is that country's.
    ChangeCountryRequestData brazil;
    brazil.countryCode = "BR";
    const auto changed = Answer(api_->ChangeCountry(brazil));
    ASSERT_TRUE(changed);
    EXPECT_EQ(Text(changed->code), "2000");
    const auto inBrazil = Answer(api_->WithdrawalInfo());
    ASSERT_TRUE(inBrazil && inBrazil->data);
    EXPECT_EQ(Text(inBrazil->data->countryCode), "BR");
    EXPECT_EQ(Text(inBrazil->data->currencyCode), "BRL");
    std::vector<std::string> providers;
    for (const auto& provider : inBrazil->data->paymentProviders) providers.push_back(Text(provider.name));
    EXPECT_EQ(providers, (std::vector<std::string>{"PIX", "PagBank"}));

    // The two operations without a server side in use send nothing.
    const std::size_t sent = server_->Requests().size();
    EXPECT_FALSE(Answer(api_->GetUserInfo()));
    EXPECT_FALSE(Answer(api_->WithdrawalOrderQuery()));
    EXPECT_EQ(server_->Requests().size(), sent);
    EXPECT_TRUE(capture_->Has("HttpServerApi.GetUserInfo is not implemented; no request is sent"));
    EXPECT_TRUE(capture_->Has("HttpServerApi.WithdrawalOrderQuery is not implemented; no request is sent"));

    // Every request was signed as the server expects and carried the token from the login on; the login
    // itself carried none.
    const auto requests = server_->Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().path, "/user/login");
    EXPECT_FALSE(requests.front().accessToken);
    EXPECT_EQ(requests.front().rawBody, "");
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const auto& request = requests[i];
        SCOPED_TRACE(request.method + " " + request.path);
        EXPECT_EQ(request.svn, "1.0.0");
        EXPECT_EQ(request.bundle, PackageName());
        EXPECT_EQ(request.infoCheck, InfoCheck::Valid);
        EXPECT_EQ(request.info.value("androidId", ""), OSDataManager::Instance().deviceInfo->androidId);
        EXPECT_EQ(request.contentType, "application/json;charset=utf-8");
        EXPECT_EQ(request.code, "2000");
        EXPECT_TRUE(request.fault.empty());
        if (i > 0) {
            EXPECT_EQ(request.accessToken, token);
        }
    }
    EXPECT_EQ(events_, (std::vector<std::string>{"ServerLogin", "ServerSt"}));
    // Neither side met a member of a type it did not expect, nor any other fault.
    for (const auto& line : capture_->Lines()) {
        const bool expected = line.text.find(" is not implemented; no request is sent") != std::string::npos;
        EXPECT_TRUE(line.level == LogLevel::Debug || line.level == LogLevel::Info || expected) << line.text;
    }
}

TEST_F(ServerJourneyTest, ARequestMadeBeforeLoginGoesOutOnceATokenIsStored) {
    ASSERT_FALSE(OSDataManager::Instance().GetAccessToken());
    ADStrategyRequestData start;
    start.scene = "START";
    auto strategy = api_->Strategy(start);
    testsupport::PumpMainLoop(30);
    EXPECT_FALSE(strategy.IsCompleted());
    EXPECT_TRUE(server_->Requests().empty());

    const std::string token = LogIn();
    const auto reply = Await(strategy);
    ASSERT_TRUE(reply && reply->data);
    EXPECT_EQ(Text(reply->code), "2000");  // the server accepted the token it had just issued
    const auto requests = server_->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/user/login");
    EXPECT_FALSE(requests[0].accessToken);
    EXPECT_EQ(requests[1].path, "/st");
    EXPECT_EQ(requests[1].accessToken, token);
}

TEST_F(ServerJourneyTest, AnExpiredTokenIsRefusedUntilTheNextLogin) {
    const std::string first = LogIn();
    server_->ExpireTokens();
    const auto refused = Answer(api_->Reward(Show("show-expired")));
    ASSERT_TRUE(refused);
    EXPECT_EQ(Text(refused->code), "4001");
    EXPECT_FALSE(refused->data);
    ASSERT_TRUE(refused->notice);
    EXPECT_NE(Text(refused->notice->msg), "");

    const std::string second = LogIn();
    EXPECT_NE(second, first);
    const auto accepted = Answer(api_->Reward(Show("show-expired")));
    ASSERT_TRUE(accepted && accepted->data);
    EXPECT_EQ(Text(accepted->code), "2000");
    // The refused report was not credited.
    EXPECT_EQ(Text(accepted->data->udCoin), std::to_string(gameserver::kRewardCoin));
    EXPECT_EQ(RequestsTo("/reward/imp").back().accessToken, second);
}

}  // namespace
}  // namespace zeph::e2e
