// The server API over HTTPS against the scripted server: every operation's request and reply, the bad
// answers (each becomes no reply, never a crash or a hang), the login's token, and the token wait.

#include "online/HttpServerApi.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "device_analytics/WireJson.h"
#include "engine/crypto/Md5.h"
#include "engine/settings/Settings.h"
#include "online/MockServerApi.h"
#include "online/OSDataManager.h"
#include "online/OnlineContext.h"
#include "online/ServerApiLocator.h"
#include "tests/online/OnlineFixture.h"

namespace zeph::onlinetest {
namespace {

using engine::LogLevel;

const std::string kLoginReply =
    R"({"code":"2000","msg":"ok","uid":"u1","st":1700000000999,"notice":{"msg":"hi","type":"t"},)"
    R"("data":{"accessToken":")" +
    std::string(kToken) +
    R"(","udCoin":1000,"udAmount":0.205088,"countryCode":"ID","userNo":"1111","currencyCode":"IDR"}})";

class ServerApiTest : public OnlineTest {
  protected:
    void SetUp() override {
        OnlineTest::SetUp();
        ArriveDeviceInfo();
        OnlineContext::Current().advertisingId = [] { return std::string("gaid-77"); };
        server_.SetReply("/user/login", kLoginReply);
        api_ = std::make_unique<HttpServerApi>(Builder());
    }
    void TearDown() override {
        api_.reset();
        OnlineTest::TearDown();
    }

    // The device information a request carried, read as the server reads it.
    static DeviceInfo InfoOf(const SeenRequest& seen) {
        std::string text = seen.query.count("info") ? seen.query.at("info") : "";
        for (char& c : text) c = c == '-' ? '+' : c == '_' ? '/' : c;
        while (text.size() % 4 != 0) text.push_back('=');
        auto parsed = wire::FromJson<DeviceInfo>(ScriptedGameServer::Decrypt(text));
        return parsed.record.value_or(DeviceInfo{});
    }

    std::unique_ptr<HttpServerApi> api_;
};

struct OperationCase {
    const char* name;
    const char* path;
    const char* method;
    std::string reply;
    std::string requestJson;  // the decrypted body the server must see; empty for none
    std::function<void(HttpServerApi&)> run;
};

