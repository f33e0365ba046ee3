#pragma once
// WithdrawTips: the alternating withdrawal tip of a balance display. Until the withdrawal screens fill it
// with a target amount, Init logs once and leaves the tip as it is.

#include "engine/core/Component.h"

namespace zeph {

class WithdrawTips : public engine::ComponentT<WithdrawTips> {
  public:
    void Init();
    int inits = 0;
};

}  // namespace zeph
