// Every bad answer the local game server can be told to give, met by the game's server API: the caller
// gets the reply or none, with the stated log lines, never a crash or a hang, and the next call is
// answered normally. Time-outs: retries reach the server, and a retried reward report is credited once.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "online/OSDataManager.h"
#include "tests/e2e/LocalServerFixture.h"
#include "tools/game_server/lib/Catalog.h"

namespace zeph::e2e {
namespace {

constexpr std::string_view kGaveUpLine = "-----------request timeOut ------ 重复请求3次还是超时";

// What a caller saw of one operation's reply.
struct Seen {
    bool replied = false;
    std::string code;
    std::string noticeMsg;
    std::string noticeType;
    bool hasData = false;
};

template <class T>
Seen SeenOf(const Reply<T>& reply) {
    Seen seen;
    if (!reply) return seen;
    seen.replied = true;
    seen.code = reply->code.value_or("");
    if (reply->notice) {
        seen.noticeMsg = reply->notice->msg.value_or("");
        seen.noticeType = reply->notice->type.value_or("");
    }
    seen.hasData = reply->data.has_value();
    return seen;
}

RewardRequestData Show(std::string atid) {
    RewardRequestData show;
    show.scene = "COMMON";
    show.atid = std::move(atid);
    show.adPlatform = "MAX";
    return show;
}

struct Operation {
    const char* name;
    const char* path;
    bool login;
    std::function<Seen(HttpServerApi&)> call;
};

const std::vector<Operation>& Operations() {
    static const std::vector<Operation> operations = {
        {"Reward", "/reward/imp", false,
         [](HttpServerApi& api) {
             static int show = 0;
             return SeenOf(Answer(api.Reward(Show("bad-answer-show-" + std::to_string(++show)))));
         }},
        {"WithdrawalInfo", "/withdrawal/info", false,
         [](HttpServerApi& api) { return SeenOf(Answer(api.WithdrawalInfo())); }},
        {"Login", "/user/login", true, [](HttpServerApi& api) { return SeenOf(Answer(api.Login())); }},
    };
    return operations;
}

struct BadAnswerCase {
    std::string name;
    // The rule's members besides its path.
    std::string rule;
    int attempts;        // requests the server sees for the one call
    bool gaveUp;         // the transport's final line
    bool unreadable;     // the API's "cannot be read" line (not Base64, another key, cut text, not JSON)
    bool loginUnusable;  // the login's "cannot be used" line: what came is no login
    Seen seen;           // what the caller gets
};

void PrintTo(const BadAnswerCase& c, std::ostream* out) {
    *out << c.name;
}

const BadAnswerCase kBadAnswers[] = {
    {"Http500", R"("kind": "http500", "count": 4)", 4, true, false, false, {}},
    {"MinusOne", R"("kind": "minusOne", "count": 1)", 1, false, false, false, {}},
    {"Empty", R"("kind": "empty", "count": 1)", 1, false, false, true, {}},
    {"GarbageBase64", R"("kind": "garbageBase64", "count": 1)", 1, false, true, true, {}},
    {"OtherKey", R"("kind": "otherKey", "count": 1)", 1, false, true, true, {}},
    {"CutCiphertext", R"("kind": "cutCiphertext", "count": 1)", 1, false, true, true, {}},
    {"CutJson", R"("kind": "cutJson", "count": 1)", 1, false, true, true, {}},
    {"SuccessWithNotice",
     R"("kind": "code", "code": "2000", "notice": "Welcome back!", "noticeType": "toast", "count": 1)",
     1,
     false,
     false,
     false,
     {true, "2000", "Welcome back!", "toast", true}},
};

// Each refusal code the server gives, sent with a notice for the player.
const char* const kRefusalCodes[] = {"4000", "4001", "4002", "4100", "4301", "4302", "5000"};

std::vector<BadAnswerCase> AllCases() {
    std::vector<BadAnswerCase> cases(std::begin(kBadAnswers), std::end(kBadAnswers));
    for (const std::string code : kRefusalCodes) {
        const std::string notice = "Notice for " + code;
        // The login's reply then has no `data`: it is kept, yet counts as a failed login.
        cases.push_back({"Code" + code,
                         R"("kind": "code", "code": ")" + code + R"(", "notice": ")" + notice +
                             R"(", "noticeType": "dialog", "count": 1)",
                         1, false, false, true, Seen{true, code, notice, "dialog", false}});
    }
    return cases;
}

class BadAnswerTest : public LocalServerTest, public ::testing::WithParamInterface<BadAnswerCase> {};

