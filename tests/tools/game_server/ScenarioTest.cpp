// Scenarios of bad answers: what the file and the control endpoint accept, and that each kind answers
// badly in the way it promises, for as many requests as it says, and then normally again.

#include "tools/game_server/lib/Scenario.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <optional>
#include <string>

#include "engine/crypto/Base64.h"
#include "engine/net/Net.h"
#include "tests/support/PumpMainLoop.h"
#include "tests/tools/game_server/WireClient.h"

namespace zeph::gameserver::test {
namespace {

// Hands back a usable Scenario whatever happens. A refused text fails the test through
// EXPECT_TRUE, with the parser's error in the message, and the caller then gets a default
// Scenario, because value_or never reads an empty optional.
Scenario MustParse(const std::string& text) {
    std::string error;
    auto scenario = Scenario::Parse(text, error);
    EXPECT_TRUE(scenario) << error;
    return scenario.value_or(Scenario{});
}

struct RefusedCase {
    const char* text;
    const char* error;  // a part of the error text
};

class ScenarioRefuses : public ::testing::TestWithParam<RefusedCase> {};

// A refusal has two halves: Parse returns nothing, and the error names the piece at fault. The
// second half is a substring search, so the wording around the expected part may change freely,
// while an error that no longer names the member or kind fails the case.
TEST_P(ScenarioRefuses, WhatItDoesNotUnderstand) {
    std::string error;
    EXPECT_FALSE(Scenario::Parse(GetParam().text, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// One bad rule refuses the whole text: in the "rule 1" case the first rule is valid and the number
// 3 after it is not, which also shows that rules are counted from 0 in the errors. A misspelled
// member such as "cuont" is an error too; were it ignored, the rule would quietly run without its
// count.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScenarioRefuses,
    ::testing::Values(RefusedCase{"{", "not JSON"}, RefusedCase{"[]", "\"rules\" array"},
                      RefusedCase{R"({"rules": [{"kind": "slow"}]})", "unknown kind \"slow\""},
                      RefusedCase{R"({"rules": [{"kind": "http500", "cuont": 2}]})",
                                  "unknown member \"cuont\""},
                      RefusedCase{R"({"rules": [{"kind": "http500", "count": 0}]})", "\"count\""},
                      RefusedCase{R"({"rules": [{"kind": "timeout", "delayMs": -5}]})", "\"delayMs\""},
                      RefusedCase{R"({"rules": [{"kind": "code"}]})", "needs a \"code\""},
                      RefusedCase{R"({"rules": [{"kind": "empty", "path": "st"}]})", "\"path\""},
                      RefusedCase{R"({"rules": [{"kind": "empty"}, 3]})", "rule 1"},
                      RefusedCase{R"({"rules": [{"kind": "patch"}]})", "needs a \"patch\" object"},
                      RefusedCase{R"({"rules": [{"kind": "patch", "patch": 3}]})", "\"patch\" object"},
                      RefusedCase{R"({"rules": [{"kind": "empty", "scene": 1}]})", "\"scene\""}));

// Rules are tried from the top, and a spent one lets the next match. Of the five requests for
// "/st", two use up rule 0, the third falls to the "*" rule and spends its single use, and the
// last two reach the third rule, which has no count and so still answers after its first use.
TEST(Scenario, TakesTheFirstMatchingRuleUntilItsCountIsUsed) {
    Scenario scenario = MustParse(R"({"rules": [
        {"path": "/st", "kind": "empty", "count": 2},
        {"path": "*", "kind": "http500", "count": 1},
        {"path": "/st", "kind": "minusOne"}]})");
    std::vector<std::string> kinds;
    for (int i = 0; i < 5; ++i) {
        // Take spends a use of the rule it returns, so each call changes the scenario and the
        // order of the calls decides the list below.
        const auto rule = scenario.Take("/st");
        kinds.emplace_back(rule ? FaultKindName(rule->kind) : "none");
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"empty", "empty", "http500", "minusOne", "minusOne"}));
    EXPECT_FALSE(scenario.Take("/user/login")) << "the rule for every path is used up";
    // A spent rule stays in the JSON with 0 remaining and is not dropped, so the indexes of the
    // rules after it do not shift.
    EXPECT_EQ(scenario.ToJson()["rules"][0]["remaining"], 0);
}

