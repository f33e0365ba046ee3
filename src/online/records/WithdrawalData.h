#pragma once
// Withdrawals: the request and its reply, the record list, the withdrawal information with its payment
// providers and their form inputs, and the order query.

#include "online/records/Money.h"
#include "online/records/PublicResponseData.h"

#include <vector>

namespace zeph {

struct WithdrawalRequestData {
    int withdrawalType = 0;
    Text accountNo;
    Text email;
    Text fullName;
    Text documentType;
    Text documentId;
    int customWithdrawalAmount = 0;
    int paymentProviderId = 0;
    int paymentProviderItemId = 0;

    static constexpr auto Fields() {
        using R = WithdrawalRequestData;
        return std::tuple{Field("withdrawalType", &R::withdrawalType),
                          Field("accountNo", &R::accountNo),
                          Field("email", &R::email),
                          Field("fullName", &R::fullName),
                          Field("documentType", &R::documentType),
                          Field("documentId", &R::documentId),
                          Field("customWithdrawalAmount", &R::customWithdrawalAmount),
                          Field("paymentProviderId", &R::paymentProviderId),
                          Field("paymentProviderItemId", &R::paymentProviderItemId)};
    }
};

struct WithdrawalData {
    Text orderId;
    int reduceCoin = 0;
    int reduceAmount = 0;
    Money udAmount;
    int udAvailableAmount = 0;
    int udPendingAmount = 0;
    int udCoin = 0;
    int status = 0;
    Text currencyCode;
    Money commissionAmount;
    int commissionCion = 0;

    static constexpr auto Fields() {
        using R = WithdrawalData;
        return std::tuple{Field("orderId", &R::orderId),
                          Field("reduceCoin", &R::reduceCoin),
                          Field("reduceAmount", &R::reduceAmount),
                          Field("udAmount", &R::udAmount),
                          Field("udAvailableAmount", &R::udAvailableAmount),
                          Field("udPendingAmount", &R::udPendingAmount),
                          Field("udCoin", &R::udCoin),
                          Field("status", &R::status),
                          Field("currencyCode", &R::currencyCode),
                          Field("commissionAmount", &R::commissionAmount),
                          Field("commissionCion", &R::commissionCion)};
    }
};

struct WithdrawalRecordRequestData {
    int pageNum = 0;
    int pageSize = 0;
    int status = 0;

    static constexpr auto Fields() {
        using R = WithdrawalRecordRequestData;
        return std::tuple{Field("pageNum", &R::pageNum), Field("pageSize", &R::pageSize),
                          Field("status", &R::status)};
    }
};

struct WithdrawalRecordData {
    Money amount;
    int coin = 0;
    int status = 0;
    Text createTime;
    int orderId = 0;
    Text currencyCode;
    int commissionSwitch = 0;
    Money commissionAmount;
    int commissionCoin = 0;
    Text countryCode;

    static constexpr auto Fields() {
        using R = WithdrawalRecordData;
        return std::tuple{Field("amount", &R::amount),
                          Field("coin", &R::coin),
                          Field("status", &R::status),
                          Field("createTime", &R::createTime),
                          Field("orderId", &R::orderId),
                          Field("currencyCode", &R::currencyCode),
                          Field("commissionSwitch", &R::commissionSwitch),
                          Field("commissionAmount", &R::commissionAmount),
                          Field("commissionCoin", &R::commissionCoin),
                          Field("countryCode", &R::countryCode)};
    }
};

struct WithdrawalRecordListData {
    std::vector<WithdrawalRecordData> record;

    static constexpr auto Fields() { return std::tuple{Field("record", &WithdrawalRecordListData::record)}; }
};

struct AccountNo {
    Text inputType;
    Text displayText;

    static constexpr auto Fields() {
        return std::tuple{Field("inputType", &AccountNo::inputType),
                          Field("displayText", &AccountNo::displayText)};
    }
};

struct FullName {
    Text require;
    Text displayText;

    static constexpr auto Fields() {
        return std::tuple{Field("require", &FullName::require), Field("displayText", &FullName::displayText)};
    }
};

struct DocumentType {
    Text showName;
    Text requestValue;

    static constexpr auto Fields() {
        return std::tuple{Field("showName", &DocumentType::showName),
                          Field("requestValue", &DocumentType::requestValue)};
    }
};

struct DocumentId {
    Text inputType;
    Text displayText;

    static constexpr auto Fields() {
        return std::tuple{Field("inputType", &DocumentId::inputType),
                          Field("displayText", &DocumentId::displayText)};
    }
};

struct Document {
    Text require;
    std::vector<zeph::DocumentType> documentType;
    std::optional<zeph::DocumentId> documentId;

