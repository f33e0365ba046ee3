#include "online/HttpRequest.h"

#include "device_analytics/DeviceInfo.h"
#include "device_analytics/WireJson.h"
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "engine/task/Wait.h"
#include "online/OSAdConfigProvider.h"
#include "online/OSDataManager.h"
#include "online/OnlineContext.h"

namespace zeph {

namespace log = engine::log;
using engine::Task;
using engine::WebMethod;

// ---- Set-up, token and address

HttpRequestOptions HttpRequestOptions::FromSettings() {
    HttpRequestOptions options;
    options.baseUrl = engine::Settings::GetString(kServerUrlKey);
    while (!options.baseUrl.empty() && options.baseUrl.back() == '/') options.baseUrl.pop_back();
    options.keyText = CipherSettings::KeyText();
    options.salt = CipherSettings::SignatureSalt();
    options.transport.ipInfoUrl = engine::Settings::GetString(HttpTransport::kIpInfoUrlKey);
    return options;
}

HttpRequest& HttpRequest::I() {
    static HttpRequest instance(HttpRequestOptions::FromSettings());
    return instance;
}

HttpRequest::HttpRequest(HttpRequestOptions options)
    : options_(std::move(options)), transport_(options_.transport) {}

Text HttpRequest::access_token() const {
    return OSDataManager::Instance().GetAccessToken();
}

void HttpRequest::set_access_token(Text token) {
    OSDataManager::Instance().SetAccessToken(std::move(token));
    log::Info("access_token-- OSDataManager.Instance.access_token");
}

std::string HttpRequest::urlBase() {
    std::string query = "?svn=" + std::string(kProtocolVersion) +
                        "&bundle=" + OSAdConfigProvider::Instance().GetPackageName() + "&info=";
    auto& deviceInfo = OSDataManager::Instance().deviceInfo;
    if (deviceInfo) {
        const OnlineContext& context = OnlineContext::Current();
        const InfoParamContext stamp{context.serverTime, OSAdConfigProvider::Instance().GetAppCode(),
                                     context.AdvertisingId(), options_.salt};
        query += DeviceInfo::BuildInfoParam(*deviceInfo, options_.keyText, stamp);
    }
    return query;
}

std::string HttpRequest::Address(std::string_view path) {
    return options_.baseUrl + std::string(path) + urlBase();
}

Task<> HttpRequest::WaitForToken() {
    auto tokenHeld = [] { return OSDataManager::Instance().GetAccessToken().has_value(); };
    co_await engine::async::WaitUntil(tokenHeld);
}

// ---- Reply decoding

std::string HttpRequest::Decrypt(std::string_view answer) const {
    auto plain = DeviceInfo::DecryptAes(answer, options_.keyText);
    if (!plain) throw ReplyDecodeError(plain.Error());
    return std::move(plain).Value();
}

template <class T>
Reply<T> HttpRequest::Parse(std::string_view text) {
    auto parsed = wire::FromJson<T>(text);
    if (parsed.Failed()) throw ReplyDecodeError("the decrypted reply is unreadable: " + parsed.error);
    return std::move(parsed.record);
}

template <class Out>
Task<Reply<Out>> HttpRequest::Call(Route route, std::optional<std::string> requestJson, Reply<Out> fallback) {
    if (route.waitsForToken) co_await WaitForToken();
    std::string body;
    if (requestJson) body = DeviceInfo::EncryptAes(*requestJson, options_.keyText, false);
    const std::string url = Address(route.path);
    std::string answer;
    if (route.method == WebMethod::Post) {
        answer = co_await transport_.Post(url, std::move(body));
    } else {
        answer = co_await transport_.Get(url);
    }
    if (answer == HttpTransport::kGaveUp) co_return fallback;
    if (std::string_view(route.path) == "/st") OnlineContext::Current().Track("ServerSt");
    const std::string text = Decrypt(answer);
    Reply<Out> reply = Parse<Out>(text);
    if (route.logsReply) log::Info(text);
    co_return reply;
}

// ---- Operations

Task<Reply<LoginResponseData>> HttpRequest::Login(Reply<LoginResponseData> fallback) {
    const std::string url = Address("/user/login");
    const std::string answer = co_await transport_.Post(url, std::string());
    const OnlineContext& context = OnlineContext::Current();
    context.Track("ServerLogin");
    if (answer == HttpTransport::kGaveUp) co_return fallback;
    Reply<LoginResponseData> result = std::move(fallback);
    try {
        const std::string text = Decrypt(answer);
        result = Parse<LoginResponseData>(text);
        if (!result) throw ReplyDecodeError("the login reply is empty");
        if (!result->data) throw ReplyDecodeError("the login reply has no data");
        set_access_token(result->data->accessToken);
        LoginResponseData shown = *result;
        shown.data->accessToken.reset();
        log::Info(wire::ToJson(shown));
    } catch (const ReplyDecodeError& e) {
        log::Error("HttpRequest.Login: the reply cannot be used: {}", e.what());
        context.Track("ServerLoginFail");
    }
    co_return result;
}

Task<Reply<InfoResponseData>> HttpRequest::GetUserInfo(Reply<InfoResponseData> fallback) {
    co_return co_await Call<InfoResponseData>({WebMethod::Get, "/user/info", false, true}, std::nullopt,
                                              std::move(fallback));
}

Task<Reply<ChangeCountryResponseListData>> HttpRequest::GetChangeCountryList(
    Reply<ChangeCountryResponseListData> fallback) {
    co_return co_await Call<ChangeCountryResponseListData>(
        {WebMethod::Get, "/user/changeCountryList", true, true}, std::nullopt, std::move(fallback));
}

Task<Reply<ChangeCountryResponseData>> HttpRequest::ChangeCountry(ChangeCountryRequestData request) {
    co_return co_await Call<ChangeCountryResponseData>({WebMethod::Post, "/user/changeCountry", true, true},
                                                       wire::ToJson(request), std::nullopt);
}

Task<Reply<RewardResponseData>> HttpRequest::Reward(RewardRequestData request,
                                                    Reply<RewardResponseData> fallback) {
    co_return co_await Call<RewardResponseData>({WebMethod::Post, "/reward/imp", true, true},
                                                wire::ToJson(request), std::move(fallback));
}

Task<Reply<WithdrawalResponseData>> HttpRequest::Withdrawal(WithdrawalRequestData request,
                                                            Reply<WithdrawalResponseData> fallback) {
    co_return co_await Call<WithdrawalResponseData>({WebMethod::Post, "/withdrawal/obtain", true, true},
                                                    wire::ToJson(request), std::move(fallback));
}

Task<Reply<WithdrawalRecordResponseData>> HttpRequest::WithdrawalRecord(
    WithdrawalRecordRequestData request, Reply<WithdrawalRecordResponseData> fallback) {
    co_return co_await Call<WithdrawalRecordResponseData>({WebMethod::Post, "/withdrawal/record", true, true},
                                                          wire::ToJson(request), std::move(fallback));
}

Task<Reply<WithdrawalInfoResponseData>> HttpRequest::WithdrawalInfo(
    Reply<WithdrawalInfoResponseData> fallback) {
    co_return co_await Call<WithdrawalInfoResponseData>({WebMethod::Get, "/withdrawal/info", true, true},
                                                        std::nullopt, std::move(fallback));
}

Task<Reply<WithdrawalOrderQueryResponseData>> HttpRequest::WithdrawalOrderQuery(
    WithdrawalOrderQueryRequestData request, Reply<WithdrawalOrderQueryResponseData> fallback) {
    co_return co_await Call<WithdrawalOrderQueryResponseData>(
        {WebMethod::Post, "/withdrawal/order/query", false, false}, wire::ToJson(request),
        std::move(fallback));
}

Task<Reply<ADStrategyResponseData>> HttpRequest::Strategy(ADStrategyRequestData request,
                                                          Reply<ADStrategyResponseData> fallback) {
    co_return co_await Call<ADStrategyResponseData>({WebMethod::Post, "/st", true, true},
                                                    wire::ToJson(request), std::move(fallback));
}

Task<Reply<ProductReferralResponseData>> HttpRequest::ProductReferral(
    Reply<ProductReferralResponseData> fallback) {
    co_return co_await Call<ProductReferralResponseData>(
        {WebMethod::Get, "/common/productReferral/get", true, true}, std::nullopt, std::move(fallback));
}

Task<Reply<IpInfoResponseData>> HttpRequest::IpInfo(Reply<IpInfoResponseData> fallback) {
    const std::string answer = co_await transport_.LookupPublicIp();
    if (answer == HttpTransport::kGaveUp) co_return fallback;
    auto parsed = wire::FromJson<zeph::IpInfo>(answer);
    if (parsed.Failed()) throw ReplyDecodeError("the IP information is unreadable: " + parsed.error);
    IpInfoResponseData reply;
    reply.data = std::move(parsed.record);
    // The address and place of the device: only with the debug switch on.
    if (log::DebugDetails()) log::Info("{} {}", answer, wire::ToJson(reply));
    co_return reply;
}

}  // namespace zeph