// A rule that names a scene is passed over both when the request has a different scene and when it
// has none at all. Only the exact "REWARD" gets it, and the rule then brings its patch along as
// parsed JSON.
TEST(Scenario, ARuleWithASceneMatchesOnlyRequestsOfThatScene) {
    Scenario scenario = MustParse(R"({"rules": [
        {"path": "/st", "kind": "patch", "scene": "REWARD", "patch": {"data": {"dsaSw": 1}}}]})");
    EXPECT_FALSE(scenario.Take("/st", "START"));
    EXPECT_FALSE(scenario.Take("/st"));
    const auto rule = scenario.Take("/st", "REWARD");
    // ASSERT and not EXPECT, since the next line dereferences the optional.
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->patch, nlohmann::json::parse(R"({"data": {"dsaSw": 1}})"));
    EXPECT_EQ(scenario.ToJson()["rules"][0]["scene"], "REWARD");
}

// ---- each kind against the running server ----

// What a client sees of one bad answer, and whether the server still did the work.
struct KindCase {
    // Compared with the fault the server logs for the request, and used as the start of the test's
    // name. Several cases share "code", which is why the name generator at the end of the list
    // appends the index.
    const char* name;
    // Pasted as raw text into a JSON object that is already open, so it must be a comma-separated
    // run of members without the outer braces.
    const char* rule;  // the rule's members besides path and count
    // A plain function pointer, so the lambdas in the cases cannot capture anything. The client is
    // passed in for those that need Open, which decrypts with that client's key.
    bool (*looksBad)(const Reply& reply, const WireClient& client);
    bool handled;  // whether the reward was credited all the same
};

class ScenarioKinds : public GameServerTest, public ::testing::WithParamInterface<KindCase> {};

// The order of requests matters: the bad answer comes first, then the balance is read, and only
// then is the second reward asked for. Reading the balance after the second reward would mix its
// coins into the check of whether the first was credited.
TEST_P(ScenarioKinds, AnswerBadlyOnceThenNormally) {
    ASSERT_EQ(client_.Login().Code(), "2000");
    // For the first case the text becomes {"rules": [{"path": "/reward/imp", "count": 1, "kind":
    // "http500"}]}. The path keeps the rule away from /user/info, so the balance check below gets
    // a normal answer.
    server_->SetScenario(MustParse(std::string(R"({"rules": [{"path": "/reward/imp", "count": 1, )") +
                                   GetParam().rule + "}]}"));
    const Reply bad = client_.Send("/reward/imp", true, {{"atid", "show-1"}});
    EXPECT_TRUE(GetParam().looksBad(bad, client_)) << bad.response.status << " " << bad.response.text;
    // The request just sent is the last in the server's log, so this must be read before anything
    // else is sent.
    EXPECT_EQ(server_->Requests().back().fault, GetParam().name);

    // The balance comes from a separate request, not from the bad reply. That matters for the
    // patch case: its reply claims a udCoin of "oops", yet the player's real balance must still
    // read 10000.
    EXPECT_EQ(client_.Send("/user/info", false).Data()["udCoin"], GetParam().handled ? 10000 : 0);
    // A new atid makes this a second ad show and not a retry of the first.
    const Reply good = client_.Send("/reward/imp", true, {{"atid", "show-2"}});
    EXPECT_EQ(good.Code(), "2000") << "the rule's one use is spent";
    EXPECT_TRUE(server_->Requests().back().fault.empty());
}

// Relies on SendRaw leaving json null when the body fails to decrypt or to parse. JSON that is not
// an object counts as a failure here as well.
bool DecryptsToJson(const Reply& reply) {
    return reply.json.is_object();
}

