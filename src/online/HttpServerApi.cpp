#include "online/HttpServerApi.h"

#include "engine/core/Log.h"

namespace zeph {

namespace log = engine::log;
using engine::Task;

namespace {

// Awaits the builder's operation and turns a reply that cannot be read (the cipher's or the parse's
// error, the IP lookup's included) into a missing reply with one error line. Anything else is a fault of
// the program, not of the network, and reaches the caller; so does cancellation.
template <class T>
Task<Reply<T>> Guarded(const char* operation, Task<Reply<T>> call) {
    try {
        co_return co_await std::move(call);
    } catch (const ReplyDecodeError& e) {
        log::Error("HttpServerApi.{}: the reply cannot be read ({}); no reply", operation, e.what());
    }
    co_return std::nullopt;
}

template <class T>
Task<Reply<T>> NotImplemented(const char* operation) {
    log::Error("HttpServerApi.{} is not implemented; no request is sent", operation);
    co_return std::nullopt;
}

}  // namespace

HttpServerApi& HttpServerApi::Instance() {
    static HttpServerApi instance(HttpRequest::I());
    return instance;
}

Task<Reply<WithdrawalOrderQueryResponseData>> HttpServerApi::WithdrawalOrderQuery() {
    return NotImplemented<WithdrawalOrderQueryResponseData>("WithdrawalOrderQuery");
}

Task<Reply<ADStrategyResponseData>> HttpServerApi::Strategy(ADStrategyRequestData request) {
    return Guarded("Strategy", request_.Strategy(std::move(request)));
}

Task<Reply<ChangeCountryResponseListData>> HttpServerApi::GetChangeCountryList() {
    return Guarded("GetChangeCountryList", request_.GetChangeCountryList());
}

Task<Reply<IpInfoResponseData>> HttpServerApi::IpInfo() {
    return Guarded("IpInfo", request_.IpInfo());
}

Task<Reply<ProductReferralResponseData>> HttpServerApi::ProductReferral() {
    return Guarded("ProductReferral", request_.ProductReferral());
}

Task<Reply<RewardResponseData>> HttpServerApi::Reward(RewardRequestData request) {
    return Guarded("Reward", request_.Reward(std::move(request)));
}

Task<Reply<ChangeCountryResponseData>> HttpServerApi::ChangeCountry(ChangeCountryRequestData request) {
    return Guarded("ChangeCountry", request_.ChangeCountry(std::move(request)));
}

Task<Reply<LoginResponseData>> HttpServerApi::Login() {
    return Guarded("Login", request_.Login());
}

Task<Reply<WithdrawalRecordResponseData>> HttpServerApi::WithdrawalRecord(
    WithdrawalRecordRequestData request) {
    return Guarded("WithdrawalRecord", request_.WithdrawalRecord(std::move(request)));
}

Task<Reply<WithdrawalResponseData>> HttpServerApi::Withdrawal(WithdrawalRequestData request) {
    return Guarded("Withdrawal", request_.Withdrawal(std::move(request)));
}

Task<Reply<InfoResponseData>> HttpServerApi::GetUserInfo() {
    return NotImplemented<InfoResponseData>("GetUserInfo");
}

Task<Reply<WithdrawalInfoResponseData>> HttpServerApi::WithdrawalInfo() {
    return Guarded("WithdrawalInfo", request_.WithdrawalInfo());
}

}  // namespace zeph
