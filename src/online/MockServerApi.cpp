#include "online/MockServerApi.h"

#include "QelUtils/MyRandom.h"
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "engine/task/Wait.h"

namespace zeph {

using engine::Task;

namespace {

template <class T>
T Success() {
    T reply;
    reply.code = std::string(kCodeSuccess);
    return reply;
}

// A reply one frame later, as a server's would arrive.
template <class T>
Task<Reply<T>> NextFrame(T reply) {
    co_await engine::async::NextFrame();
    co_return reply;
}

template <class T>
Task<Reply<T>> NotImplemented(const char* operation) {
    engine::log::Error("MockServerApi.{} is not implemented; no reply", operation);
    co_return std::nullopt;
}

// An amount written as the server writes it.
Money M(std::string_view text) {
    return Money::Parse(text).value.value_or(Money());
}

notice Notice(std::string msg) {
    notice n;
    n.msg = std::move(msg);
    return n;
}

PaymentProviderItem Item(int id, Money amount, int coin, int allTimes, const char* currency) {
    PaymentProviderItem item;
    item.id = id;
    item.amount = amount;
    item.coin = coin;
    item.allTimes = allTimes;
    item.currencyCode = currency;
    item.remainTimes = 1;
    item.commissionAmount = M("0.1");
    item.commissionCoin = 1;
    item.commissionSwitch = 1;
    item.type = 1;
    return item;
}

// (10, 0.01, 50, 1); (11, 0.1, 19503, 5); `middle` times (12, 0.3, 58511, 5); then `last`, if given.
std::vector<PaymentProviderItem> Items(const char* currency, int middle, Money lastAmount) {
    std::vector<PaymentProviderItem> items{Item(10, M("0.01"), 50, 1, currency),
                                           Item(11, M("0.1"), 19503, 5, currency)};
    for (int i = 0; i < middle; ++i) items.push_back(Item(12, M("0.3"), 58511, 5, currency));
    if (lastAmount > Money()) items.push_back(Item(12, lastAmount, 58511, 5, currency));
    return items;
}

PaymentProviders Provider(int id, const char* name, std::vector<PaymentProviderItem> items) {
    PaymentProviders provider;
    provider.id = id;
    provider.name = name;
    provider.logoUrl = "$$$";
    provider.items = std::move(items);
    return provider;
}

WithdrawalRecordData Record(Money amount, int coin, int status, const char* time, int orderId,
                            const char* currency, const char* country) {
    WithdrawalRecordData record;
    record.amount = amount;
    record.coin = coin;
    record.status = status;
    record.createTime = time;
    record.orderId = orderId;
    record.currencyCode = currency;
    record.commissionSwitch = 0;
    record.commissionAmount = M("1.1");
    record.commissionCoin = 1;
    record.countryCode = country;
    return record;
}

}  // namespace

MockServerApi& MockServerApi::Instance() {
    static MockServerApi instance;
    return instance;
}

Task<Reply<LoginResponseData>> MockServerApi::Login() {
    auto reply = Success<LoginResponseData>();
    LoginData data;
    data.accessToken = std::string(kToken);
    data.udCoin = 1000;
    data.udAmount = M("0.205088");
    data.countryCode = "ID";
    data.userNo = "1111";
    data.currencyCode = "IDR";
    reply.data = std::move(data);
    return NextFrame(std::move(reply));
}

Task<Reply<ADStrategyResponseData>> MockServerApi::Strategy(ADStrategyRequestData) {
    auto reply = Success<ADStrategyResponseData>();
    ADStrategyData data;
    data.earningSwitch = 1;
    data.interactiveAdUrl = engine::Settings::GetString(kWebAdUrlSetting);
    MAXID max;
    max.BANNER = {"3f6c2a9e81b04d57", ""};
    max.REWARDED_VIDEO = {"a0d94e7b3c1f8256", "5e27b8c0d9f4a163"};
    max.INTERSTITIAL = {"c8b1f0e2a7d35946", "71e9d4a6b2c08f3d"};
    AdConf conf;
    conf.MAX_ID = std::move(max);
    data.adConf = std::move(conf);
    reply.data = std::move(data);
    return NextFrame(std::move(reply));
}

Task<Reply<ChangeCountryResponseListData>> MockServerApi::GetChangeCountryList() {
    auto reply = Success<ChangeCountryResponseListData>();
    reply.notice = Notice("成功获取切换国家list");
    ChangeCountryListData data;
    for (const auto& [code, name] : {std::pair{"BR", "Brasil"}, {"ID", "Indonesia"}, {"RU", "Poccnr"}}) {
        ChangeCountryData country;
        country.countryCode = code;
        country.countryName = name;
        data.detail.push_back(std::move(country));
    }
    reply.data = std::move(data);
    return NextFrame(std::move(reply));
}

Task<Reply<ChangeCountryResponseData>> MockServerApi::ChangeCountry(ChangeCountryRequestData) {
    auto reply = Success<ChangeCountryResponseData>();
    reply.notice = Notice("成功");
    return NextFrame(std::move(reply));
}

Task<Reply<RewardResponseData>> MockServerApi::Reward(RewardRequestData) {
    auto reply = Success<RewardResponseData>();
    RewardData data;
    data.udAmount = "1.23";
    data.rewardAmount = "100.23";
    data.udCoin = "1000";
    data.rewardCoin = "100";
    data.currencyCode = "IDR";
    reply.data = std::move(data);
    return NextFrame(std::move(reply));
}

Task<Reply<WithdrawalResponseData>> MockServerApi::Withdrawal(WithdrawalRequestData) {
    return NextFrame(Success<WithdrawalResponseData>());
}

Task<Reply<WithdrawalRecordResponseData>> MockServerApi::WithdrawalRecord(WithdrawalRecordRequestData) {
    auto reply = Success<WithdrawalRecordResponseData>();
    WithdrawalRecordListData data;
    data.record = {Record(M("0.5"), 1000, 1, "2023-11-03  11:00", 1, "IDR", "ID"),
                   Record(M("0.8"), 2000, 1, "2023-11-03  11:10", 2, "IDR", "ID"),
                   Record(M("3.0"), 10000, 3, "2023-11-03  11:12", 3, "BRL", "BR")};
    reply.data = std::move(data);
    return NextFrame(std::move(reply));
}

WithdrawalInfoResponseData MockServerApi::WithdrawalInfoA() {
    auto reply = Success<WithdrawalInfoResponseData>();
    WithdrawalInfoData data;
    data.udAmount = M("1.23456");
    data.udAvailableAmount = M("1.23456");
    data.udPendingAmount = M("0.0");
    data.udCoin = 2000;
    data.countryCode = "ID";
    data.currencyCode = "IDR";
    data.paymentProviders = {Provider(1, "ID", Items("IDR", 5, M("0.0"))),
                             Provider(2, "CNY", Items("IDR", 3, M("1.0")))};
    reply.data = std::move(data);
    return reply;
}

WithdrawalInfoResponseData MockServerApi::WithdrawalInfoB() {
    auto reply = Success<WithdrawalInfoResponseData>();
    WithdrawalInfoData data;
    data.udAmount = M("0.205088");
    data.udAvailableAmount = M("0.205088");
    data.udPendingAmount = M("0.0");
    data.udCoin = 4000;
    data.countryCode = "BR";
    data.currencyCode = "BRL";
    data.paymentProviders = {Provider(1, "PagBank", Items("BRL", 3, M("5.0")))};
    reply.data = std::move(data);
    return reply;
}

Task<Reply<WithdrawalInfoResponseData>> MockServerApi::WithdrawalInfo() {
    auto a = WithdrawalInfoA();
    auto b = WithdrawalInfoB();
    return NextFrame(MyRandom::Range(0.0f, 1.0f) > 0.5f ? std::move(a) : std::move(b));
}

Task<Reply<WithdrawalOrderQueryResponseData>> MockServerApi::WithdrawalOrderQuery() {
    return NotImplemented<WithdrawalOrderQueryResponseData>("WithdrawalOrderQuery");
}

Task<Reply<IpInfoResponseData>> MockServerApi::IpInfo() {
    return NotImplemented<IpInfoResponseData>("IpInfo");
}

Task<Reply<ProductReferralResponseData>> MockServerApi::ProductReferral() {
    return NotImplemented<ProductReferralResponseData>("ProductReferral");
}

Task<Reply<InfoResponseData>> MockServerApi::GetUserInfo() {
    return NotImplemented<InfoResponseData>("GetUserInfo");
}

}  // namespace zeph
