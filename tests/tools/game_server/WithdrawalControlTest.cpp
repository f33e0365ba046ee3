// The local game server's withdrawal catalog and the control endpoints that stand in for the payment
// service: typed amounts within their limits, orders settled as paid or refused, a player's coins set.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/net/Net.h"
#include "tests/support/PumpMainLoop.h"
#include "tests/tools/game_server/WireClient.h"

namespace zeph::gameserver::test {
namespace {

// Returns the raw response, as control answers are not encrypted. With no answer the expectation
// fails and the caller gets a default response.
engine::WebResponse PostControl(const std::string& url, const std::string& body) {
    engine::WebRequest request = engine::WebRequest::Post(url, body, "application/json");
    request.timeoutSeconds = 10;
    std::optional<engine::WebResponse> answer;
    engine::Net::Send(std::move(request), [&](const engine::WebResponse& r) { answer = r; });
    EXPECT_TRUE(testsupport::PumpMainLoopUntil([&] { return answer.has_value(); }));
    return answer.value_or(engine::WebResponse{});
}

class WithdrawalControlTest : public GameServerTest {
  protected:
    // A player in Brazil with `coin` coins, set through the control endpoint.
    void LogInBrazil(std::int64_t coin) {
        // The device has to be replaced before Login, because its locale is what makes the player
        // Brazilian.
        client_.device = Device("brazil-device", "pt_BR");
        const Reply login = client_.Login();
        // An ASSERT in a helper leaves only the helper; the calling test goes on.
        ASSERT_EQ(login.Code(), "2000");
        const std::string userNo = login.Data()["userNo"];
        // userNo is sent as a quoted string and coin as a number; the endpoint refuses a numeric
        // userNo, as the last test shows.
        const auto set =
            PostControl(server_->Url("/__control/coins"),
                        R"({"userNo": ")" + userNo + R"(", "coin": )" + std::to_string(coin) + "}");
        ASSERT_EQ(set.status, 200) << set.text;
    }
    // For options with a fixed amount typed stays 0; only the typed option, 14 of provider 1, is
    // given a value.
    Reply Withdraw(int provider, int option, int typed = 0) {
        return client_.Send("/withdrawal/obtain", true,
                            {{"withdrawalType", 1},
                             {"accountNo", "chave-pix"},
                             {"fullName", "A Player"},
                             {"documentType", "CPF"},
                             {"documentId", "12345678900"},
                             {"customWithdrawalAmount", typed},
                             {"paymentProviderId", provider},
                             {"paymentProviderItemId", option}});
    }
    // Asks the server each time, so it shows the balance after whatever request came before.
    std::int64_t Coins() { return client_.Send("/user/info", false).Data()["udCoin"].get<std::int64_t>(); }
};

TEST_F(WithdrawalControlTest, TheCatalogHasFiveCountriesAndProvidersOfFiveAndThreeOptions) {
    LogInBrazil(0);
    const auto countries = client_.Send("/user/changeCountryList", false).Data()["detail"];
    ASSERT_EQ(countries.size(), 5u);
    const auto providers = client_.Send("/withdrawal/info", false).Data()["paymentProviders"];
    // The sizes are asserted first because the lines below index into these arrays.
    ASSERT_EQ(providers.size(), 2u);
    ASSERT_EQ(providers[0]["items"].size(), 5u);
    EXPECT_EQ(providers[1]["items"].size(), 3u);
    const auto& typed = providers[0]["items"][4];
    EXPECT_EQ(typed["type"], 2);
    EXPECT_EQ(typed["minWithdrawalAmount"], 5);
    EXPECT_EQ(typed["maxWithdrawalAmount"], 100);
}

// Typing 5 costs 5 * 200000 = 1000000 coins and typing 100 costs 20000000. Even 101 would cost
// only 20200000, less than the 30000000 the player holds, so a refusal can come only from the
// limits and never from a short balance.
TEST_F(WithdrawalControlTest, ATypedAmountIsChargedWithinItsLimitsAndRefusedWithANoticeOutside) {
    // 200000 coins a real in Brazil; the typed option takes 5 to 100.
    const struct {
        int typed;
        const char* code;
        std::int64_t charged;
    } cases[] = {{4, "4303", 0},  {101, "4303", 0},       {0, "4303", 0},
                 {-5, "4303", 0}, {5, "2000", 1'000'000}, {100, "2000", 20'000'000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Sets the balance back for each case, so the charges do not add up.
        LogInBrazil(30'000'000);
        const Reply reply = Withdraw(1, 14, c.typed);
        ASSERT_EQ(reply.Code(), c.code);
        EXPECT_EQ(Coins(), 30'000'000 - c.charged);
        if (c.charged == 0) {
            EXPECT_EQ(reply.json["notice"]["msg"], "Enter an amount from 5 to 100 BRL.");
            continue;
        }
        // Status 2 lists the pending orders, newest first, so record 0 is the order just made even
        // if one from an earlier case is still waiting.
        const auto records = client_.Send("/withdrawal/record", true, {{"status", 2}}).Data()["record"];
        ASSERT_FALSE(records.empty());
        EXPECT_DOUBLE_EQ(records[0]["amount"].get<double>(), c.typed);
    }
}

// The balance goes from 500000 to 390000 with the two orders, and refusing the larger one returns
// its 100000, which leaves 490000. The paid order keeps its charge.
TEST_F(WithdrawalControlTest, SettlingAnOrderMovesItToItsTabAndARefusalGivesTheCoinsBack) {
    LogInBrazil(500'000);
    ASSERT_EQ(Withdraw(1, 10).Code(), "2000");  // 10000 coins, allowed once
    ASSERT_EQ(Withdraw(1, 11).Code(), "2000");  // 100000 coins
    const auto pending = client_.Send("/withdrawal/record", true, {{"status", 2}}).Data()["record"];
    ASSERT_EQ(pending.size(), 2u);
    const int refused = pending[0]["orderId"];  // newest first: option 11
    const int paid = pending[1]["orderId"];
    const std::string url = server_->Url("/__control/order");

    // The calls build on each other and must run in this order. Status 1 pays an order and 3
    // refuses it, while 2, pending, does not settle anything and gets 404. The paid order cannot
    // be settled again, and the other one must survive the failed calls so that the last can still
    // refuse it. Input of the wrong type or not JSON gets 400 instead of 404.
    const struct {
        std::string body;
        int status;
    } calls[] = {
        {R"({"orderId": )" + std::to_string(paid) + R"(, "status": 1})", 200},
        {R"({"orderId": )" + std::to_string(paid) + R"(, "status": 3})", 404},  // settled already
        {R"({"orderId": )" + std::to_string(refused) + R"(, "status": 2})", 404},
        {R"({"orderId": 999, "status": 1})", 404},
        {R"({"orderId": "x", "status": 1})", 400},
        {"not json", 400},
        {R"({"orderId": )" + std::to_string(refused) + R"(, "status": 3})", 200},
    };
    for (const auto& call : calls) EXPECT_EQ(PostControl(url, call.body).status, call.status) << call.body;

    const auto done = client_.Send("/withdrawal/record", true, {{"status", 1}}).Data()["record"];
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]["orderId"], paid);
    EXPECT_TRUE(client_.Send("/withdrawal/record", true, {{"status", 2}}).Data()["record"].empty());
    EXPECT_EQ(Coins(), 500'000 - 10'000) << "the refused order's coins came back";
    const auto info = client_.Send("/withdrawal/info", false).Data();
    // Item 1 is option 11, whose refusal gave back the use along with the coins. Item 0 is option
    // 10, paid and allowed once, so it has none left.
    EXPECT_EQ(info["paymentProviders"][0]["items"][1]["remainTimes"], 5) << "and its use";
    EXPECT_EQ(info["paymentProviders"][0]["items"][0]["remainTimes"], 0);
}

// The form of the request is checked separately from the player: "1" is a proper userNo that
// belongs to nobody, as no one has logged in on this fresh server, and gets 404. The number 1 has
// the wrong type and gets 400.
TEST_F(WithdrawalControlTest, SettingCoinsNeedsAKnownPlayer) {
    EXPECT_EQ(PostControl(server_->Url("/__control/coins"), R"({"userNo": "1", "coin": 5})").status, 404);
    EXPECT_EQ(PostControl(server_->Url("/__control/coins"), R"({"userNo": 1, "coin": 5})").status, 400);
}

}  // namespace
}  // namespace zeph::gameserver::test
