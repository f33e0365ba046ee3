#pragma once
// IServerApi: the twelve asynchronous operations of the game server, each yielding its reply record, or
// none when no reply could be had (the transport gave up, or the reply could not be read). Callers
// obtain it through ServerApiLocator and must allow for a missing reply before looking at its code.

#include "engine/task/Task.h"
#include "online/records/ADStrategyData.h"
#include "online/records/ChangeCountryData.h"
#include "online/records/IpInfo.h"
#include "online/records/LoginData.h"
#include "online/records/ProductReferralData.h"
#include "online/records/RewardData.h"
#include "online/records/WithdrawalData.h"

#include <optional>

namespace zeph {

class IServerApi {
  public:
    virtual ~IServerApi() = default;

    virtual engine::Task<Reply<WithdrawalOrderQueryResponseData>> WithdrawalOrderQuery() = 0;
    virtual engine::Task<Reply<ADStrategyResponseData>> Strategy(ADStrategyRequestData request) = 0;
    virtual engine::Task<Reply<ChangeCountryResponseListData>> GetChangeCountryList() = 0;
    virtual engine::Task<Reply<IpInfoResponseData>> IpInfo() = 0;
    virtual engine::Task<Reply<ProductReferralResponseData>> ProductReferral() = 0;
    virtual engine::Task<Reply<RewardResponseData>> Reward(RewardRequestData request) = 0;
    virtual engine::Task<Reply<ChangeCountryResponseData>> ChangeCountry(
        ChangeCountryRequestData request) = 0;
    virtual engine::Task<Reply<LoginResponseData>> Login() = 0;
    virtual engine::Task<Reply<WithdrawalRecordResponseData>> WithdrawalRecord(
        WithdrawalRecordRequestData request) = 0;
    virtual engine::Task<Reply<WithdrawalResponseData>> Withdrawal(WithdrawalRequestData request) = 0;
    virtual engine::Task<Reply<InfoResponseData>> GetUserInfo() = 0;
    virtual engine::Task<Reply<WithdrawalInfoResponseData>> WithdrawalInfo() = 0;
};

}  // namespace zeph
