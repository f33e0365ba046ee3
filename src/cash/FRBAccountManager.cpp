#include "cash/FRBAccountManager.h"

#include "QelUtils/LogOnce.h"

namespace zeph {

int FRBAccountManager::GetValue(AddType) {
    LogOnce("FRBAccountManager.GetValue", "the practice grant");
    return 0;
}

void FRBAccountManager::AddValue() {
    LogOnce("FRBAccountManager.AddValue", "the practice grant");
}

}  // namespace zeph
