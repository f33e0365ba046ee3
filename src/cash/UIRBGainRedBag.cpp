#include "cash/UIRBGainRedBag.h"

#include "QelUtils/LogOnce.h"

namespace zeph {

void UIRBGainRedBag::Open(int, int) {
    ++opened;
    LogOnce("UIRBGainRedBag.Open", "the red-bag gain popup");
    gameObject()->SetActive(false);
}

}  // namespace zeph