std::vector<OperationCase> Operations() {
    return {
        {"Login", "/user/login", "POST", kLoginReply, "",
         [](HttpServerApi& api) {
             auto task = api.Login();
             const auto reply = Await(task);
             ASSERT_TRUE(reply && reply->data);
             EXPECT_EQ(reply->code, "2000");
             EXPECT_EQ(reply->st, 1700000000999);
             EXPECT_EQ(reply->notice->msg, "hi");
             EXPECT_EQ(reply->data->udCoin, 1000);
             EXPECT_EQ(reply->data->udAmount.ToString(), "0.205088");
             EXPECT_EQ(OSDataManager::Instance().GetAccessToken(), std::string(kToken));
         }},
        {"Strategy", "/st", "POST",
         R"({"code":"2000","data":{"earningSwitch":1,"dsaSw":1,"adConf":{"MAX_ID":{"REWARDED_VIDEO":["r1","r2"]},)"
         R"("maxAppKey":"mk"}}})",
         R"({"scene":"START","ipInfo":{"ip":"","city":"","region":"","country":"","loc":"","org":"","postal":"","timezone":""}})",
         [](HttpServerApi& api) {
             ADStrategyRequestData request;
             request.scene = "START";
             auto task = api.Strategy(request);
             const auto reply = Await(task);
             ASSERT_TRUE(reply && reply->data && reply->data->adConf && reply->data->adConf->MAX_ID);
             EXPECT_EQ(reply->data->earningSwitch, 1);
             EXPECT_EQ(reply->data->adConf->MAX_ID->REWARDED_VIDEO, (std::vector<std::string>{"r1", "r2"}));
             EXPECT_EQ(reply->data->adConf->maxAppKey, "mk");
         }},
        {"GetChangeCountryList", "/user/changeCountryList", "GET",
         R"({"code":"2000","data":{"detail":[{"countryCode":"BR","countryName":"Brasil"},{"countryCode":"ID"}]}})",
         "",
         [](HttpServerApi& api) {
             auto task = api.GetChangeCountryList();
             const auto reply = Await(task);
             ASSERT_TRUE(reply && reply->data);
             ASSERT_EQ(reply->data->detail.size(), 2u);
             EXPECT_EQ(reply->data->detail[0].countryName, "Brasil");
             EXPECT_FALSE(reply->data->detail[1].countryName);
         }},
        {"ChangeCountry", "/user/changeCountry", "POST", R"({"code":"2000","notice":{"msg":"成功"}})",
         R"({"countryCode":"BR"})",
         [](HttpServerApi& api) {
             ChangeCountryRequestData request;
             request.countryCode = "BR";
             auto task = api.ChangeCountry(request);
             const auto reply = Await(task);
             ASSERT_TRUE(reply);
             EXPECT_EQ(reply->notice->msg, "成功");
             EXPECT_FALSE(reply->data);
         }},
        {"Reward", "/reward/imp", "POST",
         R"({"code":"2000","data":{"udAmount":"1.23","rewardCoin":"100","doubleSwitch":"t"}})",
         R"({"scene":"COMMON","ecpm":12.5,"atid":"at-1","auid":"","pbTs":1700000000000,"peTs":1700000030000,)"
         R"("pDur":30000,"adPlatform":"MAX","adFormat":"","adNetwork":"","userSrc":"","lastC":"3,4","tatid":""})",
         [](HttpServerApi& api) {
             RewardRequestData request;
             request.scene = "COMMON";
             request.ecpm = 12.5f;
             request.atid = "at-1";
             request.pbTs = 1700000000000;
             request.peTs = 1700000030000;
             request.pDur = 30000;
             request.adPlatform = "MAX";
             request.lastC = "3,4";
             auto task = api.Reward(request);
             const auto reply = Await(task);
             ASSERT_TRUE(reply && reply->data);
             EXPECT_EQ(reply->data->rewardCoin, "100");
             EXPECT_EQ(reply->data->udAmount, "1.23");
             EXPECT_FALSE(reply->data->udCoin);  // absent, not "": the balance setter skips it
         }},
        {"Withdrawal", "/withdrawal/obtain", "POST", R"({"code":"2000"})",
         R"({"withdrawalType":1,"accountNo":"0812","email":"","fullName":"A B","documentType":"",)"
         R"("documentId":"","customWithdrawalAmount":5,"paymentProviderId":2,"paymentProviderItemId":11})",
         [](HttpServerApi& api) {
             WithdrawalRequestData request;
             request.withdrawalType = 1;
             request.accountNo = "0812";
             request.fullName = "A B";
             request.customWithdrawalAmount = 5;
             request.paymentProviderId = 2;
             request.paymentProviderItemId = 11;
             auto task = api.Withdrawal(request);
             const auto reply = Await(task);
             ASSERT_TRUE(reply);
             EXPECT_EQ(reply->code, "2000");
         }},
        {"WithdrawalRecord", "/withdrawal/record", "POST",
         R"({"code":"2000","data":{"record":[{"amount":0.5,"coin":1000,"status":1,"createTime":"2023-11-03  11:00"}]}})",
         R"({"pageNum":0,"pageSize":0,"status":1})",
         [](HttpServerApi& api) {
             WithdrawalRecordRequestData request;
             request.status = 1;
             auto task = api.WithdrawalRecord(request);
             const auto reply = Await(task);
             ASSERT_TRUE(reply && reply->data);
             ASSERT_EQ(reply->data->record.size(), 1u);
             EXPECT_EQ(reply->data->record[0].createTime, "2023-11-03  11:00");
         }},
        {"WithdrawalInfo", "/withdrawal/info", "GET",
         R"({"code":"2000","data":{"udAmount":1.5,"paymentProviders":[{"id":3,"items":[{"id":10,"coin":50}]}]}})",
         "",
         [](HttpServerApi& api) {
             auto task = api.WithdrawalInfo();
             const auto reply = Await(task);
             ASSERT_TRUE(reply && reply->data);
             ASSERT_EQ(reply->data->paymentProviders.size(), 1u);
             EXPECT_EQ(reply->data->paymentProviders[0].name, "PayerMax");
             EXPECT_EQ(reply->data->paymentProviders[0].items[0].coin, 50);
         }},
        {"ProductReferral", "/common/productReferral/get", "GET",
         R"({"code":"2000","data":{"products":[{"bundle":"com.other","title":"Other"}]}})", "",
         [](HttpServerApi& api) {
             auto task = api.ProductReferral();
             const auto reply = Await(task);
             ASSERT_TRUE(reply && reply->data);
             ASSERT_EQ(reply->data->products.size(), 1u);
             EXPECT_EQ(reply->data->products[0].title, "Other");
         }},
        {"IpInfo", "/", "GET", R"({"ip":"127.0.0.1","country":"ZZ","timezone":"UTC"})", "",
         [](HttpServerApi& api) {
             auto task = api.IpInfo();
             const auto reply = Await(task);
             ASSERT_TRUE(reply && reply->data);
             EXPECT_EQ(reply->data->country, "ZZ");
             EXPECT_FALSE(reply->code);
         }},
    };
}