// The kinds break the reply at successive stages: the HTTP status, the body text, the Base64, the
// decryption, the JSON, and last the content of a well-formed reply. Each check confirms that the
// stages before its own still work, so a kind that broke too early would fail its case. The last
// member tells whether the reward was credited, as with a reply damaged only after the work was
// done.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ScenarioKinds,
    ::testing::Values(
        KindCase{"http500", R"("kind": "http500")",
                 [](const Reply& r, const WireClient&) {
                     // A 500 is an answer that did arrive, so it shows as ProtocolError; the held
                     // answers further down end in ConnectionError instead.
                     return r.response.status == 500 && r.response.result == engine::WebResult::ProtocolError;
                 },
                 false},
        KindCase{"minusOne", R"("kind": "minusOne")",
                 [](const Reply& r, const WireClient&) { return r.response.Ok() && r.response.text == "-1"; },
                 false},
        KindCase{"empty", R"("kind": "empty")",
                 [](const Reply& r, const WireClient&) { return r.response.Ok() && r.response.text.empty(); },
                 false},
        KindCase{"garbageBase64", R"("kind": "garbageBase64")",
                 [](const Reply& r, const WireClient&) {
                     return r.response.Ok() && !engine::crypto::Base64Decode(r.response.text);
                 },
                 false},
        KindCase{"otherKey", R"("kind": "otherKey")",
                 [](const Reply& r, const WireClient&) {
                     // Looks at the JSON and not at Open, because decrypting with the wrong key
                     // may still yield some bytes. What it cannot yield in practice is a JSON
                     // object.
                     return r.response.Ok() && engine::crypto::Base64Decode(r.response.text) &&
                            !DecryptsToJson(r);
                 },
                 true},
        KindCase{"cutCiphertext", R"("kind": "cutCiphertext")",
                 [](const Reply& r, const WireClient& c) {
                     // The shortened bytes were encoded again properly, so Base64 passes and it is
                     // the decryption that has to fail.
                     return r.response.Ok() && engine::crypto::Base64Decode(r.response.text) &&
                            !c.Open(r.response.text);
                 },
                 true},
        KindCase{"cutJson", R"("kind": "cutJson")",
                 [](const Reply& r, const WireClient& c) {
                     // Decryption succeeds and the text starts like an object, so only the parser
                     // can notice that the end is gone. The empty test must come before front(),
                     // which needs at least one character.
                     const auto plain = c.Open(r.response.text);
                     return plain && !plain->empty() && plain->front() == '{' && !DecryptsToJson(r);
                 },
                 true},
        KindCase{"code",
                 R"("kind": "code", "code": "4100", "notice": "Not available here", "noticeType": "toast")",
                 [](const Reply& r, const WireClient&) {
                     return r.Code() == "4100" && r.json["notice"]["msg"] == "Not available here" &&
                            r.json["notice"]["type"] == "toast" && !r.json.contains("data");
                 },
                 false},
        KindCase{"code", R"("kind": "code", "code": "4001", "notice": "Log in again")",
                 [](const Reply& r, const WireClient&) {
                     return r.Code() == "4001" && r.json["notice"]["msg"] == "Log in again";
                 },
                 false},
        KindCase{"code", R"("kind": "code", "code": "2000", "notice": "Lucky you")",
                 [](const Reply& r, const WireClient&) {
                     // Success with a notice is a normal reply that also carries the text.
                     return r.Code() == "2000" && r.json["notice"]["msg"] == "Lucky you" &&
                            r.Data()["rewardCoin"] == "10000";
                 },
                 true},
        KindCase{
            "patch", R"("kind": "patch", "patch": {"msg": null, "data": {"udCoin": "oops", "extra": [1]}})",
            [](const Reply& r, const WireClient&) {
                // Handled, then merged: members replaced, added and (null) removed.
                return r.Code() == "2000" && !r.json.contains("msg") && r.Data()["udCoin"] == "oops" &&
                       r.Data()["extra"] == nlohmann::json::array({1}) && r.Data()["rewardCoin"] == "10000";
            },
            true}),
    [](const auto& info) { return std::string(info.param.name) + std::to_string(info.index); });