TEST_P(BadAnswerTest, TheCallerGetsTheReplyOrNoneWithTheStatedLines) {
    const BadAnswerCase& c = GetParam();
    LogIn();
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        SetScenario(std::string(R"({"rules": [{"path": ")") + op.path + R"(", )" + c.rule + "}]}");
        server_->ClearRequests();
        // The lines of this operation alone; the fixture's capture keeps all of them for its checks.
        const engine::log::Capture lines;
        const Text tokenBefore = OSDataManager::Instance().GetAccessToken();

        const Seen seen = op.call(*api_);
        EXPECT_EQ(seen.replied, c.seen.replied);
        EXPECT_EQ(seen.code, c.seen.code);
        EXPECT_EQ(seen.noticeMsg, c.seen.noticeMsg);
        EXPECT_EQ(seen.noticeType, c.seen.noticeType);
        EXPECT_EQ(seen.hasData, c.seen.hasData);
        EXPECT_EQ(RequestsTo(op.path).size(), static_cast<std::size_t>(c.attempts));

        EXPECT_EQ(lines.Has(kGaveUpLine), c.gaveUp);
        if (op.login) {
            EXPECT_EQ(lines.HasPart("HttpRequest.Login: the reply cannot be used: "), c.loginUnusable);
            // Only a readable login with data replaces the session's token.
            if (!c.seen.hasData) {
                EXPECT_EQ(OSDataManager::Instance().GetAccessToken(), tokenBefore);
            }
        } else {
            EXPECT_EQ(lines.HasPart(std::string("HttpServerApi.") + op.name + ": the reply cannot be read ("),
                      c.unreadable);
        }

        // Nothing was left stuck: the next call is answered as usual.
        const Seen next = op.call(*api_);
        EXPECT_TRUE(next.replied);
        EXPECT_EQ(next.code, "2000");
        EXPECT_TRUE(next.hasData);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenario, BadAnswerTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return info.param.name; });

// ---- time-outs ----

struct TimeoutCase {
    int timeouts;
    bool replied;
};

void PrintTo(const TimeoutCase& c, std::ostream* out) {
    *out << c.timeouts << " time-outs";
}

class TimeoutTest : public LocalServerTest, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(TimeoutTest, RetriesReachTheServerAndTheReportIsCreditedOnce) {
    const TimeoutCase& c = GetParam();
    LogIn();
    // Answers held past a short per-attempt time-out keep the suite quick.
    UseAttemptTimeout(0.5);
    SetScenario(R"({"rules": [{"path": "/reward/imp", "kind": "timeout", "delayMs": 1500, "count": )" +
                std::to_string(c.timeouts) + "}]}");
    const auto reply = Answer(api_->Reward(Show("late-show")));
    const std::string once = std::to_string(gameserver::kRewardCoin);

    EXPECT_EQ(reply.has_value(), c.replied);
    if (reply) {
        ASSERT_TRUE(reply->data);
        EXPECT_EQ(reply->data->rewardCoin, once);
        EXPECT_EQ(reply->data->udCoin, once);
    }
    EXPECT_EQ(capture_->Has(kGaveUpLine), !c.replied);
    EXPECT_FALSE(capture_->HasPart("the reply cannot be read"));
    const auto reports = RequestsTo("/reward/imp");
    ASSERT_EQ(reports.size(), 4u);  // one try and three retries, each handled by the server
    for (std::size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE("attempt " + std::to_string(i + 1));
        EXPECT_EQ(reports[i].body.value("atid", ""), "late-show");
        EXPECT_EQ(reports[i].code, "2000");
        EXPECT_EQ(reports[i].fault, i < static_cast<std::size_t>(c.timeouts) ? "timeout" : "");
    }

    // The balance holds one credit for the show, and a new show is credited again.
    UseAttemptTimeout(5.0);
    const auto info = Answer(api_->WithdrawalInfo());
    ASSERT_TRUE(info && info->data);
    EXPECT_EQ(info->data->udCoin, gameserver::kRewardCoin);
    const auto next = Answer(api_->Reward(Show("next-show")));
    ASSERT_TRUE(next && next->data);
    EXPECT_EQ(next->data->udCoin, std::to_string(2 * gameserver::kRewardCoin));
}

INSTANTIATE_TEST_SUITE_P(Scenario, TimeoutTest,
                         ::testing::Values(TimeoutCase{3, true}, TimeoutCase{4, false}),
                         [](const auto& info) { return std::to_string(info.param.timeouts) + "TimeOuts"; });

}  // namespace
}  // namespace zeph::e2e
