#include "online/HttpRequest.h"

#include "device_analytics/DeviceInfo.h"
#include "device_analytics/WireJson.h"
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "engine/task/Wait.h"
#include "online/OSAdConfigProvider.h"
#include "online/OSDataManager.h"
#include "online/OnlineContext.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <set>
#include <utility>
#include <vector>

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
    : options_(std::move(options)), transport_(options_.transport), refused_(!IsHttps(options_.baseUrl)) {
    // The login and every later request carry the player's session: never over plain HTTP.
    if (refused_) {
        log::Error(
            "HttpRequest: the game server address '{}' ({}) is not an https address; no request "
            "will be sent",
            options_.baseUrl, HttpRequestOptions::kServerUrlKey);
    }
}

bool HttpRequest::IsHttps(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    }
    return true;
}

bool HttpRequest::MaySend(std::string_view path) const {
    if (refused_) return false;
    if (!DeviceInfo::KeysAes(options_.keyText)) {
        // A request without its encrypted body and `info` would be read by the server as another
        // request: send nothing, and the caller takes its no-reply road.
        log::Error("HttpRequest {}: the cipher key text of {} bytes does not key AES; nothing is sent", path,
                   options_.keyText.size());
        return false;
    }
    return true;
}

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

std::string HttpRequest::LoggedReply(std::string_view text) {
    static const std::set<std::string, std::less<>> kPersonal = {
        "accountNo", "account",       "email",     "fullName", "documentType", "documentId", "ifa",
        "gaid",      "advertisingId", "androidId", "imei",     "imeimd5",      "mac"};
    // In the reply's own member order.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) return "(" + std::to_string(text.size()) + " chars, not JSON)";
    // Without recursion, so that no reply can exhaust the stack; a reply nested deeper than any record
    // is not worth a line.
    constexpr std::size_t kMaxDepth = 32;
    std::vector<std::pair<nlohmann::ordered_json*, std::size_t>> pending{{&json, 0}};
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > kMaxDepth) return "(" + std::to_string(text.size()) + " chars, nested too deep)";
        if (node->is_object()) {
            for (auto it = node->begin(); it != node->end(); ++it) {
                if (kPersonal.count(it.key()) != 0 && it->is_string()) {
                    *it = "";
                } else if (it->is_structured()) {
                    pending.emplace_back(&*it, depth + 1);
                }
            }
        } else if (node->is_array()) {
            for (auto& item : *node) {
                if (item.is_structured()) pending.emplace_back(&item, depth + 1);
            }
        }
    }
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

template <class T>
Reply<T> HttpRequest::Parse(std::string_view text) {
    auto parsed = wire::FromJson<T>(text);
    if (parsed.Failed()) throw ReplyDecodeError("the decrypted reply is unreadable: " + parsed.error);
    return std::move(parsed.record);
}

template <class Out>
Task<Reply<Out>> HttpRequest::Call(Route route, std::optional<std::string> requestJson, Reply<Out> fallback) {
    if (!MaySend(route.path)) co_return std::nullopt;
    if (route.waitsForToken) co_await WaitForToken();
    std::string body;
    if (requestJson) {
        body = DeviceInfo::TryEncryptAes(*requestJson, options_.keyText, false).Value();
        // A withdrawal's body is the player's account and name: never logged, in any form.
        if (route.logsBody) log::Info("加密后+" + CipherSettings::Logged(body));
    }
    const std::string url = Address(route.path);
    std::string answer;
    if (route.method == WebMethod::Post) {
        answer = co_await transport_.Post(url, std::move(body), route.resend);
    } else {
        answer = co_await transport_.Get(url);
    }
    if (answer == HttpTransport::kGaveUp) co_return fallback;
    if (std::string_view(route.path) == "/st") OnlineContext::Current().Track("ServerSt");
    const std::string text = Decrypt(answer);
    Reply<Out> reply = Parse<Out>(text);
    if (route.logsReply) log::Info(LoggedReply(text));
    co_return reply;
}

