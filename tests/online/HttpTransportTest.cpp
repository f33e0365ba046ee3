// The transport against the scripted HTTPS server: headers, attempts, the "-1" marker and its log lines.

#include "online/HttpTransport.h"

#include <gtest/gtest.h>

#include "engine/net/Net.h"
#include "online/OSDataManager.h"
#include "tests/online/OnlineFixture.h"

namespace zeph::onlinetest {
namespace {

using engine::LogLevel;

constexpr std::string_view kFirstFailure = "-----------request timeOut ------";
constexpr std::string_view kGaveUp = "-----------request timeOut ------ 重复请求3次还是超时";

class HttpTransportTest : public OnlineTest {};

TEST_F(HttpTransportTest, HeadersComeInOrderAndTheTokenOnlyWhenNotEmpty) {
    const struct {
        const char* name;
        std::optional<std::string> token;
        bool sent;
    } cases[] = {
        {"NoToken", std::nullopt, false}, {"EmptyToken", "", false}, {"Token", std::string(kToken), true}};
    HttpTransport transport;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreToken(c.token);
        engine::WebRequest request;
        transport.ApplyHeaders(request);
        std::vector<engine::WebHeader> expected = {{"Content-Type", "application/json;charset=utf-8"},
                                                   {"Accept", "application/json;charset=utf-8"}};
        if (c.sent) expected.push_back({"access_token", std::string(kToken)});
        EXPECT_EQ(request.headers, expected);
        EXPECT_TRUE(capture_->Has("access_token-- 当前的http header ak"));
    }
}

TEST_F(HttpTransportTest, EmptyPostGoesOutWithNoBytesAndTheJsonTypeAndNoTokenBeforeLogin) {
    HttpTransport transport({10.0, 4, {}});
    auto task = transport.Post(server_.Url("/user/login"), "");
    EXPECT_NE(Await(task), "-1");
    StoreToken(std::string(kToken));
    auto second = transport.Post(server_.Url("/reward/imp"), "abc");
    Await(second);

    const auto seen = server_.Seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, "");
    EXPECT_EQ(seen[0].contentType, "application/json;charset=utf-8");
    EXPECT_EQ(seen[0].accept, "application/json;charset=utf-8");
    EXPECT_FALSE(seen[0].token);
    EXPECT_EQ(seen[1].body, "abc");
    EXPECT_EQ(seen[1].token, std::string(kToken));
}

TEST_F(HttpTransportTest, ThreeTimeOutsThenAnAnswerUseTheFourthAttempt) {
    server_.Script("/withdrawal/info", {Answer::Slow, Answer::Slow, Answer::Slow});
    server_.SetReply("/withdrawal/info", R"({"code":"2000"})");
    HttpTransport transport({0.5, 4, {}});
    auto task = transport.Get(server_.Url("/withdrawal/info"));
    EXPECT_EQ(Await(task), ScriptedGameServer::Encrypt(R"({"code":"2000"})"));
    EXPECT_EQ(server_.Count("/withdrawal/info"), 4);
    const auto lines = capture_->Lines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.text == kFirstFailure; }), 1);
    EXPECT_FALSE(capture_->Has(kGaveUp));
    EXPECT_EQ(capture_->Count(LogLevel::Error), 3u);  // one "Get url = ... fail" line per timed-out attempt
}

TEST_F(HttpTransportTest, FailedAttemptsOfEveryKindEndInTheMarkerAfterFour) {
    const struct {
        const char* name;
        bool post;
        Answer answer;
    } cases[] = {{"GetHttp500", false, Answer::Http500}, {"PostHttp500", true, Answer::Http500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        capture_->Clear();
        const std::string path = c.post ? "/reward/imp" : "/user/info";
        const int before = server_.Count(path);
        server_.Script(path, {c.answer, c.answer, c.answer, c.answer});
        HttpTransport transport({10.0, 4, {}});
        auto task = c.post ? transport.Post(server_.Url(path), "x") : transport.Get(server_.Url(path));
        EXPECT_EQ(Await(task), "-1");
        EXPECT_EQ(server_.Count(path) - before, 4);
        const auto lines = capture_->Lines();
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.text == kFirstFailure; }),
            1);
        EXPECT_TRUE(capture_->Has(kGaveUp));
        if (c.post) {
            EXPECT_TRUE(capture_->Has("ResponseCode500"));
            EXPECT_TRUE(capture_->Has("\"responseData_Error\": {\"url\": \"" + server_.Url(path) +
                                      "\", \"data\": HTTP 500}"));
        } else {
            EXPECT_TRUE(capture_->Has("Get url = " + server_.Url(path) + " fail, reason: HTTP 500"));
        }
    }
}

TEST_F(HttpTransportTest, NoServerAtAllAlsoEndsInTheMarker) {
    HttpTransport transport({10.0, 4, {}});
    // Nothing listens on port 1 of the loopback address: every attempt is refused at once.
    auto task = transport.Get("https://127.0.0.1:1/user/info");
    EXPECT_EQ(Await(task), "-1");
    EXPECT_TRUE(capture_->Has(kGaveUp));
}

