#pragma once
// A server API that answers every request at once with no reply, for benchmarks, fuzz targets and tests that
// drive one or two operations: derive from it and override those.

#include "online/IServerApi.h"

#include <optional>

namespace zeph::testsupport {

class SilentServerApi : public IServerApi {
  public:
    engine::Task<Reply<WithdrawalOrderQueryResponseData>> WithdrawalOrderQuery() override {
        co_return std::nullopt;
    }
    engine::Task<Reply<ADStrategyResponseData>> Strategy(ADStrategyRequestData) override {
        co_return std::nullopt;
    }
    engine::Task<Reply<ChangeCountryResponseListData>> GetChangeCountryList() override {
        co_return std::nullopt;
    }
    engine::Task<Reply<IpInfoResponseData>> IpInfo() override { co_return std::nullopt; }
    engine::Task<Reply<ProductReferralResponseData>> ProductReferral() override { co_return std::nullopt; }
    engine::Task<Reply<RewardResponseData>> Reward(RewardRequestData) override { co_return std::nullopt; }
    engine::Task<Reply<ChangeCountryResponseData>> ChangeCountry(ChangeCountryRequestData) override {
        co_return std::nullopt;
    }
    engine::Task<Reply<LoginResponseData>> Login() override { co_return std::nullopt; }
    engine::Task<Reply<WithdrawalRecordResponseData>> WithdrawalRecord(WithdrawalRecordRequestData) override {
        co_return std::nullopt;
    }
    engine::Task<Reply<WithdrawalResponseData>> Withdrawal(WithdrawalRequestData) override {
        co_return std::nullopt;
    }
    engine::Task<Reply<InfoResponseData>> GetUserInfo() override { co_return std::nullopt; }
    engine::Task<Reply<WithdrawalInfoResponseData>> WithdrawalInfo() override { co_return std::nullopt; }
};

}  // namespace zeph::testsupport
