#pragma once
// HttpTransport: sends the game server's requests for the request builder and gives back the reply
// body as text. It adds the JSON headers and the session's access token, gives each attempt a time-out,
// and makes up to four attempts (one try, three retries at once); when all fail it answers "-1".
// Connection errors, time-outs and HTTP error statuses are failed attempts. Bodies pass through as
// they are: it knows nothing of the cipher or the records.
//
// The retries are kept although a POST that timed out may already have been handled: the server relies
// on them and drops a repeated reward report by its `atid`.

#include "engine/net/WebRequest.h"
#include "engine/task/Task.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zeph {

// Whether a failed attempt is made again: after any failure, or only when nothing of it reached the
// server (a request the server may have acted on is then not sent a second time).
enum class Resend { AfterAnyFailure, OnlyUnsent };

struct TransportOptions {
    double timeoutSeconds = 15.0;
    // One try and three retries.
    int attempts = 4;
    // The public IP-information service; the lookup asks its root path.
    std::string ipInfoUrl;
};

class HttpTransport {
  public:
    // The answer when every attempt failed.
    static constexpr std::string_view kGaveUp = "-1";
    static constexpr std::string_view kIpInfoUrlKey = "online.ipInfoUrl";

    explicit HttpTransport(TransportOptions options = {});

    engine::Task<std::string> Get(std::string url);
    engine::Task<std::string> Post(std::string url, std::string body,
                                   Resend resend = Resend::AfterAnyFailure);
    // A plain GET of the IP service's root, without the game's headers: its body, or "-1" after four
    // attempts that failed or answered nothing.
    engine::Task<std::string> LookupPublicIp();

    // The default headers in order, then "access_token" when the session holds a token that is not empty.
    void ApplyHeaders(engine::WebRequest& request) const;
    // `"tag": {"url": "<address>", "data": <data as it comes>}`. Without the debug log switch the address
    // shows `info` by length and the data is its length; the login's data is always its length.
    static void LogExchange(std::string_view tag, std::string_view url, std::string_view data);

    // The address as the log shows it: whole with the debug log switch, else with `info` by length.
    [[nodiscard]] static std::string LoggedUrl(std::string_view url);

    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& DefaultHeaders() const {
        return defaultHeaders_;
    }
    [[nodiscard]] const TransportOptions& Options() const { return options_; }

  private:
    engine::Task<std::string> Send(engine::WebRequest request, Resend resend = Resend::AfterAnyFailure);
    static void LogExchangeLine(std::string_view tag, std::string_view url, std::string_view shown);

    TransportOptions options_;
    std::vector<std::pair<std::string, std::string>> defaultHeaders_;
};

}  // namespace zeph
