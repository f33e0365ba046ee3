#pragma once
// HttpServerApi: the server API over HTTPS, on the request builder. A reply that cannot be read (not
// Base64, another key, cut text, not JSON) becomes a missing reply with one error line, the road every
// caller already has, so a forgotten caller is never left waiting on a failed task. Any other failure
// is a fault, not a missing network, and reaches the awaiting caller. WithdrawalOrderQuery
// and GetUserInfo have no server side in use: they log an error and yield no reply without a request.

#include "online/HttpRequest.h"
#include "online/IServerApi.h"

namespace zeph {

class HttpServerApi final : public IServerApi {
  public:
    // The shared instance, on HttpRequest::I().
    static HttpServerApi& Instance();
    explicit HttpServerApi(HttpRequest& request) : request_(request) {}

    engine::Task<Reply<WithdrawalOrderQueryResponseData>> WithdrawalOrderQuery() override;
    engine::Task<Reply<ADStrategyResponseData>> Strategy(ADStrategyRequestData request) override;
    engine::Task<Reply<ChangeCountryResponseListData>> GetChangeCountryList() override;
    engine::Task<Reply<IpInfoResponseData>> IpInfo() override;
    engine::Task<Reply<ProductReferralResponseData>> ProductReferral() override;
    engine::Task<Reply<RewardResponseData>> Reward(RewardRequestData request) override;
    engine::Task<Reply<ChangeCountryResponseData>> ChangeCountry(ChangeCountryRequestData request) override;
    engine::Task<Reply<LoginResponseData>> Login() override;
    engine::Task<Reply<WithdrawalRecordResponseData>> WithdrawalRecord(
        WithdrawalRecordRequestData request) override;
    engine::Task<Reply<WithdrawalResponseData>> Withdrawal(WithdrawalRequestData request) override;
    engine::Task<Reply<InfoResponseData>> GetUserInfo() override;
    engine::Task<Reply<WithdrawalInfoResponseData>> WithdrawalInfo() override;

  private:
    HttpRequest& request_;
};

}  // namespace zeph