    static constexpr auto Fields() {
        return std::tuple{Field("require", &Document::require),
                          Field("documentType", &Document::documentType),
                          Field("documentId", &Document::documentId)};
    }
};

struct InputParams {
    std::optional<zeph::AccountNo> accountNo;
    std::optional<zeph::FullName> fullName;
    std::optional<zeph::Document> document;

    static constexpr auto Fields() {
        return std::tuple{Field("accountNo", &InputParams::accountNo),
                          Field("fullName", &InputParams::fullName),
                          Field("document", &InputParams::document)};
    }
};

struct PaymentProviderItem {
    int id = 0;
    Money amount;
    int coin = 0;
    Text currencyCode;
    int remainTimes = 0;
    int allTimes = 0;
    Money commissionAmount;
    int commissionCoin = 0;
    int commissionSwitch = 0;
    int maxWithdrawalAmount = 0;
    int minWithdrawalAmount = 0;
    int type = 0;

    static constexpr auto Fields() {
        using R = PaymentProviderItem;
        return std::tuple{Field("id", &R::id),
                          Field("amount", &R::amount),
                          Field("coin", &R::coin),
                          Field("currencyCode", &R::currencyCode),
                          Field("remainTimes", &R::remainTimes),
                          Field("allTimes", &R::allTimes),
                          Field("commissionAmount", &R::commissionAmount),
                          Field("commissionCoin", &R::commissionCoin),
                          Field("commissionSwitch", &R::commissionSwitch),
                          Field("maxWithdrawalAmount", &R::maxWithdrawalAmount),
                          Field("minWithdrawalAmount", &R::minWithdrawalAmount),
                          Field("type", &R::type)};
    }
};

struct PaymentProviders {
    int id = 0;
    Text name = "PayerMax";
    Text logoUrl = "PayerMax";
    Text accountNoType;
    std::optional<zeph::InputParams> inputParams;
    std::vector<PaymentProviderItem> items;

    static constexpr auto Fields() {
        using R = PaymentProviders;
        return std::tuple{Field("id", &R::id),
                          Field("name", &R::name),
                          Field("logoUrl", &R::logoUrl),
                          Field("accountNoType", &R::accountNoType),
                          Field("inputParams", &R::inputParams),
                          Field("items", &R::items)};
    }
};

struct WithdrawalInfoData {
    Money udAmount;
    Money udAvailableAmount;
    Money udPendingAmount;
    int udCoin = 0;
    Text countryCode;
    Text currencyCode;
    Text nationalFlagUrl;
    std::vector<PaymentProviders> paymentProviders;

    static constexpr auto Fields() {
        using R = WithdrawalInfoData;
        return std::tuple{Field("udAmount", &R::udAmount),
                          Field("udAvailableAmount", &R::udAvailableAmount),
                          Field("udPendingAmount", &R::udPendingAmount),
                          Field("udCoin", &R::udCoin),
                          Field("countryCode", &R::countryCode),
                          Field("currencyCode", &R::currencyCode),
                          Field("nationalFlagUrl", &R::nationalFlagUrl),
                          Field("paymentProviders", &R::paymentProviders)};
    }
};

struct WithdrawalOrderQueryRequestData {
    int orderId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("orderId", &WithdrawalOrderQueryRequestData::orderId)};
    }
};

struct WithdrawalOrderQueryData {
    int orderId = 0;
    int status = 0;
    int coin = 0;
    Text currencyCode;
    int commissionSwitch = 0;
    Money commissionAmount;
    int commissionCoin = 0;
    Text countryCode;
    Money amount;

    static constexpr auto Fields() {
        using R = WithdrawalOrderQueryData;
        return std::tuple{Field("orderId", &R::orderId),
                          Field("status", &R::status),
                          Field("coin", &R::coin),
                          Field("currencyCode", &R::currencyCode),
                          Field("commissionSwitch", &R::commissionSwitch),
                          Field("commissionAmount", &R::commissionAmount),
                          Field("commissionCoin", &R::commissionCoin),
                          Field("countryCode", &R::countryCode),
                          Field("amount", &R::amount)};
    }
};

struct WithdrawalResponseData : ResponseData<WithdrawalData> {};
struct WithdrawalRecordResponseData : ResponseData<WithdrawalRecordListData> {};
struct WithdrawalInfoResponseData : ResponseData<WithdrawalInfoData> {};
struct WithdrawalOrderQueryResponseData : ResponseData<WithdrawalOrderQueryData> {};

}  // namespace zeph