TEST_F(HttpTransportTest, AnUnsentOnlyPostIsNotSentAgainOnceItReachedTheServer) {
    const struct {
        const char* name;
        Resend resend;
        int requests;
    } cases[] = {{"OnlyUnsent", Resend::OnlyUnsent, 1}, {"AfterAnyFailure", Resend::AfterAnyFailure, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = server_.Count("/withdrawal/obtain");
        server_.Script("/withdrawal/obtain", {Answer::Slow, Answer::Slow, Answer::Slow, Answer::Slow});
        HttpTransport transport({0.5, 4, {}});
        auto task = transport.Post(server_.Url("/withdrawal/obtain"), "abc", c.resend);
        EXPECT_EQ(Await(task), "-1");
        EXPECT_EQ(server_.Count("/withdrawal/obtain") - before, c.requests);
        server_.Script("/withdrawal/obtain", {});
    }
    // An error status is an answer: the request reached the server and is not sent again either.
    const int before = server_.Count("/withdrawal/obtain");
    server_.Script("/withdrawal/obtain", {Answer::Http500});
    HttpTransport transport({10.0, 4, {}});
    auto task = transport.Post(server_.Url("/withdrawal/obtain"), "abc", Resend::OnlyUnsent);
    EXPECT_EQ(Await(task), "-1");
    EXPECT_EQ(server_.Count("/withdrawal/obtain") - before, 1);
}

TEST_F(HttpTransportTest, AnUnsentOnlyPostIsTriedFourTimesWhenNothingReachedTheServer) {
    HttpTransport transport({10.0, 4, {}});
    // Nothing listens on port 1 of the loopback address: every attempt is refused before sending.
    auto task = transport.Post("https://127.0.0.1:1/withdrawal/obtain", "abc", Resend::OnlyUnsent);
    EXPECT_EQ(Await(task), "-1");
    const auto lines = capture_->Lines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const auto& l) { return l.text.find("responseData_Error") != std::string::npos; }),
        4);
}

TEST_F(HttpTransportTest, ExchangesAreLoggedByLengthWithoutTheDebugSwitchAndTheLoginAlways) {
    server_.SetReply("/reward/imp", R"({"code":"2000"})");
    HttpTransport transport({10.0, 4, {}});
    const std::string url = server_.Url("/reward/imp?svn=1.0.0&info=c2VjcmV0LWRldmljZQ&bundle=b");
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        engine::log::SetDebugDetails(debug);
        capture_->Clear();
        auto reward = transport.Post(url, "x");
        const std::string body = Await(reward);
        if (debug) {
            EXPECT_TRUE(
                capture_->Has("\"responseData\": {\"url\": \"" + url + "\", \"data\": " + body + "}"));
        } else {
            EXPECT_TRUE(capture_->Has("\"responseData\": {\"url\": \"" +
                                      server_.Url("/reward/imp?svn=1.0.0&info=(18 chars)&bundle=b") +
                                      "\", \"data\": \"" + std::to_string(body.size()) + " bytes\"}"));
            EXPECT_FALSE(capture_->HasPart("c2VjcmV0LWRldmljZQ"));
        }
    }
    engine::log::SetDebugDetails(true);

    server_.SetReply("/user/login", R"({"code":"2000","data":{"accessToken":"tok-5a1f9c3e77"}})");
    auto login = transport.Post(server_.Url("/user/login?svn=1.0.0"), "");
    const std::string loginBody = Await(login);
    EXPECT_FALSE(capture_->HasPart(loginBody));
    EXPECT_TRUE(capture_->Has("\"responseData\": {\"url\": \"" + server_.Url("/user/login?svn=1.0.0") +
                              "\", \"data\": \"" + std::to_string(loginBody.size()) + " bytes\"}"));
    engine::log::SetDebugDetails(false);
}

TEST_F(HttpTransportTest, PublicIpLookupAnswersTheTextOrTheMarker) {
    server_.SetReply("/", R"({"ip":"127.0.0.1","city":"Here"})");
    HttpTransport transport({10.0, 4, server_.Url("/")});
    auto found = transport.LookupPublicIp();
    EXPECT_EQ(Await(found), R"({"ip":"127.0.0.1","city":"Here"})");
    // The service's answer is the device's address: not logged without the debug switch.
    EXPECT_FALSE(capture_->HasPart("127.0.0.1\""));

    server_.Script("/", {Answer::Empty, Answer::Empty, Answer::Empty, Answer::Empty});
    auto empty = transport.LookupPublicIp();
    EXPECT_EQ(Await(empty), "-1");
    EXPECT_TRUE(capture_->Has(kGaveUp));

    server_.Script("/", {Answer::Http500, Answer::Slow, Answer::Http500, Answer::Http500});
    HttpTransport impatient({0.5, 4, server_.Url("/")});
    auto failing = impatient.LookupPublicIp();
    EXPECT_EQ(Await(failing), "-1");
}

}  // namespace
}  // namespace zeph::onlinetest
