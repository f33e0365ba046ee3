#include "cash/WithdrawTips.h"

#include "QelUtils/LogOnce.h"

namespace zeph {

void WithdrawTips::Init() {
    ++inits;
    LogOnce("WithdrawTips.Init", "the withdrawal tip's target amount");
}

}  // namespace zeph