// ---- time-outs: answers held past the client's time-out, `count` times, then on time ----

class ScenarioTimeouts : public GameServerTest, public ::testing::WithParamInterface<int> {};

// A late answer is still a handled request. With a count of 3 the server's log holds the login at
// 0, the held requests at 1 to 3 and the one on time at 4: count + 2 entries, with the last held
// one at index count.
TEST_P(ScenarioTimeouts, HoldTheGivenNumberOfAnswersThenAnswerOnTime) {
    const int count = GetParam();
    // The client waits a quarter of a second, the server holds answers six times as long: the margin is
    // wide on purpose, so a busy machine never blurs the two.
    constexpr double kClientTimeout = 0.25;
    ASSERT_EQ(client_.Login().Code(), "2000");
    server_->SetScenario(
        MustParse(R"({"rules": [{"path": "/reward/imp", "kind": "timeout", "delayMs": 1500, "count": )" +
                  std::to_string(count) + "}]}"));
    for (int attempt = 0; attempt < count; ++attempt) {
        // The same atid goes out on each attempt, as when a client retries one ad show. The coin
        // check below depends on it.
        const Reply late = client_.Send("/reward/imp", true, {{"atid", "show-1"}}, kClientTimeout);
        EXPECT_EQ(late.response.result, engine::WebResult::ConnectionError) << "attempt " << attempt;
    }
    // Keeps the short time-out, so this passes only if the rule is used up; with a longer one a
    // held answer could pass as well.
    const Reply onTime = client_.Send("/reward/imp", true, {{"atid", "show-1"}}, kClientTimeout);
    ASSERT_EQ(onTime.Code(), "2000");
    // Every held request was handled: the retries of one ad show credit it once.
    EXPECT_EQ(onTime.Data()["udCoin"], "10000");
    const auto requests = server_->Requests();
    ASSERT_EQ(requests.size(), static_cast<std::size_t>(count) + 2);
    EXPECT_EQ(requests[count].fault, "timeout");
    EXPECT_TRUE(requests[count + 1].fault.empty());
}

// Fewer than the client's four attempts, and all four.
INSTANTIATE_TEST_SUITE_P(Counts, ScenarioTimeouts, ::testing::Values(3, 4));

// ---- the control endpoint ----

Reply Control(const std::string& url, const std::optional<std::string>& body) {
    // A body makes it a POST that sets the scenario, no body a GET that reads it.
    engine::WebRequest request =
        body ? engine::WebRequest::Post(url, *body, "application/json") : engine::WebRequest::Get(url);
    request.timeoutSeconds = 10;
    std::optional<engine::WebResponse> answer;
    // The callback writes to a local by reference, so this function has to keep pumping the main
    // loop until the answer is in.
    engine::Net::Send(std::move(request), [&](const engine::WebResponse& r) { answer = r; });
    EXPECT_TRUE(testsupport::PumpMainLoopUntil([&] { return answer.has_value(); }));
    Reply reply;
    if (answer) {
        reply.response = *answer;
        // The control endpoint speaks plain JSON, so nothing is decrypted here. With exceptions
        // turned off, text that is not JSON gives a discarded value instead of a throw.
        reply.json = nlohmann::json::parse(answer->text, nullptr, false);
    }
    return reply;
}

