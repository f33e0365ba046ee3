#include "cash/UIPopProductReferral.h"

#include "QelUtils/LogOnce.h"

namespace zeph {

engine::Task<> UIPopProductReferral::Init() {
    ++opened;
    LogOnce("UIPopProductReferral.Init", "the product-referral list");
    gameObject()->SetActive(false);
    co_return;
}

}  // namespace zeph