TEST_F(ServerApiTest, EachOperationSendsItsRequestAndReadsItsReply) {
    StoreToken(std::string(kToken));
    for (const OperationCase& c : Operations()) {
        SCOPED_TRACE(c.name);
        server_.SetReply(c.path, c.reply);
        const std::size_t before = server_.Seen().size();
        c.run(*api_);
        const auto seen = server_.Seen();
        ASSERT_EQ(seen.size(), before + 1);
        const SeenRequest& request = seen.back();
        EXPECT_EQ(request.path, c.path);
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.plainBody, c.requestJson);
        if (std::string_view(c.path) == "/") {
            EXPECT_TRUE(request.query.empty());  // the IP service gets none of the game's query
            continue;
        }
        EXPECT_EQ(request.query.at("svn"), "1.0.0");
        EXPECT_EQ(request.query.at("bundle"), kPackage);
        const DeviceInfo info = InfoOf(request);
        EXPECT_EQ(info.tedid, std::string(kAppCode) + "@a1b2c3");
        EXPECT_EQ(info.ifa, "gaid-77");
        EXPECT_EQ(info.vs, engine::crypto::Md5Hex(std::string(kPackage) + "1.0.02.1.0" +
                                                  std::to_string(info.ts) + std::string(kSalt)));
    }
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "ServerSt"), 1);
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "ServerLogin"), 1);
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "ServerLoginFail"), 0);
}

TEST_F(ServerApiTest, OperationsWithoutAServerSideAnswerNothingAndSendNothing) {
    auto query = api_->WithdrawalOrderQuery();
    EXPECT_FALSE(Await(query));
    auto info = api_->GetUserInfo();
    EXPECT_FALSE(Await(info));
    EXPECT_TRUE(server_.Seen().empty());
    EXPECT_TRUE(capture_->Has("HttpServerApi.WithdrawalOrderQuery is not implemented; no request is sent"));
    EXPECT_TRUE(capture_->Has("HttpServerApi.GetUserInfo is not implemented; no request is sent"));
}

struct BadAnswerCase {
    const char* name;
    std::vector<Answer> answers;
    bool decodeError;  // the reply came but could not be read
    bool gaveUp;       // the transport's final line
};

const BadAnswerCase kBadAnswers[] = {
    {"GarbageBase64", {Answer::Garbage}, true, false},
    {"AnotherKey", {Answer::OtherKey}, true, false},
    {"CutCiphertext", {Answer::CutCipher}, true, false},
    {"CutJson", {Answer::CutJson}, true, false},
    {"MarkerBody", {Answer::MinusOne}, false, false},
    {"EmptyBody", {Answer::Empty}, false, false},
    {"Http500", {Answer::Http500, Answer::Http500, Answer::Http500, Answer::Http500}, false, true},
};

class ServerApiBadAnswerTest : public ServerApiTest, public ::testing::WithParamInterface<BadAnswerCase> {};

TEST_P(ServerApiBadAnswerTest, EveryOperationGetsNoReplyAndTheStatedLines) {
    const BadAnswerCase& c = GetParam();
    StoreToken(std::string(kToken));
    const struct {
        const char* name;
        const char* path;
        std::function<bool(HttpServerApi&)> replied;
    } operations[] = {
        {"Reward", "/reward/imp",
         [](HttpServerApi& api) {
             auto task = api.Reward({});
             return Await(task).has_value();
         }},
        {"ChangeCountry", "/user/changeCountry",
         [](HttpServerApi& api) {
             auto task = api.ChangeCountry({});
             return Await(task).has_value();
         }},
        {"WithdrawalInfo", "/withdrawal/info",
         [](HttpServerApi& api) {
             auto task = api.WithdrawalInfo();
             return Await(task).has_value();
         }},
    };
    for (const auto& op : operations) {
        SCOPED_TRACE(op.name);
        capture_->Clear();
        server_.SetReply(op.path,
                         R"({"code":"2000","msg":"a longer message so that half of it is cut JSON"})");
        server_.Script(op.path, c.answers);
        EXPECT_FALSE(op.replied(*api_));
        EXPECT_EQ(capture_->HasPart(std::string("HttpServerApi.") + op.name + ": the reply cannot be read ("),
                  c.decodeError);
        EXPECT_EQ(capture_->Has("-----------request timeOut ------ 重复请求3次还是超时"), c.gaveUp);
        // The next call is answered normally: nothing was left stuck.
        EXPECT_TRUE(op.replied(*api_));
    }
}