// Follows one scenario through its life: set with 2 uses, kept when a bad one is refused, down to
// 1 after a single /st request, then replaced by an empty rule list, after which /st answers
// normally although a use was left.
TEST_F(GameServerTest, TheControlEndpointSetsAndShowsTheScenario) {
    const std::string url = server_->Url("/__control/scenario");
    const Reply set = Control(url, R"({"rules": [{"path": "/st", "kind": "empty", "count": 2}]})");
    ASSERT_EQ(set.response.status, 200) << set.response.text;
    EXPECT_EQ(set.json["rules"][0]["remaining"], 2);

    const Reply refused = Control(url, R"({"rules": [{"path": "/st", "kind": "nonsense"}]})");
    EXPECT_EQ(refused.response.status, 400);
    EXPECT_NE(refused.json["error"].get<std::string>().find("nonsense"), std::string::npos);

    ASSERT_EQ(client_.Login().Code(), "2000");
    EXPECT_TRUE(client_.Send("/st", true, {{"scene", "START"}}).response.text.empty())
        << "a refused scenario leaves the one before it";
    EXPECT_EQ(Control(url, std::nullopt).json["rules"][0]["remaining"], 1);
    ASSERT_EQ(Control(url, R"({"rules": []})").response.status, 200);
    EXPECT_EQ(client_.Send("/st", true, {{"scene", "START"}}).Code(), "2000");
}

struct AddressCase {
    const char* address;
    bool loopback;
};

class LoopbackAddresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(LoopbackAddresses, AreTheLoopbackInterfaceOnly) {
    EXPECT_EQ(IsLoopbackAddress(GetParam().address), GetParam().loopback) << GetParam().address;
}

// The whole 127 block counts as loopback, as do ::1 and an IPv4 loopback address mapped into IPv6.
// The text must be exactly an address: "localhost" is not looked up, and a trailing space is
// enough for a no.
INSTANTIATE_TEST_SUITE_P(Cases, LoopbackAddresses,
                         ::testing::Values(AddressCase{"127.0.0.1", true}, AddressCase{"127.8.9.10", true},
                                           AddressCase{"::1", true}, AddressCase{"::ffff:127.0.0.1", true},
                                           AddressCase{"10.0.0.7", false}, AddressCase{"128.0.0.1", false},
                                           AddressCase{"::ffff:192.168.1.2", false}, AddressCase{"::", false},
                                           AddressCase{"", false}, AddressCase{"localhost", false},
                                           AddressCase{"127.0.0.1 ", false}));

// The first IPv4 address of this machine that is not loopback, if it has one.
std::string NonLoopbackAddress() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};
    std::string found;
    // The loop ends through its condition once an address is found, instead of returning, so that
    // freeifaddrs below is always reached.
    for (ifaddrs* it = list; it != nullptr && found.empty(); it = it->ifa_next) {
        // An interface can be listed without an address, so the null test has to come before the
        // family is read.
        if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(it->ifa_addr)->sin_addr, text, sizeof text);
        if (!IsLoopbackAddress(text)) found = text;
    }
    freeifaddrs(list);
    return found;
}

TEST_F(GameServerTest, TheControlEndpointRefusesOtherInterfaces) {
    const std::string address = NonLoopbackAddress();
    if (address.empty()) GTEST_SKIP() << "this machine has no interface but loopback";
    // The client checks the certificate against the host it connects to, so the server needs one
    // issued for this address.
    const std::string name = certificates_->AddServer("IP:" + address);
    ASSERT_FALSE(name.empty()) << certificates_->Error();
    GameServerOptions options = BaseOptions();
    options.host = address;
    options.certFile = certificates_->CertFile(name);
    options.keyFile = certificates_->KeyFile(name);
    // Restart fills in the default certificate only when certFile is empty, so the one chosen
    // above is kept. It also points client_ at the new address.
    Restart(options);

    const Reply refused = Control(server_->Url("/__control/scenario"), R"({"rules": [{"kind": "empty"}]})");
    EXPECT_EQ(refused.response.status, 403);
    // The 403 alone would not show that the rule was dropped, so the scenario itself is checked.
    // This rule is valid and would have been accepted over loopback.
    EXPECT_TRUE(server_->CurrentScenario().Rules().empty());
    EXPECT_EQ(client_.Login().Code(), "2000") << "the game's paths answer on any interface";
}

}  // namespace
}  // namespace zeph::gameserver::test
