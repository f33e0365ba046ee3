#pragma once
// HttpRequest: the client of the game server. For each operation it builds the address (base address +
// path + "?svn=1.0.0&bundle=<package>&info=<signed device information>"), waits for the access token
// where the operation needs one, encrypts the request record into a standard Base64 body, hands it to
// the transport, then decrypts and parses the reply into the operation's record. After a login it
// stores the new access token in the session store. The server API (HttpServerApi) is its only caller.
//
// A transport that gave up ("-1") yields the fallback. An empty reply, or one that decrypts to nothing,
// yields no record. A reply that is not Base64, does not decrypt or is not a JSON object fails the
// operation with ReplyDecodeError; the login alone catches it and yields its fallback. With a key text
// that does not key AES nothing is sent: one error line, and the operation yields no reply.
//
// The device record in `info` and the bodies are as readable as plain text to anyone holding the app:
// without the debug log switch they are logged by length, and a withdrawal's body never.

#include "device_analytics/DeviceInfo.h"
#include "engine/net/WebRequest.h"
#include "engine/task/Task.h"
#include "online/HttpTransport.h"
#include "online/records/ADStrategyData.h"
#include "online/records/ChangeCountryData.h"
#include "online/records/IpInfo.h"
#include "online/records/LoginData.h"
#include "online/records/ProductReferralData.h"
#include "online/records/RewardData.h"
#include "online/records/WithdrawalData.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zeph {

// A reply that could not be read: not standard Base64, not decryptable with the key text, or not JSON.
class ReplyDecodeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct HttpRequestOptions {
    static constexpr std::string_view kServerUrlKey = "online.serverUrl";

    // The HTTPS scheme and host of the game server, without a trailing "/".
    std::string baseUrl;
    std::string keyText;
    std::string salt;
    TransportOptions transport;

    // From the settings: the server address, the cipher key text, the salt, the IP service.
    static HttpRequestOptions FromSettings();
};

class HttpRequest {
  public:
    static constexpr std::string_view kProtocolVersion = DeviceInfo::kProtocolVersion;

    // The shared instance, made from the settings on first use.
    static HttpRequest& I();
    // An address that is not https is refused here with one error line: every operation then yields no
    // reply and sends nothing.
    explicit HttpRequest(HttpRequestOptions options);
    [[nodiscard]] static bool IsHttps(std::string_view url);

    // The session store's token. Writing it stores it and logs that it changed, never its value.
    [[nodiscard]] Text access_token() const;
    void set_access_token(Text token);
    // The query that ends every address, made anew (fresh time stamp and signature) on each call.
    [[nodiscard]] std::string urlBase();

    engine::Task<Reply<LoginResponseData>> Login(Reply<LoginResponseData> fallback = {});
    engine::Task<Reply<InfoResponseData>> GetUserInfo(Reply<InfoResponseData> fallback = {});
    engine::Task<Reply<ChangeCountryResponseListData>> GetChangeCountryList(
        Reply<ChangeCountryResponseListData> fallback = {});
    engine::Task<Reply<ChangeCountryResponseData>> ChangeCountry(ChangeCountryRequestData request);
    engine::Task<Reply<RewardResponseData>> Reward(RewardRequestData request,
                                                   Reply<RewardResponseData> fallback = {});
    engine::Task<Reply<WithdrawalResponseData>> Withdrawal(WithdrawalRequestData request,
                                                           Reply<WithdrawalResponseData> fallback = {});
    engine::Task<Reply<WithdrawalRecordResponseData>> WithdrawalRecord(
        WithdrawalRecordRequestData request, Reply<WithdrawalRecordResponseData> fallback = {});
    engine::Task<Reply<WithdrawalInfoResponseData>> WithdrawalInfo(
        Reply<WithdrawalInfoResponseData> fallback = {});
    engine::Task<Reply<WithdrawalOrderQueryResponseData>> WithdrawalOrderQuery(
        WithdrawalOrderQueryRequestData request, Reply<WithdrawalOrderQueryResponseData> fallback = {});
    engine::Task<Reply<ADStrategyResponseData>> Strategy(ADStrategyRequestData request,
                                                         Reply<ADStrategyResponseData> fallback = {});
    engine::Task<Reply<IpInfoResponseData>> IpInfo(Reply<IpInfoResponseData> fallback = {});
    engine::Task<Reply<ProductReferralResponseData>> ProductReferral(
        Reply<ProductReferralResponseData> fallback = {});

    [[nodiscard]] HttpTransport& Transport() { return transport_; }
    [[nodiscard]] const HttpRequestOptions& Options() const { return options_; }

  private:
    struct Route {
        engine::WebMethod method;
        const char* path;
        bool waitsForToken;
        bool logsReply;
        bool logsBody;
        // A request that moves money is never sent twice: the server has no way to tell a repeat.
        Resend resend = Resend::AfterAnyFailure;
    };

    // False, with the reason logged, when no request may go out: the address is not https (refused at
    // construction, logged then) or the key text cannot encrypt.
    [[nodiscard]] bool MaySend(std::string_view path) const;
    // The decrypted reply for the log, with the personal fields (account, name, document, device and
    // advertising ids) blanked.
    [[nodiscard]] static std::string LoggedReply(std::string_view text);

    // Ends once the session holds a token (an empty one counts), checked once a frame.
    static engine::Task<> WaitForToken();
    [[nodiscard]] std::string Address(std::string_view path);
    // Throws ReplyDecodeError.
    [[nodiscard]] std::string Decrypt(std::string_view answer) const;
    template <class T>
    static Reply<T> Parse(std::string_view text);

    template <class Out>
    engine::Task<Reply<Out>> Call(Route route, std::optional<std::string> requestJson, Reply<Out> fallback);

    HttpRequestOptions options_;
    HttpTransport transport_;
    bool refused_ = false;
};

}  // namespace zeph
