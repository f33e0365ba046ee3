#pragma once
// The product referral list: other products shown with their icons and store links.

#include "online/records/PublicResponseData.h"

#include <vector>

namespace zeph {

struct ProductReferralData {
    Text bundle;
    Text title;
    Text iconUrl;
    Text downloadUrl;
    Text desc;

    static constexpr auto Fields() {
        using R = ProductReferralData;
        return std::tuple{Field("bundle", &R::bundle), Field("title", &R::title),
                          Field("iconUrl", &R::iconUrl), Field("downloadUrl", &R::downloadUrl),
                          Field("desc", &R::desc)};
    }
};

struct ProductReferralListData {
    std::vector<ProductReferralData> products;

    static constexpr auto Fields() {
        return std::tuple{Field("products", &ProductReferralListData::products)};
    }
};

struct ProductReferralResponseData : ResponseData<ProductReferralListData> {};

}  // namespace zeph
