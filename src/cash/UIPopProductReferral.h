#pragma once
// UIPopProductReferral: the product-referral list. Until it is built, its Init logs once and hides.

#include "engine/core/Component.h"
#include "engine/task/Task.h"

namespace zeph {

class UIPopProductReferral : public engine::ComponentT<UIPopProductReferral> {
  public:
    engine::Task<> Init();
    int opened = 0;
};

}  // namespace zeph