// ---- Operations

Task<Reply<LoginResponseData>> HttpRequest::Login(Reply<LoginResponseData> fallback) {
    if (!MaySend("/user/login")) co_return std::nullopt;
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
        log::Info(LoggedReply(wire::ToJson(shown)));
    } catch (const ReplyDecodeError& e) {
        log::Error("HttpRequest.Login: the reply cannot be used: {}", e.what());
        context.Track("ServerLoginFail");
    }
    co_return result;
}

Task<Reply<InfoResponseData>> HttpRequest::GetUserInfo(Reply<InfoResponseData> fallback) {
    co_return co_await Call<InfoResponseData>({WebMethod::Get, "/user/info", false, true, true}, std::nullopt,
                                              std::move(fallback));
}

Task<Reply<ChangeCountryResponseListData>> HttpRequest::GetChangeCountryList(
    Reply<ChangeCountryResponseListData> fallback) {
    co_return co_await Call<ChangeCountryResponseListData>(
        {WebMethod::Get, "/user/changeCountryList", true, true, true}, std::nullopt, std::move(fallback));
}

Task<Reply<ChangeCountryResponseData>> HttpRequest::ChangeCountry(ChangeCountryRequestData request) {
    co_return co_await Call<ChangeCountryResponseData>(
        {WebMethod::Post, "/user/changeCountry", true, true, true}, wire::ToJson(request), std::nullopt);
}

Task<Reply<RewardResponseData>> HttpRequest::Reward(RewardRequestData request,
                                                    Reply<RewardResponseData> fallback) {
    co_return co_await Call<RewardResponseData>({WebMethod::Post, "/reward/imp", true, true, true},
                                                wire::ToJson(request), std::move(fallback));
}

Task<Reply<WithdrawalResponseData>> HttpRequest::Withdrawal(WithdrawalRequestData request,
                                                            Reply<WithdrawalResponseData> fallback) {
    co_return co_await Call<WithdrawalResponseData>(
        {WebMethod::Post, "/withdrawal/obtain", true, true, false, Resend::OnlyUnsent}, wire::ToJson(request),
        std::move(fallback));
}

Task<Reply<WithdrawalRecordResponseData>> HttpRequest::WithdrawalRecord(
    WithdrawalRecordRequestData request, Reply<WithdrawalRecordResponseData> fallback) {
    co_return co_await Call<WithdrawalRecordResponseData>(
        {WebMethod::Post, "/withdrawal/record", true, true, true}, wire::ToJson(request),
        std::move(fallback));
}

Task<Reply<WithdrawalInfoResponseData>> HttpRequest::WithdrawalInfo(
    Reply<WithdrawalInfoResponseData> fallback) {
    co_return co_await Call<WithdrawalInfoResponseData>(
        {WebMethod::Get, "/withdrawal/info", true, true, true}, std::nullopt, std::move(fallback));
}

Task<Reply<WithdrawalOrderQueryResponseData>> HttpRequest::WithdrawalOrderQuery(
    WithdrawalOrderQueryRequestData request, Reply<WithdrawalOrderQueryResponseData> fallback) {
    co_return co_await Call<WithdrawalOrderQueryResponseData>(
        {WebMethod::Post, "/withdrawal/order/query", false, false, true}, wire::ToJson(request),
        std::move(fallback));
}

Task<Reply<ADStrategyResponseData>> HttpRequest::Strategy(ADStrategyRequestData request,
                                                          Reply<ADStrategyResponseData> fallback) {
    co_return co_await Call<ADStrategyResponseData>({WebMethod::Post, "/st", true, true, true},
                                                    wire::ToJson(request), std::move(fallback));
}

Task<Reply<ProductReferralResponseData>> HttpRequest::ProductReferral(
    Reply<ProductReferralResponseData> fallback) {
    co_return co_await Call<ProductReferralResponseData>(
        {WebMethod::Get, "/common/productReferral/get", true, true, true}, std::nullopt, std::move(fallback));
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
