// The JSON form of the server records: defaults, unknown and wrong-typed members, presence, and a round
// trip of every record through a text that sets every member.

#include <gtest/gtest.h>

#include <functional>

#include "device_analytics/WireJson.h"
#include "engine/core/Log.h"
#include "online/AppConst.h"
#include "online/OSAdConfig.h"
#include "online/OSDataSave.h"
#include "online/records/ADStrategyData.h"
#include "online/records/ChangeCountryData.h"
#include "online/records/GameConfigParam.h"
#include "online/records/IpInfo.h"
#include "online/records/LoginData.h"
#include "online/records/ProductReferralData.h"
#include "online/records/RewardData.h"
#include "online/records/URLInfoData.h"
#include "online/records/WithDrawMissionFalseData.h"
#include "online/records/WithdrawalData.h"

namespace zeph {
namespace {

namespace log = engine::log;

// Parses text as a T and writes the record out again. If parsing gave no record, the parser's
// error comes back in parentheses; every text of the table below begins with a brace, so such a
// result can never equal it, and the failed comparison prints the error.
template <class T>
std::string RoundTrip(std::string_view text) {
    const auto parsed = wire::FromJson<T>(text);
    return parsed.record ? wire::ToJson(*parsed.record) : "(" + parsed.error + ")";
}

// One record to send through the parser and the writer. The record type lives only in the
// roundTrip function: RoundTrip<T> is stored behind std::function, so one parameterised test
// serves records of different types. A new record needs just one more entry, as long as its name
// is unique and made of letters, digits and underscores, since it becomes part of the test name.
struct RoundTripCase {
    const char* name;
    // Serves as both input and expected output, so a member left out here fails the test once the
    // writer adds its default: {"isShowFullScreen":true} alone for GameConfigParam would come back
    // with the other five members as well.
    std::string text;
    std::function<std::string(std::string_view)> roundTrip;
};

// Each text sets every member of its record, in declaration order, in the writer's compact form.
const RoundTripCase kRoundTrips[] = {
    {"LoginResponseData",
     R"({"code":"2000","msg":"m","uid":"u","st":9007199254740993,"notice":{"msg":"n","type":"t"},)"
     R"("data":{"accessToken":"x","udCoin":7,"udAmount":0.205088,"countryCode":"ID","userNo":"1","currencyCode":"IDR"}})",
     RoundTrip<LoginResponseData>},
    {"InfoResponseData",
     R"({"code":"2000","msg":"","uid":"","st":1,"notice":{"msg":"","type":""},"data":{"udCoin":1,"udAmount":1.5,)"
     R"("countryCode":"BR","userNo":"2","currencyCode":"BRL"}})",
     RoundTrip<InfoResponseData>},
    {"ChangeCountryResponseListData",
     R"({"code":"2000","msg":"","uid":"","st":0,"notice":{"msg":"","type":""},"data":{"detail":[)"
     R"({"paymentProvidersLogoUrl":["a","b"],"countryCode":"BR","countryName":"Brasil","nationalFlagUrl":"f"}]}})",
     RoundTrip<ChangeCountryResponseListData>},
    {"ChangeCountryResponseData",
     R"({"code":"2000","msg":"","uid":"","st":0,"notice":{"msg":"ok","type":""},"data":{}})",
     RoundTrip<ChangeCountryResponseData>},
    {"ChangeCountryRequestData", R"({"countryCode":"RU"})", RoundTrip<ChangeCountryRequestData>},
    {"RewardRequestData",
     R"({"scene":"DOUBLE","ecpm":1.1,"atid":"a","auid":"u","pbTs":1700000000000,"peTs":1700000001000,"pDur":1000,)"
     R"("adPlatform":"TopOn","adFormat":"f","adNetwork":"n","userSrc":"s","lastC":"1,2","tatid":"t"})",
     RoundTrip<RewardRequestData>},
    {"RewardResponseData",
     R"({"code":"2000","msg":"","uid":"","st":0,"notice":{"msg":"","type":""},"data":{"udAmount":"1.23",)"
     R"("rewardAmount":"100.23","udCoin":"1000","rewardCoin":"100","currencyCode":"IDR","doubleSwitch":"t"}})",
     RoundTrip<RewardResponseData>},
    {"WithdrawalRequestData",
     R"({"withdrawalType":1,"accountNo":"a","email":"","fullName":"f","documentType":"d","documentId":"i",)"
     R"("customWithdrawalAmount":2,"paymentProviderId":3,"paymentProviderItemId":4})",
     RoundTrip<WithdrawalRequestData>},
    {"WithdrawalResponseData",
     R"({"code":"2000","msg":"","uid":"","st":0,"notice":{"msg":"","type":""},"data":{"orderId":"o","reduceCoin":1,)"
     R"("reduceAmount":2,"udAmount":3.5,"udAvailableAmount":4,"udPendingAmount":5,"udCoin":6,"status":7,)"
     R"("currencyCode":"c","commissionAmount":0.1,"commissionCion":8}})",
     RoundTrip<WithdrawalResponseData>},
    {"WithdrawalRecordRequestData", R"({"pageNum":1,"pageSize":2,"status":3})",
     RoundTrip<WithdrawalRecordRequestData>},
    {"WithdrawalRecordResponseData",
     R"({"code":"2000","msg":"","uid":"","st":0,"notice":{"msg":"","type":""},"data":{"record":[{"amount":0.5,)"
     R"("coin":1000,"status":1,"createTime":"2023-11-03  11:00","orderId":1,"currencyCode":"IDR","commissionSwitch":0,)"
     R"("commissionAmount":1.1,"commissionCoin":1,"countryCode":"ID"}]}})",
     RoundTrip<WithdrawalRecordResponseData>},
    {"WithdrawalInfoResponseData",
     R"({"code":"2000","msg":"","uid":"","st":0,"notice":{"msg":"","type":""},"data":{"udAmount":1.23456,)"
     R"("udAvailableAmount":1.0,"udPendingAmount":0.0,"udCoin":2000,"countryCode":"ID","currencyCode":"IDR",)"
     R"("nationalFlagUrl":"f","paymentProviders":[{"id":1,"name":"ID","logoUrl":"$$$","accountNoType":"t",)"
     R"("inputParams":{"accountNo":{"inputType":"PHONE_NUMBER","displayText":"Phone"},"fullName":{"require":"t",)"
     R"("displayText":"Name"},"document":{"require":"t","documentType":[{"showName":"ID card","requestValue":"ID"}],)"
     R"("documentId":{"inputType":"NUMBER","displayText":"No."}}},"items":[{"id":10,"amount":0.01,"coin":50,)"
     R"("currencyCode":"IDR","remainTimes":1,"allTimes":1,"commissionAmount":0.1,"commissionCoin":1,)"
     R"("commissionSwitch":1,"maxWithdrawalAmount":9,"minWithdrawalAmount":1,"type":1}]}]}})",
     RoundTrip<WithdrawalInfoResponseData>},
    {"WithdrawalOrderQueryRequestData", R"({"orderId":5})", RoundTrip<WithdrawalOrderQueryRequestData>},
    {"WithdrawalOrderQueryResponseData",
     R"({"code":"2000","msg":"","uid":"","st":0,"notice":{"msg":"","type":""},"data":{"orderId":1,"status":2,)"
     R"("coin":3,"currencyCode":"c","commissionSwitch":1,"commissionAmount":0.5,"commissionCoin":4,)"
     R"("countryCode":"ID","amount":2.5}})",
     RoundTrip<WithdrawalOrderQueryResponseData>},
    {"ADStrategyRequestData",
     R"({"scene":"REWARD","ipInfo":{"ip":"1","city":"c","region":"r","country":"k","loc":"l","org":"o",)"
     R"("postal":"p","timezone":"z"}})",
     RoundTrip<ADStrategyRequestData>},
    {"ADStrategyResponseData",
     R"({"code":"2000","msg":"","uid":"","st":0,"notice":{"msg":"","type":""},"data":{"earningSwitch":1,"dsaSw":1,)"
     R"("interactiveAdUrl":"https://ad.example/?g=__GAID__","groupLink":"g","adConf":{"IRONSOURCE":["BANNER"],)"
     R"("MAX_ID":{"BANNER":["b"],"REWARDED_VIDEO":["r"],"INTERSTITIAL":["i"],"SPLASH":["s"]},)"
     R"("TOPON_ID":{"BANNER":[],"REWARDED_VIDEO":["t"],"INTERSTITIAL":[],"SPLASH":[]},)"
     R"("BIGO_ID":{"BANNER":[],"REWARDED_VIDEO":[],"INTERSTITIAL":[],"SPLASH":[]},"maxAppKey":"mk",)"
     R"("ironSourceAppKey":"ik","topOnAppKey":"tk","topOnAppId":"ti","bigoAppId":"bi"},"stopSubAdSrc":["x"]}})",
     RoundTrip<ADStrategyResponseData>},
    {"IpInfoResponseData",
     R"({"code":"","msg":"","uid":"","st":0,"notice":{"msg":"","type":""},"data":{"ip":"1","city":"c",)"
     R"("region":"r","country":"k","loc":"l","org":"o","postal":"p","timezone":"z"}})",
     RoundTrip<IpInfoResponseData>},
    {"ProductReferralResponseData",
     R"({"code":"2000","msg":"","uid":"","st":0,"notice":{"msg":"","type":""},"data":{"products":[{"bundle":"b",)"
     R"("title":"t","iconUrl":"i","downloadUrl":"d","desc":"e"}]}})",
     RoundTrip<ProductReferralResponseData>},
    {"GameConfigParam",
     R"({"hall_redPacket_interval":31,"game_video_time_limit":32,"game_video_synthesisTimes_limit":2,)"
     R"("isShowFullScreen":true,"passLv_video_time_limit":3,"isShowFullScree_gameRedPacket":false})",
     RoundTrip<GameConfigParam>},
    {"WithDrawMissionFalseData",
     R"({"amountList":[{"amount":1,"number":2,"dailyWithdrawalTimes":3,"alreadyLevel":4,"needLevel":5,)"
     R"("alreadyLoginDays":6,"needLoginDays":7,"adWatchedCount":8}]})",
     RoundTrip<WithDrawMissionFalseData>},
    {"RemoteData",
     R"({"accountData":"a","fRBData":"b","savingPot":"c","rBData":"d","gameData":"e","taskData":"f",)"
     R"("levelData":"g","dotData":"h","timeData":"i"})",
     RoundTrip<RemoteData>},
};

class RecordRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// The comparison is on text, so it also catches a changed order, a lost digit or a renamed member.
// The st value 9007199254740993 in the login entry is 2 to the power 53 plus 1, which a double
// cannot hold: passing through one would give 9007199254740992 and fail here.
TEST_P(RecordRoundTripTest, EveryMemberComesBackUnderItsNameAndInOrder) {
    log::Capture capture;
    EXPECT_EQ(GetParam().roundTrip(GetParam().text), GetParam().text);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
}

INSTANTIATE_TEST_SUITE_P(Records, RecordRoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Records, EmptyObjectGivesDefaultsAndIsNoSuccess) {
    const auto reply = wire::FromJson<WithdrawalInfoResponseData>("{}");
    ASSERT_TRUE(reply.record);
    // code, msg, uid and data are optional and stay unset, while st is a plain number that falls
    // back to 0, so for st a missing member and a sent 0 look alike.
    EXPECT_FALSE(reply.record->code);
    EXPECT_FALSE(reply.record->msg);
    EXPECT_FALSE(reply.record->uid);
    EXPECT_EQ(reply.record->st, 0);
    // An empty optional is unequal to any value, so a reply without a code counts as no success
    // without a separate presence check.
    EXPECT_FALSE(reply.record->code == kCodeSuccess);
    EXPECT_FALSE(reply.record->data);
    // Absent texts are written empty and absent records with their defaults.
    EXPECT_EQ(
        wire::ToJson(*reply.record),
        R"({"code":"","msg":"","uid":"","st":0,"notice":{"msg":"","type":""},"data":{"udAmount":0.0,)"
        R"("udAvailableAmount":0.0,"udPendingAmount":0.0,"udCoin":0,"countryCode":"","currencyCode":"",)"
        R"("nationalFlagUrl":"","paymentProviders":[]}})");

    // The array holds one empty object. It still makes an element, built from the defaults, where
    // name and logoUrl share the same fixed text instead of being empty, and items has no entries.
    const auto withData = wire::FromJson<WithdrawalInfoResponseData>(R"({"data":{"paymentProviders":[{}]}})");
    ASSERT_TRUE(withData.record && withData.record->data);
    ASSERT_EQ(withData.record->data->paymentProviders.size(), 1u);
    EXPECT_EQ(withData.record->data->paymentProviders[0].name, "PayerMax");
    EXPECT_EQ(withData.record->data->paymentProviders[0].logoUrl, "PayerMax");
    EXPECT_TRUE(withData.record->data->paymentProviders[0].items.empty());
    // None of the number defaults is 0 (they are 30, 30, 1 and 1), and the two flags start
    // differently, false and true, so zeroing the members would not do.
    EXPECT_EQ(
        wire::ToJson(GameConfigParam{}),
        R"({"hall_redPacket_interval":30,"game_video_time_limit":30,"game_video_synthesisTimes_limit":1,)"
        R"("isShowFullScreen":false,"passLv_video_time_limit":1,"isShowFullScree_gameRedPacket":true})");
}

// A request built from nothing still names its members, nested ones included, with empty strings
// as values. Leaving a text empty therefore does not keep it out of the request: an unset email
// goes out as "email":"".
TEST(Records, RequestsCarryTheirEmptyMembers) {
    EXPECT_EQ(
        wire::ToJson(ADStrategyRequestData{}),
        R"({"scene":"","ipInfo":{"ip":"","city":"","region":"","country":"","loc":"","org":"","postal":"",)"
        R"("timezone":""}})");
    const std::string withdrawal = wire::ToJson(WithdrawalRequestData{});
    EXPECT_NE(withdrawal.find(R"("email":"")"), std::string::npos);
    EXPECT_EQ(WithDrawJsonMissionFalseData{}.dailyWithdrawalTimes, 1);
    EXPECT_TRUE(URLInfoData{}.adb);
}

// Each row is parsed as LoginResponseData, and the parse as a whole must succeed in all of them: a
// member that does not fit costs only itself, and null or an unknown name does not even count as a
// misfit.
TEST(Records, WrongTypedMembersKeepTheirDefaultsWithAWarningAndUnknownOnesAreIgnored) {
    const struct {
        const char* name;
        const char* text;
        // Judges the record of one row. Several of these read through r.data without checking it,
        // which relies on the parser creating data whenever the text has an object there, even if
        // a member inside is refused.
        std::function<bool(const LoginResponseData&)> holds;
        // The exact count matters where the value alone cannot decide: udCoin given as 4294967296,
        // 2 to the power 32, must stay 0, but cutting it to 32 bits would give 0 too, so only the
        // warning shows that it was refused. In contrast, 3.0 is taken as 3 with no warning, since
        // nothing is lost.
        std::size_t warnings;
    } cases[] = {
        {"TextAsNumber", R"({"code":2000,"msg":"kept"})",
         [](const auto& r) { return !r.code && r.msg == "kept"; }, 1},
        {"NumberAsText", R"({"st":"12","data":{"udCoin":"5","udAmount":1.5}})",
         [](const auto& r) {
             // st and udCoin come as strings and are refused one by one, hence two warnings;
             // udAmount beside udCoin is still read, so a bad member does not discard the record
             // around it.
             return r.st == 0 && r.data->udCoin == 0 && r.data->udAmount.ToString() == "1.5";
         },
         2},
        {"FractionForAnInt", R"({"data":{"udCoin":1.5}})", [](const auto& r) { return r.data->udCoin == 0; },
         1},
        {"WholeRealForAnInt", R"({"data":{"udCoin":3.0}})", [](const auto& r) { return r.data->udCoin == 3; },
         0},
        {"IntOutOfRange", R"({"data":{"udCoin":4294967296}})",
         [](const auto& r) { return r.data->udCoin == 0; }, 1},
        {"ArrayForARecord", R"({"data":[],"notice":"x"})", [](const auto& r) { return !r.data && !r.notice; },
         2},
        {"NullLeavesAbsent", R"({"code":null,"data":null})", [](const auto& r) { return !r.code && !r.data; },
         0},
        {"UnknownMembers", R"({"extra":{"a":[1]},"data":{"more":true,"userNo":"7"}})",
         [](const auto& r) { return r.data->userNo == "7"; }, 0},
        {"SixtyFourBit", R"({"st":9223372036854775807})",
         [](const auto& r) { return r.st == 9223372036854775807; }, 0},
        // A repeated key: the last one counts, and a record it holds starts again from its defaults.
        {"RepeatedKeyLastCounts",
         R"({"msg":"a","data":{"udCoin":1,"userNo":"7"},"msg":"b","data":{"udCoin":2}})",
         [](const auto& r) { return r.msg == "b" && r.data->udCoin == 2 && !r.data->userNo; }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so the warnings of one do not add to the count of the next.
        log::Capture capture;
        const auto parsed = wire::FromJson<LoginResponseData>(c.text);
        ASSERT_TRUE(parsed.record);
        EXPECT_TRUE(c.holds(*parsed.record));
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.warnings);
    }
}

TEST(Records, OnlyTextThatIsNoJsonObjectFails) {
    // Three outcomes are told apart: a record, a failure, and neither. Empty text is the third
    // kind, with no record but also no failure, so a caller that tests only Failed() must not go
    // on to dereference record.
    const struct {
        const char* text;
        bool record;
        bool failed;
    } cases[] = {{"", false, false},
                 {"{", false, true},
                 {"[]", false, true},
                 {"\"x\"", false, true},
                 {"not json", false, true},
                 {"{}", true, false},
                 {"{\"code\":\"\xff\"}", false, true}};
    // The last row has the shape of a whole object, but the byte 0xFF cannot occur in UTF-8, so it
    // fails too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = wire::FromJson<RewardResponseData>(c.text);
        EXPECT_EQ(parsed.record.has_value(), c.record);
        EXPECT_EQ(parsed.Failed(), c.failed);
    }
    // Text cut short says only that it failed: no warning about a member read before the cut.
    log::Capture capture;
    // Both closing braces are missing. Read member by member, code 5 and udCoin "x" would each
    // earn a wrong-type warning, as in the table of the test above; expecting none means that
    // warnings may go out only once the whole text has proved to be valid JSON.
    EXPECT_TRUE(wire::FromJson<LoginResponseData>(R"({"code":5,"data":{"udCoin":"x")").Failed());
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
}

// This reply carries its amounts as JSON strings, unlike the login reply, where udCoin is a
// number. The record keeps the text as sent, and turning it into a number is left to the reader.
TEST(Records, RewardNumbersStayTexts) {
    const auto parsed =
        wire::FromJson<RewardResponseData>(R"({"data":{"rewardCoin":"100","udAmount":"1.23"}})");
    ASSERT_TRUE(parsed.record && parsed.record->data);
    EXPECT_EQ(parsed.record->data->rewardCoin, "100");
    EXPECT_EQ(std::stoi(*parsed.record->data->rewardCoin), 100);
    // udCoin was not sent, so it stays unset rather than becoming an empty text or "0".
    EXPECT_FALSE(parsed.record->data->udCoin);
}

}  // namespace
}  // namespace zeph
