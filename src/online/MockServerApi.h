#pragma once
// MockServerApi: the server API with canned replies built in code, for playing without a game server.
// Each reply is complete, has code "2000", and arrives one frame after the call, as a server's would.
// WithdrawalOrderQuery, IpInfo, ProductReferral and GetUserInfo have no canned reply: they log an error
// and yield no reply. The strategy's web-ad address is empty unless the setting "online.cannedWebAdUrl"
// gives one (tooling: a scripted run that opens the web ad offline).

#include "online/IServerApi.h"

#include <string_view>

namespace zeph {

class MockServerApi final : public IServerApi {
  public:
    static constexpr std::string_view kToken = "100000001";
    static constexpr std::string_view kWebAdUrlSetting = "online.cannedWebAdUrl";

    static MockServerApi& Instance();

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

    // The two withdrawal-information replies; a uniform draw above 0.5 picks A.
    static WithdrawalInfoResponseData WithdrawalInfoA();
    static WithdrawalInfoResponseData WithdrawalInfoB();
};

}  // namespace zeph
