#include "online/HttpTransport.h"

#include "engine/core/Log.h"
#include "engine/net/Net.h"
#include "engine/time/Clock.h"
#include "online/OSDataManager.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace zeph {

namespace log = engine::log;
using engine::Net;
using engine::WebMethod;
using engine::WebRequest;
using engine::WebResponse;

namespace {

constexpr std::string_view kFirstFailure = "-----------request timeOut ------";
constexpr std::string_view kGaveUpLine = "-----------request timeOut ------ 重复请求3次还是超时";

// The login reply carries the access token (encrypted with a key every copy of the app holds), so its
// exchange is logged by length only, as is every reply without the debug log switch.
bool CarriesToken(std::string_view url) {
    const auto query = url.find('?');
    const std::string_view path = url.substr(0, query);
    constexpr std::string_view kLogin = "/user/login";
    return path.size() >= kLogin.size() && path.substr(path.size() - kLogin.size()) == kLogin;
}

std::string LoggedData(std::string_view url, std::string_view data) {
    if (CarriesToken(url) || !log::DebugDetails()) return "\"" + std::to_string(data.size()) + " bytes\"";
    return std::string(data);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

HttpTransport::HttpTransport(TransportOptions options)
    : options_(std::move(options)),
      defaultHeaders_{{"Content-Type", "application/json;charset=utf-8"},
                      {"Accept", "application/json;charset=utf-8"}} {}

void HttpTransport::ApplyHeaders(WebRequest& request) const {
    for (const auto& [name, value] : defaultHeaders_) request.headers.push_back({name, value});
    const Text token = OSDataManager::Instance().GetAccessToken();
    if (token && !token->empty()) request.headers.push_back({"access_token", *token});
    log::Info("access_token-- 当前的http header ak");
}

std::string HttpTransport::LoggedUrl(std::string_view url) {
    if (log::DebugDetails()) return std::string(url);
    // The `info` parameter is the encrypted device record: only its length goes to the log.
    const auto query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    std::string shown(url.substr(0, query));
    std::string_view rest = url.substr(query);
    while (!rest.empty()) {
        const char separator = rest.front();
        rest.remove_prefix(1);
        const auto end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        shown += separator;
        if (pair.substr(0, 5) == "info=" && pair.size() > 5) {
            shown += "info=(" + std::to_string(pair.size() - 5) + " chars)";
        } else {
            shown += pair;
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
    return shown;
}

void HttpTransport::LogExchange(std::string_view tag, std::string_view url, std::string_view data) {
    LogExchangeLine(tag, url, LoggedData(url, data));
}

void HttpTransport::LogExchangeLine(std::string_view tag, std::string_view url, std::string_view shown) {
    log::Info("\"{}\": {{\"url\": {}, \"data\": {}}}", tag,
              nlohmann::json(LoggedUrl(url)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
              shown);
}

engine::Task<std::string> HttpTransport::Send(WebRequest request, Resend resend) {
    const bool post = request.method == WebMethod::Post;
    const int attempts = options_.attempts < 1 ? 1 : options_.attempts;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Each attempt is a new request with the headers applied anew, so a token stored meanwhile goes
        // out with the later attempts.
        WebRequest one = request;
        one.timeoutSeconds = options_.timeoutSeconds;
        ApplyHeaders(one);
        const auto start = std::chrono::steady_clock::now();
        if (post) log::Info("当前时间{}", engine::Clock::UnixMilliseconds());
        const WebResponse response = co_await Net::SendAsync(std::move(one));
        if (response.Ok()) {
            LogExchange("responseData", request.url, response.text);
            if (post) log::Info("等待时间{:.3f}", SecondsSince(start));
            co_return response.text;
        }
        if (post) {
            log::Info("失败等待时间{:.3f}", SecondsSince(start));
            log::Info("ResponseCode{}", response.status);
            // The error's message carries nothing of the player.
            LogExchangeLine("responseData_Error", request.url, response.error);
        } else {
            log::Error("Get url = {} fail, reason: {}", LoggedUrl(request.url), response.error);
        }
        if (resend == Resend::OnlyUnsent && response.requestSent) {
            log::Info("{} is not sent again: the server may have taken it", LoggedUrl(request.url));
            break;
        }
        if (attempt == 0 && attempts > 1) log::Info(kFirstFailure);
    }
    log::Info(kGaveUpLine);
    co_return std::string(kGaveUp);
}

engine::Task<std::string> HttpTransport::Get(std::string url) {
    co_return co_await Send(WebRequest::Get(std::move(url)));
}

engine::Task<std::string> HttpTransport::Post(std::string url, std::string body, Resend resend) {
    WebRequest request;
    request.method = WebMethod::Post;
    request.url = std::move(url);
    request.SetBody(body);
    co_return co_await Send(std::move(request), resend);
}

engine::Task<std::string> HttpTransport::LookupPublicIp() {
    const std::string url = options_.ipInfoUrl;
    const int attempts = options_.attempts < 1 ? 1 : options_.attempts;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        WebRequest request = WebRequest::Get(url);
        // The lookup gets the same time-out as the game's requests, and a failed download counts as a
        // failed attempt, so that it can neither hang nor fail its caller.
        request.timeoutSeconds = options_.timeoutSeconds;
        const WebResponse response = co_await Net::SendAsync(std::move(request));
        if (response.Ok() && !response.text.empty()) {
            // The device's address and place: only with the debug switch on.
            if (log::DebugDetails()) log::Info("responseData ip" + response.text);
            co_return response.text;
        }
        log::Error("Get uri = {} fail, reason: {}", url, response.Ok() ? response.text : response.error);
        if (attempt == 0 && attempts > 1) log::Info(kFirstFailure);
    }
    log::Info(kGaveUpLine);
    co_return std::string(kGaveUp);
}

}  // namespace zeph
