// The local game server against requests made the way the game makes them, over HTTPS: every path's
// reply in its wire form, the signature and token checks, and the player state that lasts across calls.

#include "tools/game_server/lib/GameServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "tests/tools/game_server/WireClient.h"

namespace zeph::gameserver::test {
namespace {

// Plain json keeps an object's members sorted by name, so the result is alphabetical whatever
// order the reply had. Expected lists compared with it have to be written sorted too, as in
// {"msg", "type"}.
std::vector<std::string> Keys(const nlohmann::json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// nlohmann's plain json sorts keys on parse; the reply's own order is read off the text.
std::vector<std::string> KeysInOrder(const std::string& text, const char* member) {
    const auto document = nlohmann::ordered_json::parse(text);
    // A null `member` selects the whole document. Both branches are const lvalues, so the
    // reference binds into `document` without a copy and must not outlive it. A `member` that is
    // absent makes at() throw, which fails the test.
    const auto& object = member ? document.at(member) : document;
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// One request and the shape of its answer. `dataKeys` is in wire order and compared as a whole
// list, so a key that is added, dropped or moved fails the case.
struct PathCase {
    const char* path;
    bool post;
    nlohmann::json body;
    std::vector<std::string> dataKeys;  // empty: the reply has no `data`
};

// The login, rewards and order are made in the test body, so each path is asked with the same
// player history behind it.
class GameServerPaths : public GameServerTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(GameServerPaths, AnswersAWellFormedRequestWithItsRecord) {
    ASSERT_EQ(client_.Login().Code(), "2000");
    // Enough coins for the first two withdrawal options, and an order to ask about.
    for (int i = 0; i < 12; ++i) {
        // Each reward needs its own `atid`, because a repeated one is credited once. Twelve of
        // them at 10000 coins give 120000.
        ASSERT_EQ(
            client_.Send("/reward/imp", true, {{"scene", "COMMON"}, {"atid", "seed-" + std::to_string(i)}})
                .Code(),
            "2000");
    }
    // This uses up option 10, which is allowed once, so the /withdrawal/obtain row below asks for
    // option 11. The /withdrawal/order/query row asks for order 1001, the number this order has to
    // carry: placing another order ahead of it would upset that row.
    ASSERT_EQ(client_
                  .Send("/withdrawal/obtain", true,
                        {{"withdrawalType", 1},
                         {"accountNo", "player@example.com"},
                         {"fullName", "A Player"},
                         {"paymentProviderId", 1},
                         {"paymentProviderItemId", 10}})
                  .Code(),
              "2000");

    const PathCase& c = GetParam();
    const Reply reply = client_.Send(c.path, c.post, c.body);
    ASSERT_TRUE(reply.response.Ok()) << reply.response.error;
    ASSERT_EQ(reply.Code(), "2000") << reply.json.dump();
    // The text is opened again because the order of keys has to be read from the decrypted reply
    // itself; the parsed `reply.json` has them sorted. The "2000" asserted above comes first, so
    // the dereference is reached with a reply that has already been read.
    const std::string plain = *client_.Open(reply.response.text);
    // The list is exact in both directions: a path with no `dataKeys` must leave `data` out
    // altogether, and a null or empty `data` would fail as an extra sixth key.
    std::vector<std::string> envelope = {"code", "msg", "uid", "st", "notice"};
    if (!c.dataKeys.empty()) envelope.push_back("data");
    EXPECT_EQ(KeysInOrder(plain, nullptr), envelope);
    EXPECT_EQ(Keys(reply.json["notice"]), (std::vector<std::string>{"msg", "type"}));
    // The bound asks for at least thirteen digits. A count of seconds since 1970, about ten
    // digits, would fail here.
    EXPECT_GT(reply.json["st"].get<std::int64_t>(), 1'600'000'000'000);
    if (!c.dataKeys.empty()) {
        EXPECT_EQ(KeysInOrder(plain, "data"), c.dataKeys);
    }
}

// A nullptr body becomes a JSON null, while a list of name and value pairs becomes an object. Key
// names are matched letter by letter, so `commissionCion` in the obtain row and `commissionCoin`
// in the query row are two separate wire names, and changing either side alone breaks its case.
INSTANTIATE_TEST_SUITE_P(
    EveryPath, GameServerPaths,
    ::testing::Values(
        PathCase{"/user/login",
                 true,
                 nullptr,
                 {"accessToken", "udCoin", "udAmount", "countryCode", "userNo", "currencyCode"}},
        PathCase{
            "/user/info", false, nullptr, {"udCoin", "udAmount", "countryCode", "userNo", "currencyCode"}},
        PathCase{"/user/changeCountryList", false, nullptr, {"detail"}},
        PathCase{"/user/changeCountry", true, {{"countryCode", "BR"}}, {}},
        PathCase{"/reward/imp",
                 true,
                 {{"scene", "COMMON"}, {"atid", "new-show"}},
                 {"udAmount", "rewardAmount", "udCoin", "rewardCoin", "currencyCode", "doubleSwitch"}},
        PathCase{"/withdrawal/info",
                 false,
                 nullptr,
                 {"udAmount", "udAvailableAmount", "udPendingAmount", "udCoin", "countryCode", "currencyCode",
                  "nationalFlagUrl", "paymentProviders"}},
        PathCase{"/withdrawal/obtain",
                 true,
                 {{"withdrawalType", 1},
                  {"accountNo", "player@example.com"},
                  {"fullName", "A Player"},
                  {"paymentProviderId", 1},
                  {"paymentProviderItemId", 11}},
                 {"orderId", "reduceCoin", "reduceAmount", "udAmount", "udAvailableAmount", "udPendingAmount",
                  "udCoin", "status", "currencyCode", "commissionAmount", "commissionCion"}},
        PathCase{"/withdrawal/order/query",
                 true,
                 {{"orderId", 1001}},
                 {"orderId", "status", "coin", "currencyCode", "commissionSwitch", "commissionAmount",
                  "commissionCoin", "countryCode", "amount"}},
        PathCase{"/withdrawal/record", true, {{"pageNum", 0}, {"pageSize", 0}, {"status", 2}}, {"record"}},
        PathCase{"/st",
                 true,
                 {{"scene", "START"}, {"ipInfo", nlohmann::json::object()}},
                 {"earningSwitch", "dsaSw", "interactiveAdUrl", "groupLink", "adConf", "stopSubAdSrc"}},
        PathCase{"/common/productReferral/get", false, nullptr, {"products"}}));

// The country is never set by a call here: a device made with the pt_BR locale is expected to be
// served as BR, in BRL, from its first login. The device is replaced before Login() so that the
// session belongs to it.
TEST_F(GameServerTest, WithdrawalInformationOffersTheCountrysProviders) {
    client_.device = Device("brazil-device", "pt_BR");
    ASSERT_EQ(client_.Login().Code(), "2000");
    const Reply info = client_.Send("/withdrawal/info", false);
    const auto& data = info.Data();
    EXPECT_EQ(data["countryCode"], "BR");
    EXPECT_EQ(data["currencyCode"], "BRL");
    ASSERT_FALSE(data["paymentProviders"].empty());
    const auto& provider = data["paymentProviders"][0];
    // Keys() sorts, which is why `document` stands between the other two; this does not check the
    // order on the wire.
    EXPECT_EQ(Keys(provider["inputParams"]), (std::vector<std::string>{"accountNo", "document", "fullName"}));
    for (const auto& item : provider["items"]) {
        EXPECT_EQ(item["currencyCode"], "BRL");
        // This player has placed no order yet, so each option must still have uses left. The count
        // reaches 0 once an option allowed once has been taken.
        EXPECT_GT(item["remainTimes"].get<int>(), 0);
        EXPECT_GT(item["amount"].get<double>(), 0.0);
    }
    const Reply strategy = client_.Send("/st", true, {{"scene", "REWARD"}});
    EXPECT_EQ(strategy.Data()["earningSwitch"], 1);
    EXPECT_FALSE(strategy.Data()["adConf"]["MAX_ID"]["REWARDED_VIDEO"].empty());
    EXPECT_EQ(client_.Send("/common/productReferral/get", false).Data()["products"].size(), 3u);
    EXPECT_EQ(client_.Send("/user/changeCountryList", false).Data()["detail"].size(), 5u);
}

// ---- the `info` signature ----

struct InfoCase {
    // Becomes the suffix of the test's name through the lambda at the end of the instantiation, so
    // it must be unique and made of characters GoogleTest accepts in a name, with no spaces or
    // dashes.
    const char* name;
    // Makes the `info` parameter from the client and its device record.
    std::string (*make)(const WireClient& client, nlohmann::json device);
};

// The `make` functions are lambdas without captures, since a plain function pointer cannot hold
// state. They take the device by value, so a row can alter its copy and leave the client's own
// record as it was.
class GameServerInfo : public GameServerTest, public ::testing::WithParamInterface<InfoCase> {};

// SendRaw passes the `info` on as given, which lets a broken one reach the server. Login is the
// path used because it needs no token, so a missing token cannot be the cause of the refusal. The
// refusal is a code inside a successful HTTP reply, and the request is still recorded.
TEST_P(GameServerInfo, RefusesARequestWhoseInfoDoesNotCheckOut) {
    const Reply reply = client_.SendRaw("/user/login", true, GetParam().make(client_, client_.device), "");
    ASSERT_TRUE(reply.response.Ok());
    EXPECT_EQ(reply.Code(), "4002");
    EXPECT_FALSE(reply.json.contains("data")) << "no token for a request that does not check out";
    EXPECT_EQ(server_->Requests().back().code, "4002");
}

// Writes the record as JSON text, encrypts it and encodes it in the URL-safe Base64 alphabet. The
// key is a parameter so that a row can seal with the wrong one. The result is dereferenced
// unchecked, so the key must have a length AES accepts.
std::string SealedUrlSafe(const nlohmann::json& record, std::string_view key) {
    const auto sealed = engine::crypto::AesEcbEncrypt(record.dump(), key);
    return engine::crypto::Base64UrlEncode(engine::crypto::ByteView(*sealed));
}

// `vs` is the MD5 of bundle, "1.0.0", `vn`, `ts` and salt joined without separators. With bundle
// com.zeph.game and `vn` 1.0.7 the hashed text is com.zeph.game1.0.01.0.71700000000123 followed by
// the salt. The time appears as a number and again as text, and the two must stay the same digits.
nlohmann::json Signed(nlohmann::json d) {
    d["ts"] = 1700000000123;
    d["vs"] = engine::crypto::Md5Hex(d["bundle"].get<std::string>() + "1.0.0" + d["vn"].get<std::string>() +
                                     "1700000000123" + GameServerOptions{}.salt);
    return d;
}

INSTANTIATE_TEST_SUITE_P(
    BadInfo, GameServerInfo,
    ::testing::Values(
        InfoCase{"WrongVs",
                 [](const WireClient&, nlohmann::json d) {
                     // Signed properly, then tampered with: the version name no longer matches `vs`.
                     d = Signed(d);
                     d["vn"] = "9.9.9";
                     return SealedUrlSafe(d, GameServerOptions{}.keyText);
                 }},
        InfoCase{"VsOfAnotherTime",
                 [](const WireClient&, nlohmann::json d) {
                     // The `vs` set next has the form of an MD5 digest, 32 hex digits, but was not
                     // computed from this record. The case therefore needs the server to compare
                     // the value, not just its presence or length.
                     d["ts"] = 1700000000000;
                     d["vs"] = "0123456789abcdef0123456789abcdef";
                     return SealedUrlSafe(d, GameServerOptions{}.keyText);
                 }},
        InfoCase{"NoVs",
                 [](const WireClient&, nlohmann::json d) {
                     // A record without `vs` is refused, unlike an `info` that is empty as a
                     // whole, which is accepted as absent.
                     d.erase("vs");
                     return SealedUrlSafe(d, GameServerOptions{}.keyText);
                 }},
        InfoCase{"AnotherKey", [](const WireClient&,
                                  nlohmann::json d) { return SealedUrlSafe(d, "Zx8cVb7nMq6wEr5tYu4iOp3A"); }},
        InfoCase{"NotBase64", [](const WireClient&, nlohmann::json) { return std::string("not*base64"); }},
        InfoCase{"NotJson",
                 [](const WireClient&, nlohmann::json) {
                     // dump() writes the text with its quotes, so what the server decrypts is a
                     // valid JSON string. It parses, but it is not an object and has no fields to
                     // check.
                     return SealedUrlSafe(nlohmann::json("just a text"), GameServerOptions{}.keyText);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameServerTest, AcceptsASignedInfoAndOneThatIsAbsent) {
    EXPECT_EQ(client_.Login().Code(), "2000");
    EXPECT_EQ(server_->Requests().back().infoCheck, InfoCheck::Valid);
    EXPECT_EQ(server_->Requests().back().info["androidId"], client_.device["androidId"]);
    // This is the control for the bad cases: the same two helpers, with nothing altered, give an
    // `info` that is accepted. The refusals above therefore come from what each row changes. The
    // fixed `ts` passes as well, so an old time alone is no reason for refusal.
    const std::string signedByHand = SealedUrlSafe(Signed(client_.device), GameServerOptions{}.keyText);
    EXPECT_EQ(client_.SendRaw("/user/login", true, signedByHand, "").Code(), "2000");
    // The game sends an empty info before its device record has arrived.
    const Reply reply = client_.SendRaw("/user/login", true, "", "");
    EXPECT_EQ(reply.Code(), "2000");
    EXPECT_EQ(server_->Requests().back().infoCheck, InfoCheck::Absent);
}

// ---- tokens ----

TEST_F(GameServerTest, PathsBehindLoginAnswer4001WithoutALiveToken) {
    EXPECT_EQ(client_.Send("/withdrawal/info", false).Code(), "4001") << "no token";
    // It has the form of a token but was never handed out, so a check for a non-empty header would
    // not be enough.
    client_.token = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(client_.Send("/withdrawal/info", false).Code(), "4001") << "a token never issued";

    ASSERT_EQ(client_.Login().Code(), "2000");
    EXPECT_EQ(client_.Send("/withdrawal/info", false).Code(), "2000");
    // The client goes on sending the same token; the change is on the server alone. The next login
    // replaces the client's token, after which the same request succeeds again.
    server_->ExpireTokens();
    EXPECT_EQ(client_.Send("/withdrawal/info", false).Code(), "4001") << "an expired token";
    ASSERT_EQ(client_.Login().Code(), "2000") << "logging in again needs no token";
    EXPECT_EQ(client_.Send("/withdrawal/info", false).Code(), "2000");
}

TEST_F(GameServerTest, ATokenExpiresAfterItsLifetime) {
    GameServerOptions options = BaseOptions();
    // With a lifetime of zero the token has run out by the next request, so the test needs no
    // sleep. The options take effect through Restart(), which has to come before the login that
    // issues the token.
    options.tokenLifetime = std::chrono::milliseconds(0);
    Restart(options);
    ASSERT_EQ(client_.Login().Code(), "2000");
    EXPECT_EQ(client_.Send("/st", true, {{"scene", "START"}}).Code(), "4001");
}

// ---- requests the server cannot read ----

TEST_F(GameServerTest, ABodyThatDoesNotDecryptIsABadRequest) {
    ASSERT_EQ(client_.Login().Code(), "2000");
    // The `info` is a proper one, so the refusal can come only from the body: 4000, not the 4002
    // of a bad signature. The three bodies fail at different steps, namely decoding, decryption
    // and the check that the JSON is an object.
    const std::string info = client_.Info(client_.device);
    const auto otherKey = engine::crypto::AesEcbEncrypt(R"({"atid":"x"})", "Zx8cVb7nMq6wEr5tYu4iOp3A");
    const std::vector<std::string> bodies = {
        "%%%",                                                              // not Base64
        engine::crypto::Base64Encode(engine::crypto::ByteView(*otherKey)),  // another key
        client_.Seal(nlohmann::json::array({1, 2})),                        // JSON, but not a record
    };
    for (const std::string& body : bodies) {
        const Reply reply = client_.SendRaw("/reward/imp", true, info, body);
        EXPECT_EQ(reply.Code(), "4000") << body;
        EXPECT_TRUE(server_->Requests().back().body.is_null());
    }
    EXPECT_EQ(client_.Send("/user/info", false).Data()["udCoin"], 0) << "nothing was credited";
}

// A wrong method is turned away with an HTTP status and leaves no entry in Requests(), whereas a
// request with a bad `info` gets a code in its reply and is recorded.
TEST_F(GameServerTest, AWrongMethodIsRefused) {
    const Reply reply = client_.Send("/user/login", false);
    EXPECT_EQ(reply.response.status, 405);
    EXPECT_TRUE(server_->Requests().empty());
}

// ---- player state ----

TEST_F(GameServerTest, BalanceOrdersAndRecordsLastAcrossCallsAndLogins) {
    ASSERT_EQ(client_.Login().Code(), "2000");
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(client_.Send("/reward/imp", true, {{"atid", "show-" + std::to_string(i)}}).Code(), "2000");
    }
    // Twelve rewards of 10000 coins, one US dollar a million coins.
    auto info = client_.Send("/withdrawal/info", false).Data();
    EXPECT_EQ(info["udCoin"], 120000);
    EXPECT_DOUBLE_EQ(info["udAmount"].get<double>(), 0.12);

    const nlohmann::json first = {{"accountNo", "player@example.com"},
                                  {"fullName", "A Player"},
                                  {"paymentProviderId", 1},
                                  {"paymentProviderItemId", 10}};
    const Reply order = client_.Send("/withdrawal/obtain", true, first);
    ASSERT_EQ(order.Code(), "2000");
    // The coins leave the balance when the order is placed, not when it is paid: 120000 - 10000 =
    // 110000. The three refused orders that follow must take nothing, which the same 110000 read
    // in the new session confirms.
    EXPECT_EQ(order.Data()["udCoin"], 110000);
    EXPECT_EQ(client_.Send("/withdrawal/obtain", true, first).Code(), "4302") << "option 10 is allowed once";
    nlohmann::json big = first;
    big["paymentProviderItemId"] = 12;
    EXPECT_EQ(client_.Send("/withdrawal/obtain", true, big).Code(), "4301") << "1,010,000 coins needed";
    nlohmann::json unnamed = first;
    unnamed["paymentProviderItemId"] = 11;
    unnamed["fullName"] = "";
    EXPECT_EQ(client_.Send("/withdrawal/obtain", true, unnamed).Code(), "4000") << "PayPal asks for the name";

    // A new session of the same device finds everything where it was.
    WireClient again = NewClient();
    ASSERT_EQ(again.Login().Code(), "2000");
    // The two sessions hold different tokens yet see one player, so the state belongs to the
    // device and not to the token.
    EXPECT_NE(again.token, client_.token);
    info = again.Send("/withdrawal/info", false).Data();
    EXPECT_EQ(info["udCoin"], 110000);
    // The order's 10000 coins at a million coins a dollar are 0.01, held as pending while the
    // order has status 2.
    EXPECT_DOUBLE_EQ(info["udPendingAmount"].get<double>(), 0.01);
    EXPECT_EQ(info["paymentProviders"][0]["items"][0]["remainTimes"], 0);

    const auto records = again.Send("/withdrawal/record", true, {{"status", 2}}).Data()["record"];
    ASSERT_EQ(records.size(), 1u);
    // The obtain reply carries the order id as text and the record carries it as a number, hence
    // the conversion.
    EXPECT_EQ(records[0]["orderId"], std::stoi(order.Data()["orderId"].get<std::string>()));
    EXPECT_EQ(records[0]["coin"], 10000);
    EXPECT_TRUE(again.Send("/withdrawal/record", true, {{"status", 1}}).Data()["record"].empty());
    const Reply query = again.Send("/withdrawal/order/query", true, {{"orderId", records[0]["orderId"]}});
    EXPECT_EQ(query.Data()["status"], 2);
    EXPECT_EQ(again.Send("/withdrawal/order/query", true, {{"orderId", 999}}).Code(), "4000");

    // Another device is another player.
    WireClient other = NewClient();
    other.device = Device("another-device");
    ASSERT_EQ(other.Login().Code(), "2000");
    EXPECT_EQ(other.Send("/user/info", false).Data()["udCoin"], 0);
}

// Coins are the stored balance and the amount is worked out from them for the current country.
// Here 10000 coins are 0.01 US dollars, and the expected 100.0 means 10000 rupiah to the dollar,
// while `udCoin` stays as it was.
TEST_F(GameServerTest, ChangingCountryShowsTheBalanceInItsCurrency) {
    ASSERT_EQ(client_.Login().Code(), "2000");
    ASSERT_EQ(client_.Send("/reward/imp", true, {{"atid", "a"}}).Code(), "2000");
    EXPECT_EQ(client_.Send("/user/changeCountry", true, {{"countryCode", "XX"}}).Code(), "4000");
    ASSERT_EQ(client_.Send("/user/changeCountry", true, {{"countryCode", "ID"}}).Code(), "2000");
    const auto info = client_.Send("/user/info", false).Data();
    EXPECT_EQ(info["countryCode"], "ID");
    EXPECT_EQ(info["currencyCode"], "IDR");
    EXPECT_EQ(info["udCoin"], 10000);
    EXPECT_DOUBLE_EQ(info["udAmount"].get<double>(), 100.0);
}

// `atid` identifies the reward. Sending show-7 twice and show-8 once gives 20000 coins, not 30000,
// and the retry gets the first reply's data back in full. The reward reply writes coins as text,
// "20000", while /user/info gives the number 20000.
TEST_F(GameServerTest, ARewardReportedTwiceIsCreditedOnce) {
    ASSERT_EQ(client_.Login().Code(), "2000");
    const Reply first = client_.Send("/reward/imp", true, {{"atid", "show-7"}, {"ecpm", 12.5}});
    ASSERT_EQ(first.Code(), "2000");
    EXPECT_EQ(first.Data()["rewardCoin"], "10000");
    EXPECT_EQ(first.Data()["udCoin"], "10000");
    EXPECT_EQ(first.Data()["doubleSwitch"], "t");

    const Reply retried = client_.Send("/reward/imp", true, {{"atid", "show-7"}, {"ecpm", 12.5}});
    EXPECT_EQ(retried.Data(), first.Data()) << "the first answer stands";
    EXPECT_EQ(client_.Send("/reward/imp", true, {{"atid", "show-8"}}).Data()["udCoin"], "20000");
    EXPECT_EQ(client_.Send("/reward/imp", true, {{"atid", ""}}).Code(), "4000") << "no id, no credit";
    EXPECT_EQ(client_.Send("/user/info", false).Data()["udCoin"], 20000);
}

TEST_F(GameServerTest, LogsEveryRequestDecrypted) {
    // Must exist before the first request, so that the login's line is among those searched for
    // the token, key, salt and device id.
    engine::log::Capture lines;
    ASSERT_EQ(client_.Login().Code(), "2000");
    ASSERT_EQ(client_.Send("/st", true, {{"scene", "START"}}).Code(), "2000");
    // The engine log gets one line per request and nothing secret or private.
    EXPECT_TRUE(lines.Has("game server: POST /st -> 2000"));
    for (const auto& line : lines.Lines()) {
        EXPECT_EQ(line.text.find(client_.token), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(GameServerOptions{}.keyText), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(GameServerOptions{}.salt), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(client_.device["androidId"].get<std::string>()), std::string::npos)
            << line.text;
    }
    const auto requests = server_->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/user/login");
    EXPECT_FALSE(requests[0].accessToken.has_value()) << "no token header before login";
    // A login sent without a body is recorded as an empty object; null is what a body that could
    // not be read leaves behind.
    EXPECT_EQ(requests[0].body, nlohmann::json::object());
    EXPECT_EQ(requests[0].svn, "1.0.0");
    EXPECT_EQ(requests[0].bundle, "com.zeph.game");
    EXPECT_EQ(requests[1].accessToken, client_.token);
    EXPECT_EQ(requests[1].body["scene"], "START");
    EXPECT_EQ(requests[1].contentType, "application/json;charset=utf-8");
    EXPECT_EQ(requests[1].info["vn"], "1.0.7");
    EXPECT_EQ(requests[1].code, "2000");
}

}  // namespace
}  // namespace zeph::gameserver::test