TEST_P(ServerApiBadAnswerTest, LoginYieldsNoReplyAndReportsItsFailure) {
    const BadAnswerCase& c = GetParam();
    server_.Script("/user/login", c.answers);
    auto task = api_->Login();
    EXPECT_FALSE(Await(task));
    EXPECT_FALSE(OSDataManager::Instance().GetAccessToken());
    EXPECT_EQ(events_.front(), "ServerLogin");
    // The marker and an exhausted transport are "no answer"; anything else that came is an unusable one.
    const bool unusable = c.decodeError || c.answers.front() == Answer::Empty;
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "ServerLoginFail"), unusable ? 1 : 0);
    EXPECT_EQ(capture_->HasPart("HttpRequest.Login: the reply cannot be used: "), unusable);
}

INSTANTIATE_TEST_SUITE_P(ServerApi, ServerApiBadAnswerTest, ::testing::ValuesIn(kBadAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerApiTest, LoginReplyWithoutDataIsYieldedWithoutStoringAToken) {
    server_.SetReply("/user/login", R"({"code":"4001","msg":"expired"})");
    auto task = api_->Login();
    const auto reply = Await(task);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, "4001");
    EXPECT_FALSE(OSDataManager::Instance().GetAccessToken());
    EXPECT_EQ(events_, (std::vector<std::string>{"ServerLogin", "ServerLoginFail"}));
}

TEST_F(ServerApiTest, LoginStoresTheTokenAndLogsTheReplyWithoutIt) {
    auto task = api_->Login();
    ASSERT_TRUE(Await(task));
    EXPECT_EQ(OSDataManager::Instance().GetAccessToken(), std::string(kToken));
    EXPECT_TRUE(OSDataManager::Instance().isDirty);
    EXPECT_TRUE(capture_->Has("access_token-- OSDataManager.Instance.access_token"));
    EXPECT_TRUE(capture_->HasPart(R"("data":{"accessToken":"","udCoin":1000)"));
    // TearDown checks that no line carries the token itself.
}

TEST_F(ServerApiTest, RequestMadeBeforeLoginGoesOutOnceATokenIsStored) {
    ASSERT_FALSE(OSDataManager::Instance().GetAccessToken());
    ADStrategyRequestData request;
    request.scene = "START";
    auto strategy = api_->Strategy(request);
    testsupport::PumpMainLoop(20);
    EXPECT_FALSE(strategy.IsCompleted());
    EXPECT_EQ(server_.Count("/st"), 0);

    auto login = api_->Login();
    ASSERT_TRUE(Await(login));
    ASSERT_TRUE(Await(strategy));
    const auto seen = server_.Seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/user/login");
    EXPECT_FALSE(seen[0].token);
    EXPECT_EQ(seen[1].path, "/st");
    EXPECT_EQ(seen[1].token, std::string(kToken));
}

TEST_F(ServerApiTest, AnEmptySavedTokenDoesNotWaitAndSendsNoHeader) {
    StoreToken(std::string());
    auto task = api_->WithdrawalInfo();
    ASSERT_TRUE(Await(task));
    ASSERT_EQ(server_.Seen().size(), 1u);
    EXPECT_FALSE(server_.Seen()[0].token);
}

TEST_F(ServerApiTest, WithoutDeviceInformationTheInfoParameterIsEmpty) {
    OSDataManager::Instance().deviceInfo.reset();
    auto task = api_->Login();
    ASSERT_TRUE(Await(task));
    EXPECT_EQ(server_.Seen().at(0).query.at("info"), "");
    EXPECT_TRUE(capture_->HasPart("/user/login?svn=1.0.0&bundle=" + std::string(kPackage) + "&info=\""));
}

TEST_F(ServerApiTest, ThreeTimeOutsThenAnAnswerStillGiveTheReply) {
    StoreToken(std::string(kToken));
    api_.reset();
    api_ = std::make_unique<HttpServerApi>(Builder(0.5));
    server_.SetReply("/reward/imp", R"({"code":"2000","data":{"rewardCoin":"7"}})");
    server_.Script("/reward/imp", {Answer::Slow, Answer::Slow, Answer::Slow});
    auto task = api_->Reward({});
    const auto reply = Await(task);
    ASSERT_TRUE(reply && reply->data);
    EXPECT_EQ(reply->data->rewardCoin, "7");
    EXPECT_EQ(server_.Count("/reward/imp"), 4);
}

TEST_F(ServerApiTest, AKeyTextThatCannotEncryptSendsNothingAndGivesNoReply) {
    StoreToken(std::string(kToken));
    HttpRequestOptions options = builder_->Options();
    options.keyText = "not-a-valid-key-length";
    HttpRequest request(options);
    HttpServerApi api(request);
    capture_->Clear();
    auto reward = api.Reward({});
    EXPECT_FALSE(Await(reward));
    auto login = api.Login();
    EXPECT_FALSE(Await(login));
    EXPECT_TRUE(server_.Seen().empty());
    // One line each, naming the key text's length and never the key text.
    EXPECT_EQ(capture_->Count(LogLevel::Error), 2u);
    EXPECT_TRUE(
        capture_->HasPart("/reward/imp: the cipher key text of 22 bytes does not key AES; nothing is sent"));
    EXPECT_FALSE(capture_->HasPart(options.keyText));
    EXPECT_TRUE(events_.empty());
}

TEST_F(ServerApiTest, AFaultThatIsNotAnUnreadableReplyReachesTheCaller) {
    StoreToken(std::string(kToken));
    OnlineContext::Current().advertisingId = []() -> std::string {
        throw std::logic_error("a fault of the program");
    };
    auto task = api_->Reward({});
    ASSERT_TRUE(testsupport::PumpMainLoopUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Status(), engine::TaskStatus::Faulted);
    EXPECT_FALSE(capture_->HasPart("HttpServerApi.Reward"));
}

TEST_F(ServerApiTest, AnAddressThatIsNotHttpsIsRefusedOnceAndNothingIsSent) {
    StoreToken(std::string(kToken));
    const std::string hostAndPort = server_.Url().substr(std::string_view("https://").size());
    const struct {
        std::string address;
        bool refused;
    } cases[] = {
        {"http://" + hostAndPort, true},   {"ftp://" + hostAndPort, true}, {hostAndPort, true}, {"", true},
        {"HTTPS://" + hostAndPort, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        capture_->Clear();
        const std::size_t before = server_.Seen().size();
        HttpRequestOptions options = builder_->Options();
        options.baseUrl = c.address;
        HttpRequest request(options);
        HttpServerApi api(request);
        EXPECT_EQ(capture_->Count(LogLevel::Error), c.refused ? 1u : 0u);
        EXPECT_EQ(capture_->HasPart("is not an https address; no request will be sent"), c.refused);
        auto login = api.Login();
        EXPECT_EQ(Await(login).has_value(), !c.refused);
        auto reward = api.Reward({});
        EXPECT_EQ(Await(reward).has_value(), !c.refused);
        EXPECT_EQ(server_.Seen().size() - before, c.refused ? 0u : 2u);
        EXPECT_EQ(capture_->Count(LogLevel::Error), c.refused ? 1u : 0u);
    }
}

TEST(ServerApiLocator, OffersTheCannedApiWithoutAServerAddressAndOneHttpApiWithIt) {
    engine::Settings::Reset();
    engine::log::Capture capture;
    EXPECT_EQ(&ServerApiLocator::Instance(), static_cast<IServerApi*>(&MockServerApi::Instance()));
    EXPECT_EQ(&ServerApiLocator::Instance(), static_cast<IServerApi*>(&MockServerApi::Instance()));
    // Said once, naming the canned API.
    const auto lines = capture.Lines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const auto& line) { return line.text.find("MockServerApi") != std::string::npos; }),
        1);
    engine::Settings::Set("online.serverUrl", "https://127.0.0.1:9");
    IServerApi& first = ServerApiLocator::Instance();
    EXPECT_EQ(&first, static_cast<IServerApi*>(&HttpServerApi::Instance()));
    EXPECT_EQ(&ServerApiLocator::Instance(), &first);
    engine::Settings::Reset();
}

}  // namespace
}  // namespace zeph::onlinetest
